#pragma once
// A workbook as the export lays it out: worksheets with their cells (texts
// stay texts, numbers numbers), cell styles and fitted columns. Written to a
// file by WriteXlsx; tests read the file back with CXlsxBook.
#include <map>
#include <string>
#include <utility>
#include <vector>

// Style bits of a cell; a cell may carry several.
enum WorkCellStyle : unsigned {
    kStyleLeft = 1,     // horizontal: left
    kStyleTop = 2,      // vertical: top
    kStyleCentre = 4,   // centred both ways
    kStyleWrap = 8,     // wrapped text
    kStyleBorder = 16,  // thin lines all round
};

struct CWorkCell {
    bool isNumber = false;
    double number = 0;
    int decimals = -1;  // a number's shown decimals (a cell format); -1 as the program shows it
    std::string text;
};

class CWorksheet {
public:
    explicit CWorksheet(std::string name = {}) : m_name(std::move(name)) {}
    // Rows and columns from 1 (column A is 1).
    void SetText(int row, int column, const std::string& text);
    // `decimals` is how the cell shows the number; the value stays as given.
    void SetNumber(int row, int column, double value, int decimals = -1);
    // Adds style bits to every cell of the rectangle.
    void AddStyle(int row1, int column1, int row2, int column2, unsigned style);
    // The column gets the width of its longest entry.
    void FitColumn(int column) { m_fitColumns.push_back(column); }
    // Every column gets the width of its longest entry, a wrapped text
    // widening it up to a few words, and every row holding wrapped texts the
    // height of its lines; printed, the sheet's width fits one page.
    void FitAll() { m_bFitAll = true; }
    bool FitsAll() const { return m_bFitAll; }

    const std::string& Name() const { return m_name; }
    const std::map<std::pair<int, int>, CWorkCell>& Cells() const { return m_cells; }
    const std::map<std::pair<int, int>, unsigned>& Styles() const { return m_styles; }
    const std::vector<int>& FitColumns() const { return m_fitColumns; }
    const CWorkCell* Cell(int row, int column) const;
    unsigned Style(int row, int column) const;

private:
    std::string m_name;
    std::map<std::pair<int, int>, CWorkCell> m_cells;
    std::map<std::pair<int, int>, unsigned> m_styles;
    std::vector<int> m_fitColumns;
    bool m_bFitAll = false;
};

// Widths in characters and row heights in points of a worksheet laid out to
// fit its texts (FitAll or FitColumn); columns and rows not listed keep the
// defaults.
struct CSheetFit {
    std::map<int, double> columnWidths;
    std::map<int, double> rowHeights;
};
CSheetFit FitSheet(const CWorksheet& sheet);

struct CWorkbook {
    std::vector<CWorksheet> sheets;
};

// A valid, unique worksheet name made of `wanted`: at most 31 characters,
// none of [ ] : * ? / \, no apostrophe at either end, not empty (then
// `fallback`), and differing, without regard to case, from every name of
// `taken` (a number in brackets is added when needed).
std::string ValidSheetName(const std::string& wanted, const std::vector<std::string>& taken,
                           const std::string& fallback);

// Writes the workbook as .xlsx: into a new file beside `path`, renamed over
// it once complete, so a failure leaves any earlier file as it was. False
// when the file could not be written.
bool WriteXlsx(const CWorkbook& book, const std::string& path);
