/*
 * Calculates a result text for the ticked sheet sizes from the current order's parts. The model
 * holds the sizes and the text, and a list row's number is used as the index of its size, so rows
 * and sizes must keep the same order. OnInitDialog has to run before exec, as it sets up the unit
 * fields that both buttons use.
 */
#include "CAnalysisDlg.h"

#include <QListWidget>
#include <QPushButton>

#include "CDataBase.h"
#include "CVornakApp.h"
#include "KPlatform.h"
#include "UnitSettings.h"
#include "ui_CAnalysisDlg.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

CAnalysisDlg::CAnalysisDlg(CVornakApp& app, QWidget* parent)
    : QDialog(parent), m_app(app), m_ui(std::make_unique<Ui::CAnalysisDlg>())
{
    m_ui->setupUi(this);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &CAnalysisDlg::reject);
    connect(m_ui->buttonBox, &QDialogButtonBox::helpRequested, this,
            [] { Platform().ShowHelp(CAnalysisModel::kHelpAnalysis); });
    connect(m_ui->btnAdd, &QPushButton::clicked, this, &CAnalysisDlg::OnAdd);
    connect(m_ui->btnCalculate, &QPushButton::clicked, this, &CAnalysisDlg::OnCalculate);
    m_ui->buttonBox->button(QDialogButtonBox::Close)->setDefault(true);
}

CAnalysisDlg::~CAnalysisDlg() = default;

// There is no accepted result here: the return value is IDCANCEL however the dialog was closed.
int CAnalysisDlg::DoModal()
{
    OnInitDialog();
    exec();
    return IDCANCEL;
}

void CAnalysisDlg::FormatEdits()
{
    // Padded as in the list of sizes.
    m_length.ShowPadded(m_model.m_fLength);
    m_width.ShowPadded(m_model.m_fWidth);
}

void CAnalysisDlg::AddEntry(size_t k)
{
    auto* item = new QListWidgetItem(Q(m_model.EntryText(k)), m_ui->listSizes);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

void CAnalysisDlg::OnInitDialog()
{
    const KUnitSettings units = UnitSettings(*pDB);
    m_length = CUnitField(m_ui->labelLength, m_ui->editLength, units, UnitKind::Size);
    m_width = CUnitField(m_ui->labelWidth, m_ui->editWidth, units, UnitKind::Size);
    // A size to add may be typed with any number of characters.
    m_length.SetChars(0);
    m_width.SetChars(0);
    FormatEdits();
    m_model.InitSizes(pDB->m_arSheet);
    for (size_t k = 0; k < m_model.m_sizes.size(); ++k) AddEntry(k);
}

void CAnalysisDlg::OnAdd()
{
    float length = 0;
    float width = 0;
    // Both fields must read well before the model is touched, so a bad width never leaves a new
    // length behind.
    if (!m_length.Read(&length) || !m_width.Read(&width)) return;
    m_model.m_fLength = length;
    m_model.m_fWidth = width;
    // A size the model refuses gets no row, which keeps row numbers and size indices in step.
    if (!m_model.Add()) return;
    AddEntry(m_model.m_sizes.size() - 1);
    FormatEdits();
}

void CAnalysisDlg::OnCalculate()
{
    // Collects row numbers as size indices: with the first and third rows ticked, this is {0, 2}.
    std::vector<int> ticked;
    for (int row = 0; row < m_ui->listSizes->count(); ++row)
        if (m_ui->listSizes->item(row)->checkState() == Qt::Checked) ticked.push_back(row);
    const CAnalysisModel::Parts parts =
        CAnalysisModel::MeasureParts(m_app.m_orderParts, m_app.m_articles, m_app.m_orderInfo.m_nAmount);
    // When the model refuses, the result of the previous calculation stays on display.
    if (!m_model.Calculate(ticked, parts, pDB->m_fDistBorderTop)) return;
    m_ui->editResult->setPlainText(Q(m_model.m_strResult));
    FormatEdits();
}

void ShowAnalysis(CVornakApp& app, QWidget* parent)
{
    CAnalysisDlg dialog(app, parent);
    dialog.DoModal();
}
