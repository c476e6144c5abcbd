// The exchange file reader: one record per line, fields separated by TABs,
// texts in the stored code page.
#include <fstream>
#include <iterator>

#include "CExchangeImport.h"
#include "CIKorvo.h"
#include "ExchangeText.h"
#include "KPlatform.h"
#include "RcrStringIds.h"
#include "StoredText.h"

namespace {

// A record cut from one line, so that CExchangeImport::Apply can read a text file through the same
// interface as a worksheet row. Field 0 is the keyword, the data fields start at 1.
class CTextRecord : public IExchangeRecord {
public:
    // `line` is UTF-8 already.
    explicit CTextRecord(std::string line)
    {
        // The loop relies on GetData shortening `line` as it takes each field off. The body runs
        // once even for an empty line, so m_fields holds at least one entry and Keyword() can read
        // index 0 unchecked.
        do m_fields.push_back(GetData(line));
        while (!line.empty());
    }
    const std::string& Keyword() const { return m_fields[0]; }
    std::string Text(int field) const override
    {
        // A field the line is too short for reads as empty, so Decimal and Whole then hand an
        // empty text to their readers.
        return field >= 0 && static_cast<size_t>(field) < m_fields.size() ? m_fields[static_cast<size_t>(field)]
                                                                          : std::string();
    }
    double Decimal(int field) const override { return ReadDecimal(Text(field)); }
    int64_t Whole(int field) const override { return ReadWhole(Text(field)); }
    std::string PartNumber(int field) const override { return Text(field); }

private:
    std::vector<std::string> m_fields;
};

// The lines of the file: LF or CR LF ends a line; a last line without an end
// counts, an end at the very end of the file starts none.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        // For "A\r\nB" `start` goes 0, 3, 5 and the result is "A", "B". An empty line in the
        // middle is kept as an empty string, so line numbers stay those of the file.
        start = end + 1;
    }
    return lines;
}

// Ties the wait cursor to a scope, so each early return of ImpKVX restores it too.
class CWaitCursor {
public:
    explicit CWaitCursor(IExchangeUi& ui) : m_ui(ui) { m_ui.SetWaitCursor(true); }
    ~CWaitCursor() { m_ui.SetWaitCursor(false); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    IExchangeUi& m_ui;
};
}  // namespace

void CIKorvo::ImpKVX(const std::string& path)
{
    CWaitCursor wait(m_ui);
    // Binary mode leaves the line ends as stored; SplitLines deals with both forms.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        KMessageBox(StrId::MsgFailedToOpenFile, MsgIcon::Stop, MsgButtons::OkCancel, 0, " " + path);
        return;
    }
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        KMessageBox(StrId::MsgFailedToOpenFile, MsgIcon::Stop, MsgButtons::OkCancel, 0, " " + path);
        return;
    }
    CExchangeImport import(CExchangeImport::Source::ExchangeFile);
    int number = 1;
    for (const std::string& stored : SplitLines(bytes)) {
        const CTextRecord record(FromStored(reinterpret_cast<const uint8_t*>(stored.data()), stored.size()));
        const int kind = KeywordIndex(record.Keyword());
        if (kind < 0) {
            ReportLine(number);
            break;
        }
        if (!import.Apply(kind, record, number)) break;
        ++number;
    }
    // Only ever raises the flag: a value of true from an earlier import stays.
    m_bWroteCurrentOrder = m_bWroteCurrentOrder || import.WroteCurrentOrder();
    import.ReportSummary();
}
