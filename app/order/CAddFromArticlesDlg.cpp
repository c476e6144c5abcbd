/*
 * Shows one model as two check-box trees and moves ticked entries from one to the other. The model
 * owns the data, while ticks and open branches changed by the user live in the widgets until they
 * are read back. DoModal loads the model before the trees are first drawn, and every move ends by
 * drawing both trees again.
 */
#include "CAddFromArticlesDlg.h"

#include <QPushButton>

#include "KPlatform.h"
#include "ui_CAddFromArticlesDlg.h"

namespace {
constexpr int kHelpAddFrom = 0x20000 + 103;
}

CAddFromArticlesDlg::CAddFromArticlesDlg(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CAddFromArticlesDlg>())
{
    m_ui->setupUi(this);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_ui->buttonBox, &QDialogButtonBox::helpRequested, this, [] { Platform().ShowHelp(kHelpAddFrom); });
    connect(m_ui->btnAdd, &QPushButton::clicked, this, [this] { MoveChecked(true); });
    connect(m_ui->btnRemove, &QPushButton::clicked, this, [this] { MoveChecked(false); });
}

CAddFromArticlesDlg::~CAddFromArticlesDlg() = default;

int CAddFromArticlesDlg::DoModal()
{
    m_model.Load();
    ShowTrees();
    m_ui->btnRemove->setEnabled(false);
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CAddFromArticlesDlg::ShowTrees()
{
    m_ui->treeBasic->SetNodes(m_model.m_basic.tree);
    m_ui->treeSel->SetNodes(m_model.m_sel.tree);
    m_ui->btnAdd->setEnabled(!m_ui->treeBasic->IsEmpty());
    m_ui->btnRemove->setEnabled(!m_ui->treeSel->IsEmpty());
}

void CAddFromArticlesDlg::MoveChecked(bool toSelection)
{
    // Both trees are read before the move, because MoveChecked works on the model's ticks and
    // ShowTrees then rebuilds the widgets from the model.
    m_ui->treeBasic->ReadTicks(m_model.m_basic.tree);
    m_ui->treeSel->ReadTicks(m_model.m_sel.tree);
    m_model.MoveChecked(toSelection);
    ShowTrees();
}
