#include "CWorkbook.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "TextCase.h"

namespace {
constexpr size_t kMaxSheetName = 31;

// Characters (code points) of a UTF-8 text.
size_t CodePoints(const std::string& s)
{
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The first `count` code points of the text.
std::string Leading(const std::string& s, size_t count)
{
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (n == count) return s.substr(0, i);
            ++n;
        }
    }
    return s;
}

bool Taken(const std::string& name, const std::vector<std::string>& taken)
{
    return std::any_of(taken.begin(), taken.end(), [&](const std::string& t) { return EqualNoCase(t, name); });
}
}  // namespace

void CWorksheet::SetText(int row, int column, const std::string& text)
{
    CWorkCell& cell = m_cells[{row, column}];
    cell.isNumber = false;
    cell.text = text;
}

void CWorksheet::SetNumber(int row, int column, double value)
{
    CWorkCell& cell = m_cells[{row, column}];
    cell.isNumber = true;
    cell.number = value;
    cell.text.clear();
}

void CWorksheet::AddStyle(int row1, int column1, int row2, int column2, unsigned style)
{
    for (int r = row1; r <= row2; ++r)
        for (int c = column1; c <= column2; ++c) m_styles[{r, c}] |= style;
}

const CWorkCell* CWorksheet::Cell(int row, int column) const
{
    const auto it = m_cells.find({row, column});
    return it == m_cells.end() ? nullptr : &it->second;
}

unsigned CWorksheet::Style(int row, int column) const
{
    const auto it = m_styles.find({row, column});
    return it == m_styles.end() ? 0 : it->second;
}

std::string ValidSheetName(const std::string& wanted, const std::vector<std::string>& taken,
                           const std::string& fallback)
{
    std::string name;
    for (char c : wanted) {
        const unsigned char u = static_cast<unsigned char>(c);
        name += (std::string("[]:*?/\\").find(c) != std::string::npos || u < 0x20) ? '_' : c;
    }
    while (!name.empty() && name.front() == '\'') name.erase(0, 1);
    while (!name.empty() && (name.back() == '\'' || name.back() == ' ')) name.pop_back();
    if (name.empty()) name = fallback;
    name = Leading(name, kMaxSheetName);
    if (!Taken(name, taken)) return name;
    for (int n = 2;; ++n) {
        const std::string suffix = " (" + std::to_string(n) + ")";
        std::string candidate = Leading(name, kMaxSheetName - suffix.size()) + suffix;
        if (!Taken(candidate, taken)) return candidate;
    }
}

namespace {
// The text a column shows for a cell, to size fitted columns.
size_t ShownWidth(const CWorkCell& cell)
{
    if (!cell.isNumber) return CodePoints(cell.text);
    char text[64];
    std::snprintf(text, sizeof text, "%.10g", cell.number);
    return std::string(text).size();
}

class CFormats {
public:
    explicit CFormats(lxw_workbook* book) : m_book(book) {}
    lxw_format* For(unsigned style)
    {
        if (style == 0) return nullptr;
        auto it = m_formats.find(style);
        if (it != m_formats.end()) return it->second;
        lxw_format* f = workbook_add_format(m_book);
        if (style & kStyleLeft) format_set_align(f, LXW_ALIGN_LEFT);
        if (style & kStyleTop) format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        if (style & kStyleCentre) {
            format_set_align(f, LXW_ALIGN_CENTER);
            format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        }
        if (style & kStyleWrap) format_set_text_wrap(f);
        if (style & kStyleBorder) format_set_border(f, LXW_BORDER_THIN);
        m_formats[style] = f;
        return f;
    }

private:
    lxw_workbook* m_book;
    std::map<unsigned, lxw_format*> m_formats;
};

bool WriteSheet(lxw_worksheet* sheet, const CWorksheet& source, CFormats& formats)
{
    // Every styled cell is written, an empty one as a blank with its style.
    std::map<std::pair<int, int>, bool> done;
    for (const auto& [at, cell] : source.Cells()) {
        lxw_format* format = formats.For(source.Style(at.first, at.second));
        const lxw_row_t row = static_cast<lxw_row_t>(at.first - 1);
        const lxw_col_t col = static_cast<lxw_col_t>(at.second - 1);
        // A text is always written as a text: one beginning with "=" is no formula.
        const lxw_error e = cell.isNumber ? worksheet_write_number(sheet, row, col, cell.number, format)
                                          : worksheet_write_string(sheet, row, col, cell.text.c_str(), format);
        if (e != LXW_NO_ERROR) return false;
        done[at] = true;
    }
    for (const auto& [at, style] : source.Styles()) {
        if (done.count(at)) continue;
        worksheet_write_blank(sheet, static_cast<lxw_row_t>(at.first - 1), static_cast<lxw_col_t>(at.second - 1),
                              formats.For(style));
    }
    for (int column : source.FitColumns()) {
        size_t width = 0;
        for (const auto& [at, cell] : source.Cells())
            if (at.second == column && !(source.Style(at.first, at.second) & kStyleWrap))
                width = std::max(width, ShownWidth(cell));
        if (width == 0) continue;
        const lxw_col_t col = static_cast<lxw_col_t>(column - 1);
        worksheet_set_column(sheet, col, col, static_cast<double>(width) + 2, nullptr);
    }
    return true;
}
}  // namespace

bool WriteXlsx(const CWorkbook& book, const std::string& path)
{
    namespace fs = std::filesystem;
    const fs::path target(path);
    const fs::path temp = target.parent_path() / ("." + target.filename().string() + ".part");
    lxw_workbook* workbook = workbook_new(temp.c_str());
    if (!workbook) return false;
    CFormats formats(workbook);
    bool ok = true;
    for (const CWorksheet& source : book.sheets) {
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, source.Name().c_str());
        if (!sheet || !WriteSheet(sheet, source, formats)) {
            ok = false;
            break;
        }
    }
    if (book.sheets.empty()) ok = workbook_add_worksheet(workbook, nullptr) != nullptr;
    const lxw_error closed = workbook_close(workbook);
    std::error_code ec;
    if (!ok || closed != LXW_NO_ERROR) {
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}
