#include "CAnalysisDlg.h"

#include "DialogFields.h"

#include <QListWidget>
#include <QPushButton>

#include "CDataBase.h"
#include "CVornakApp.h"
#include "KPlatform.h"
#include "korvbzf.h"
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

int CAnalysisDlg::DoModal()
{
    OnInitDialog();
    exec();
    return IDCANCEL;
}

void CAnalysisDlg::FormatEdits()
{
    m_ui->editLength->setText(Q(CAnalysisModel::SizeText(m_model.m_fLength)));
    m_ui->editWidth->setText(Q(CAnalysisModel::SizeText(m_model.m_fWidth)));
}

void CAnalysisDlg::AddEntry(size_t k)
{
    auto* item = new QListWidgetItem(Q(m_model.EntryText(k)), m_ui->listSizes);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

void CAnalysisDlg::OnInitDialog()
{
    FormatEdits();
    const QString unit = Q(", " + GetUnitStr(pDB->m_nUnits, pDB->m_nUnitSize, kDataSize));
    m_ui->labelLength->setText(m_ui->labelLength->text() + unit);
    m_ui->labelWidth->setText(m_ui->labelWidth->text() + unit);
    m_model.InitSizes(pDB->m_arSheet);
    for (size_t k = 0; k < m_model.m_sizes.size(); ++k) AddEntry(k);
}

void CAnalysisDlg::OnAdd()
{
    float length = 0;
    float width = 0;
    if (!DialogFields::ReadFloat(m_ui->editLength, &length) || !DialogFields::ReadFloat(m_ui->editWidth, &width))
        return;
    m_model.m_fLength = length;
    m_model.m_fWidth = width;
    if (!m_model.Add()) return;
    AddEntry(m_model.m_sizes.size() - 1);
    FormatEdits();
}

void CAnalysisDlg::OnCalculate()
{
    std::vector<int> ticked;
    for (int row = 0; row < m_ui->listSizes->count(); ++row)
        if (m_ui->listSizes->item(row)->checkState() == Qt::Checked) ticked.push_back(row);
    const CAnalysisModel::Parts parts =
        CAnalysisModel::MeasureParts(m_app.m_orderParts, m_app.m_articles, m_app.m_orderInfo.m_nAmount);
    if (!m_model.Calculate(ticked, parts, pDB->m_fDistBorderTop)) return;
    m_ui->editResult->setPlainText(Q(m_model.m_strResult));
    FormatEdits();
}

void ShowAnalysis(CVornakApp& app, QWidget* parent)
{
    CAnalysisDlg dialog(app, parent);
    dialog.DoModal();
}
