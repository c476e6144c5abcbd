/*
 * Lets the user pick a catalogue material or type one, and closes with OK only once the model has
 * taken the text. The text field holds the value that counts; the list merely fills it.
 */
#include "CAddArticleStep1Dlg.h"

#include <QListWidget>

#include "COrderEditCatalogue.h"
#include "KPlatform.h"
#include "ui_CAddArticleStep1Dlg.h"

CAddArticleStep1Dlg::CAddArticleStep1Dlg(CAddArticleModel& model, QWidget* parent)
    : QDialog(parent), m_model(model), m_ui(std::make_unique<Ui::CAddArticleStep1Dlg>())
{
    m_ui->setupUi(this);
    connect(m_ui->btnNext, &QPushButton::clicked, this, &CAddArticleStep1Dlg::accept);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &CAddArticleStep1Dlg::reject);
    // The list always shows below its text field, as one box.
    connect(m_ui->listMaterials, &QListWidget::currentTextChanged, m_ui->editMaterial, &QLineEdit::setText);
    connect(m_ui->listMaterials, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
}

CAddArticleStep1Dlg::~CAddArticleStep1Dlg() = default;

int CAddArticleStep1Dlg::DoModal()
{
    // The dialog is run again after Back in step 2, so the list is emptied first. The field is set
    // after the refill, so that a selection signal from the list cannot overwrite the model's
    // material.
    m_ui->listMaterials->clear();
    for (const COrderCatalogueEntry& m : OrderEditCatalogue::Materials())
        m_ui->listMaterials->addItem(QString::fromStdString(m.name));
    m_ui->editMaterial->setText(QString::fromStdString(m_model.m_strMaterial));
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

// Next and a double click both end here; a material the model refuses keeps the dialog open with
// the focus in the field.
void CAddArticleStep1Dlg::accept()
{
    if (!m_model.TakeMaterial(m_ui->editMaterial->text().toStdString())) {
        m_ui->editMaterial->setFocus();
        return;
    }
    QDialog::accept();
}
