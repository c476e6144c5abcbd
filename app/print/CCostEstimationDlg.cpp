/*
 * Shows the cost of an order's sheets, edging and cutting, lets the user change prices and cut
 * length, and passes the figures on for printing. The model holds the amounts; the dialog fills
 * its fields from it and sends valid typing back, then refreshes the lists and totals. Print and
 * OK first go through TakeFields, which checks the fields again, and then through FolderChanged,
 * which closes the dialog if the folder is no longer the one the model started with. The number
 * and customer have to be in the model before DoModal runs.
 */
#include "CCostEstimationDlg.h"
#include "RcrStringIds.h"

#include <QDate>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "CDataBase.h"
#include "CMaterialsReport.h"
#include "CVornakApp.h"
#include "DialogFields.h"
#include "KCaptionMessage.h"
#include "KPlatform.h"
#include "Money.h"
#include "UnitField.h"
#include "UnitSettings.h"
#include "korvbzf.h"
#include "ui_CCostEstimationDlg.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Trimmed(const std::string& s) { return Q(s).trimmed(); }

// A price for its field: two decimals, three when the catalogue gave them.
QString PriceField(int64_t thousandths)
{
    // Prices are whole thousandths: 12340 shows as 12.34, and 12345 as 12.345 because its last
    // digit is not zero.
    const bool third = thousandths % 10 != 0;
    return QString::number(static_cast<double>(thousandths) / 1000, 'f', third ? 3 : 2);
}

}  // namespace

// Only builds and connects the widgets; the model and the fields are filled in DoModal, after the
// caller has set the number and customer.
CCostEstimationDlg::CCostEstimationDlg(CVornakApp& app, QWidget* parent)
    : QDialog(parent), m_app(app), m_ui(std::make_unique<Ui::CCostEstimationDlg>())
{
    m_ui->setupUi(this);
    // The options editor is kept as a replaceable function. By default the application takes in
    // the result before the dialog goes on with it.
    m_editParam = [this](int page) {
        const int result = pDB->EditParam(page);
        m_app.TakeOptionsResult(result);
        return result;
    };
    // The name column takes the spare width, while the three figure columns are as wide as their
    // contents.
    for (QTreeWidget* list : {m_ui->listSheets, m_ui->listEdging}) {
        list->header()->setStretchLastSection(false);
        list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int c = 1; c < 4; ++c) list->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    }
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &CCostEstimationDlg::OnOK);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &CCostEstimationDlg::reject);
    connect(m_ui->buttonBox, &QDialogButtonBox::helpRequested, this,
            [] { Platform().ShowHelp(kHelpCostEstimation); });
    connect(m_ui->btnPrint, &QPushButton::clicked, this, &CCostEstimationDlg::OnPrint);
    connect(m_ui->btnOptions, &QPushButton::clicked, this, &CCostEstimationDlg::OnOptions);
    // Only typing changes the figures: texts the dialog writes itself do not.
    connect(m_ui->editCutLength, &QLineEdit::textEdited, this, &CCostEstimationDlg::OnChangeCutLength);
    connect(m_ui->editCutPrice, &QLineEdit::textEdited, this, &CCostEstimationDlg::OnChangeCutPrice);
    connect(m_ui->editSheetPrice, &QLineEdit::textEdited, this, &CCostEstimationDlg::OnChangeSheetPrice);
    connect(m_ui->editEdgingPrice, &QLineEdit::textEdited, this, &CCostEstimationDlg::OnChangeEdgingPrice);
    connect(m_ui->listSheets, &QTreeWidget::currentItemChanged, this, &CCostEstimationDlg::OnSelchangeSheetList);
    connect(m_ui->listEdging, &QTreeWidget::currentItemChanged, this, &CCostEstimationDlg::OnSelchangeEdgingList);
}

CCostEstimationDlg::~CCostEstimationDlg() = default;

int CCostEstimationDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

// Needs an open database, as pDB is used without a test.
void CCostEstimationDlg::OnInitDialog()
{
    // Copied before Init, so the fields show what the caller set whatever Init does to the model.
    // TakeFields puts the field texts back into it.
    const std::string number = m_model.m_strNumber, customer = m_model.m_strCustomer;
    m_model.Init(m_app, *pDB);
    m_ui->editNumber->setText(Q(number));
    m_ui->editCustomer->setText(Q(customer));
    m_ui->editDate->setDate(QDate::currentDate());
    m_ui->editCutPrice->setText(PriceField(m_model.CutRate()));
    SetUnitLabels();
    // The price fields start with the prices of the selected rows.
    if (!m_model.m_sheets.empty() && m_model.m_sheets.front().price > 0)
        m_ui->editSheetPrice->setText(PriceField(m_model.m_sheets.front().price));
    // An edging without a price leaves the field as it is, and does not show 0.00.
    if (!m_model.m_edgings.empty() && m_model.m_edgings.front().price > 0)
        m_ui->editEdgingPrice->setText(PriceField(m_model.m_edgings.front().price));
    ShowCutCost();
    CalcTotal();
}

// Runs at the start and again after the options dialog, where units and currency may have changed.
// It therefore refills the cut length and both lists as well as the labels, and needs an
// initialised model.
void CCostEstimationDlg::SetUnitLabels()
{
    const CDataBase& db = *pDB;
    const KUnitSettings units = UnitSettings(db);
    const std::string area = UnitField::UnitName(units, UnitKind::Square);
    const std::string cut = UnitField::UnitName(units, UnitKind::Cut);
    const QString currency = Q(db.m_szEntCurrency);
    const QString quantity = Q(LoadStr(StrId::MaterialsQuantity) + ", ");
    const QString price = Q(LoadStr(StrId::PriceIncVat)) + currency;
    const QString cost = Q(LoadStr(StrId::MaterialsCost)) + currency;
    // The first column's title is read back from the header, because setHeaderLabels replaces all
    // of them.
    m_ui->listSheets->setHeaderLabels({m_ui->listSheets->headerItem()->text(0), quantity + Q(area), price, cost});
    m_ui->listEdging->setHeaderLabels({m_ui->listEdging->headerItem()->text(0), quantity + Q(cut), price, cost});
    m_ui->labelCutUnit->setText(Q(cut));
    m_ui->labelCutPricePer->setText(Q(LoadStr(StrId::PricePer) + cut + ":"));
    for (QLabel* label : {m_ui->labelSheetCurrency, m_ui->labelEdgingCurrency, m_ui->labelCutPriceCurrency,
                          m_ui->labelCutCostCurrency, m_ui->labelTotalCurrency, m_ui->labelVatCurrency})
        label->setText(currency);
    // The field object is built with the units of the moment, so it has to be made anew whenever
    // they may have changed.
    m_cutLength = CUnitField(nullptr, m_ui->editCutLength, units, UnitKind::Cut);
    m_cutLength.Show(m_model.CutLength());
    FillSheetList();
    FillEdgingList();
}

void CCostEstimationDlg::FillList(QTreeWidget* list, const std::vector<CCostEstimationModel::Row>& rows, int selected,
                                  UnitKind kind)
{
    // Clearing the list and setting the current row would otherwise emit currentItemChanged, whose
    // handlers call this function again.
    const QSignalBlocker blocker(list);
    const KUnitSettings units = UnitSettings(*pDB);
    list->clear();
    for (const CCostEstimationModel::Row& row : rows) {
        const CCostEstimationModel::RowTexts t = CCostEstimationModel::Texts(row, kind, units);
        auto* item = new QTreeWidgetItem(list, {Q(t.name), Trimmed(t.quantity), Trimmed(t.price), Trimmed(t.cost)});
        for (int c = 1; c < 4; ++c) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    // With a selection out of range the list has no current row, and the price handlers then
    // ignore typing.
    if (selected >= 0 && selected < list->topLevelItemCount()) list->setCurrentItem(list->topLevelItem(selected));
}

void CCostEstimationDlg::FillSheetList()
{
    FillList(m_ui->listSheets, m_model.m_sheets, m_model.m_nSheetSel, UnitKind::Square);
}

void CCostEstimationDlg::FillEdgingList()
{
    FillList(m_ui->listEdging, m_model.m_edgings, m_model.m_nEdgingSel, UnitKind::Cut);
}

// The VAT rate is read from the database on each call, so a rate changed in the options shows up
// at the next recalculation.
void CCostEstimationDlg::CalcTotal()
{
    m_ui->editTotal->setText(Trimmed(MoneyText(m_model.Total(), 8)));
    m_ui->editVat->setText(Trimmed(MoneyText(m_model.Vat(pDB->m_fEntNDS), 8)));
}

void CCostEstimationDlg::ShowCutCost() { m_ui->editCutCost->setText(Trimmed(MoneyText(m_model.CutCost(), 8))); }

// Gives thousandths: "4.25" is read as 425 hundredths and returned as 4250. Text that is not a
// number gives 0.
int64_t CCostEstimationDlg::FieldPrice(const QLineEdit* edit)
{
    int64_t hundredths = 0;
    return Money::ParseHundredths(edit->text().toStdString(), &hundredths) ? hundredths * 10 : 0;
}

// Half-typed text that cannot be read is passed over in silence and the last valid figures stay;
// the message comes only from TakeFields.
void CCostEstimationDlg::OnChangeCutLength()
{
    float length = 0;
    if (!m_cutLength.Parse(&length)) return;
    m_model.SetCutLength(length);
    ShowCutCost();
    CalcTotal();
}

void CCostEstimationDlg::OnChangeCutPrice()
{
    int64_t hundredths = 0;
    if (!Money::ParseHundredths(m_ui->editCutPrice->text().toStdString(), &hundredths)) return;
    // The model counts in thousandths, the parser in hundredths: 1.50 is read as 150 and stored as
    // 1500.
    m_model.SetCutRate(hundredths * 10);
    ShowCutCost();
    CalcTotal();
}

// Ignores the input without a message when no row is current, the text is not a number or the
// price is out of range. The limit is in whole currency units, so it is multiplied by 100 to
// compare with hundredths.
void CCostEstimationDlg::OnChangeSheetPrice()
{
    int64_t hundredths = 0;
    if (!m_ui->listSheets->currentItem() ||
        !Money::ParseHundredths(m_ui->editSheetPrice->text().toStdString(), &hundredths) || hundredths < 0 ||
        hundredths > static_cast<int64_t>(CCostEstimationModel::kMaxSheetPrice) * 100)
        return;
    // SetSheetPrice takes no row, so the model's selection is brought into line with the list
    // first. FillSheetList then restores the same row after rebuilding the list.
    m_model.m_nSheetSel = m_ui->listSheets->indexOfTopLevelItem(m_ui->listSheets->currentItem());
    m_model.SetSheetPrice(hundredths * 10);
    FillSheetList();
    CalcTotal();
}

void CCostEstimationDlg::OnChangeEdgingPrice()
{
    int64_t hundredths = 0;
    if (!m_ui->listEdging->currentItem() ||
        !Money::ParseHundredths(m_ui->editEdgingPrice->text().toStdString(), &hundredths))
        return;
    // As with the sheets, the selection has to be set before the price.
    m_model.m_nEdgingSel = m_ui->listEdging->indexOfTopLevelItem(m_ui->listEdging->currentItem());
    m_model.SetEdgingPrice(hundredths * 10);
    FillEdgingList();
    CalcTotal();
}

void CCostEstimationDlg::OnSelchangeSheetList()
{
    const int row = m_ui->listSheets->indexOfTopLevelItem(m_ui->listSheets->currentItem());
    // The model gets the new row together with the price still standing in the field, so the field
    // must be read before it is overwritten below. A negative result means that its text stays.
    const int64_t show = m_model.SelectSheet(row, FieldPrice(m_ui->editSheetPrice));
    if (show >= 0) m_ui->editSheetPrice->setText(PriceField(show));
    FillSheetList();
    CalcTotal();
}

void CCostEstimationDlg::OnSelchangeEdgingList()
{
    const int row = m_ui->listEdging->indexOfTopLevelItem(m_ui->listEdging->currentItem());
    // Works as for the sheets: the old field text goes in, and a result of zero or more replaces
    // it.
    const int64_t show = m_model.SelectEdging(row, FieldPrice(m_ui->editEdgingPrice));
    if (show >= 0) m_ui->editEdgingPrice->setText(PriceField(show));
    FillEdgingList();
    CalcTotal();
}

// Checks every field before storing anything from them, so a refusal leaves the model with what
// typing had already put there. The field at fault is selected for correction.
bool CCostEstimationDlg::TakeFields()
{
    auto refuse = [](QLineEdit* edit) {
        DialogFields::SelectField(edit, edit->text().size());
        return false;
    };
    float length = 0;
    if (!m_cutLength.Read(&length)) return false;
    // The cut length's range grows with the computed length: the model checks it.
    if (!m_model.CutLengthAllowed(length, pDB->m_nDigitCut)) {
        KRangeMessageCaption(StrId::MsgValueRange, StrId::CostEstimation, 0, m_model.MaxCutLength(),
                             MsgIcon::Exclamation);
        m_cutLength.Select();
        return false;
    }
    // The sheet and edging prices are only checked here, as their change handlers have already
    // passed valid typing to the model. The loop stops at the first field that is not a number, so
    // the user gets one message at a time.
    int64_t cutRate = 0, sheetPrice = 0, edgingPrice = 0;
    for (auto [edit, value] : {std::pair{m_ui->editCutPrice, &cutRate}, std::pair{m_ui->editSheetPrice, &sheetPrice},
                               std::pair{m_ui->editEdgingPrice, &edgingPrice}}) {
        if (!Money::ParseHundredths(edit->text().toStdString(), value)) {
            KMessageBoxCaption(StrId::MsgNotNumber, StrId::CostEstimation, MsgIcon::Exclamation);
            return refuse(edit);
        }
    }
    // Same range as in OnChangeSheetPrice, which passes over a bad price silently; here the user
    // is told.
    if (sheetPrice < 0 || sheetPrice > static_cast<int64_t>(CCostEstimationModel::kMaxSheetPrice) * 100) {
        KRangeMessageCaption(StrId::MsgValueRange, StrId::CostEstimation, 0, CCostEstimationModel::kMaxSheetPrice,
                             MsgIcon::Exclamation);
        return refuse(m_ui->editSheetPrice);
    }
    // The shown cut length stands for the computed one until it is typed over.
    if (m_ui->editCutLength->isModified()) m_model.SetCutLength(length);
    m_model.SetCutRate(cutRate * 10);
    m_model.m_strNumber = m_ui->editNumber->text().toStdString();
    m_model.m_strCustomer = m_ui->editCustomer->text().toStdString();
    const QDate date = m_ui->editDate->date();
    m_model.m_nDay = date.day();
    m_model.m_nMonth = date.month();
    m_model.m_nYear = date.year();
    // The length and rate may have just been set again, so the shown cost and totals are brought
    // up to date before printing or closing.
    ShowCutCost();
    CalcTotal();
    return true;
}

// When it returns true the dialog has already been rejected, so the caller must stop at once and
// store nothing.
bool CCostEstimationDlg::FolderChanged()
{
    if (m_model.SameFolder(*pDB)) return false;
    KMessageBoxCaption(StrId::MsgCostFolderChanged, StrId::CostEstimation, MsgIcon::Information);
    reject();
    return true;
}

// The fields are taken over first, since the invoice is built from the model. The dialog stays
// open afterwards, and without a print job only the cost texts are stored.
void CCostEstimationDlg::OnPrint()
{
    if (!TakeFields() || FolderChanged()) return;
    const CInvoiceFigures figures = m_model.Invoice(pDB->m_fEntNDS);
    m_model.StoreCostTexts(*pDB);
    if (m_printJob) m_printJob(figures);
}

// The folder is tested straight after the options dialog, because the model's figures must not be
// shown again once it has changed.
void CCostEstimationDlg::OnOptions()
{
    if (m_editParam) m_editParam(kCompanyPage);
    if (FolderChanged()) return;
    SetUnitLabels();
    CalcTotal();
}

void CCostEstimationDlg::OnOK()
{
    if (!TakeFields() || FolderChanged()) return;
    // A catalogue that could not be written has been reported; the dialog
    // stays, so the prices are not lost.
    if (m_model.KeepPrices(*pDB) != CCostEstimationModel::Keep::Kept) return;
    accept();
}

// Number and customer go into the model before DoModal, which reads them when it fills the fields.
// After a cancel this function leaves the stored cut price alone.
int RunCostEstimation(CVornakApp& app, std::function<bool(const CInvoiceFigures&)> printJob, QWidget* parent)
{
    CCostEstimationDlg dialog(app, parent);
    dialog.m_printJob = std::move(printJob);
    dialog.m_model.m_strNumber = app.m_strOrderName;
    dialog.m_model.m_strCustomer = app.m_strOrderInfo;
    if (dialog.DoModal() != IDOK) return IDCANCEL;
    const int64_t rate = dialog.m_model.CutRate();
    // Compared as whole thousandths, so float rounding alone does not cause a write. A rate of
    // 1250 is stored as 1.25, and the parameters are written only when the price really differs.
    if (pDB && Money::Thousandths(pDB->m_fCutPrice) != rate) {
        pDB->m_fCutPrice = static_cast<float>(rate) / 1000.0f;
        pDB->WriteParam();
    }
    return IDOK;
}
