#pragma once
// Reading an Office Open XML workbook (.xlsx): the worksheets' names and the
// values of their cells, as office programs save them (shared strings,
// inline strings, numbers, formula results). Styles and formulas themselves
// are not read.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct CXlsxCell {
    enum class Kind { Empty, Text, Number, Error };
    Kind kind = Kind::Empty;
    std::string text;   // Text: UTF-8
    double number = 0;  // Number (a boolean is 0 or 1)
};

class CXlsxSheet {
public:
    // Row and column from 1 (column A is 1); an empty cell where none is stored.
    const CXlsxCell& Cell(int row, int column) const;
    // The last row holding a cell; 0 for an empty worksheet.
    int LastRow() const { return m_cells.empty() ? 0 : m_cells.rbegin()->first; }
    void Put(int row, int column, CXlsxCell cell) { m_cells[row][column] = std::move(cell); }

private:
    std::map<int, std::map<int, CXlsxCell>> m_cells;
};

class CXlsxBook {
public:
    // The rows a worksheet can have (those of the spreadsheet programs).
    static constexpr int kMaxRow = 1048576;
    enum class Status { Ok, CannotOpen, OldBinary, Damaged };

    CXlsxBook();
    ~CXlsxBook();
    CXlsxBook(const CXlsxBook&) = delete;
    CXlsxBook& operator=(const CXlsxBook&) = delete;

    // Opens the workbook and reads its list of worksheets and shared strings.
    Status Open(const std::string& path);
    // Names of the worksheets, in the order of their tabs.
    const std::vector<std::string>& SheetNames() const { return m_names; }
    // Reads worksheet `index` (0 the first); Damaged when its part is missing
    // or is no worksheet.
    Status ReadSheet(size_t index, CXlsxSheet& sheet) const;

    // Column letters to a number ("A" 1, "AB" 28); 0 when not letters.
    static int ColumnNumber(const std::string& letters);

private:
    struct Zip;
    std::unique_ptr<Zip> m_zip;
    std::vector<std::string> m_names;
    std::vector<std::string> m_parts;  // zip entry of each worksheet
    std::vector<std::string> m_shared;
};
