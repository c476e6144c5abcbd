// The workbook import: the records of the first worksheet, one per row,
// keyword in column A and the fields in the columns after it.
#include "CExchangeImport.h"
#include "CIKorvo.h"
#include "CXlsxBook.h"
#include "ExchangeText.h"
#include "KPlatform.h"
#include "RcrStringIds.h"

namespace {

class CRowRecord : public IExchangeRecord {
public:
    CRowRecord(const CXlsxSheet& sheet, int row) : m_sheet(sheet), m_row(row) {}
    // Field n is in column n + 1 (field 0, the keyword, in column A).
    const CXlsxCell& Field(int field) const { return m_sheet.Cell(m_row, field + 1); }
    // A number in a text column is taken as it reads.
    std::string Text(int field) const override
    {
        const CXlsxCell& cell = Field(field);
        if (cell.kind == CXlsxCell::Kind::Text) return cell.text;
        if (cell.kind == CXlsxCell::Kind::Number) return NumberText(cell.number);
        return {};
    }
    // A text in a number column is read by the exchange file's rules.
    double Decimal(int field) const override
    {
        const CXlsxCell& cell = Field(field);
        if (cell.kind == CXlsxCell::Kind::Number) return cell.number;
        if (cell.kind == CXlsxCell::Kind::Text) return ReadDecimal(cell.text);
        return 0;
    }
    int64_t Whole(int field) const override
    {
        const CXlsxCell& cell = Field(field);
        if (cell.kind == CXlsxCell::Kind::Number) return TruncateWhole(cell.number);
        if (cell.kind == CXlsxCell::Kind::Text) return ReadWhole(cell.text);
        return 0;
    }
    std::string PartNumber(int field) const override
    {
        const CXlsxCell& cell = Field(field);
        if (cell.kind == CXlsxCell::Kind::Number) return std::to_string(TruncateWhole(cell.number));
        return Text(field);
    }

private:
    const CXlsxSheet& m_sheet;
    int m_row;
};
}  // namespace

void CIKorvo::ImpExc(const std::string& path)
{
    std::unique_ptr<IProgressView> progress = m_ui.OpenProgress();
    if (progress) {
        progress->SetMessage(LoadStr(StrId::MsgImportInProgress));
        progress->SetPercent(PercentText(0));
    }
    CXlsxBook book;
    CXlsxSheet sheet;
    CXlsxBook::Status status = book.Open(path);
    if (status == CXlsxBook::Status::Ok) status = book.ReadSheet(0, sheet);
    if (status != CXlsxBook::Status::Ok) {
        progress.reset();
        KMessageBox(status == CXlsxBook::Status::OldBinary ? StrId::MsgOldWorkbook : StrId::MsgBadWorkbook,
                    MsgIcon::Stop,
                    MsgButtons::Ok, 0, path);
        return;
    }
    const int total = sheet.LastRow();
    // An empty worksheet has no rows to share the percent among.
    const double step = total > 0 ? 100.0 / total : 0;
    if (progress) {
        progress->SetRange(0, total);
        progress->SetStep(1);
    }
    CExchangeImport import(CExchangeImport::Source::Workbook);
    double percent = 0;
    for (int row = 1; row <= total; ++row) {
        const CRowRecord record(sheet, row);
        const std::string keyword = record.Text(0);
        if (keyword.empty()) break;
        const int kind = KeywordIndex(keyword);
        if (kind < 0) {
            ReportLine(row);
            break;
        }
        percent += step;
        if (progress) {
            progress->StepIt();
            progress->SetPercent(PercentText(percent));
        }
        if (!import.Apply(kind, record, row)) break;
    }
    m_bWroteCurrentOrder = m_bWroteCurrentOrder || import.WroteCurrentOrder();
    import.ReportSummary();
}
