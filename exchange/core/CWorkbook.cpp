/*
 * Holds worksheets in memory as sparse maps keyed by (row, column), works out column widths and
 * row heights, and writes the result as .xlsx through libxlsxwriter. Cells and styles live in
 * separate maps, so a style may exist where no cell does, and the writer has to merge the two.
 * WriteXlsx passes each worksheet to WriteSheet, which takes its formats from one cache shared by
 * the whole workbook and its sizes from FitSheet. Rows and columns count from 1 here and from 0 in
 * the library, so they are shifted only at the library calls.
 */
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
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "é" (two bytes) counts
    // as 1.
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The first `count` code points of the text.
std::string Leading(const std::string& s, size_t count)
{
    size_t n = 0;
    // Cuts just before the first byte of the code point after the last one wanted, so no character
    // is split. For "aéb" and a count of 2 the cut falls at byte 3, in front of "b".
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
    // Creates the cell or overwrites the one there. A former number may stay in the struct, as
    // isNumber decides which member is read.
    CWorkCell& cell = m_cells[{row, column}];
    cell.isNumber = false;
    cell.text = text;
}

void CWorksheet::SetNumber(int row, int column, double value, int decimals)
{
    CWorkCell& cell = m_cells[{row, column}];
    cell.isNumber = true;
    cell.number = value;
    cell.decimals = decimals;
    cell.text.clear();
}

void CWorksheet::AddStyle(int row1, int column1, int row2, int column2, unsigned style)
{
    // Bits are added to those already set, so overlapping rectangles combine and no call removes a
    // style.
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
        // One character is replaced by one, so the length is unchanged. The test on the unsigned
        // value lets the bytes of UTF-8 letters (0x80 and up) through, which a signed char would
        // put below 0x20.
        name += (std::string("[]:*?/\\").find(c) != std::string::npos || u < 0x20) ? '_' : c;
    }
    while (!name.empty() && name.front() == '\'') name.erase(0, 1);
    while (!name.empty() && (name.back() == '\'' || name.back() == ' ')) name.pop_back();
    if (name.empty()) name = fallback;
    name = Leading(name, kMaxSheetName);
    if (!Taken(name, taken)) return name;
    for (int n = 2;; ++n) {
        const std::string suffix = " (" + std::to_string(n) + ")";
        // The base is shortened to make room for the suffix: " (2)" takes 4 characters, so at most
        // 27 of the name remain and the total keeps to 31. The suffix is plain ASCII, so its byte
        // size is its character count. Each round starts from `name`, not from the last candidate,
        // so suffixes don't pile up.
        std::string candidate = Leading(name, kMaxSheetName - suffix.size()) + suffix;
        if (!Taken(candidate, taken)) return candidate;
    }
}

namespace {
constexpr double kLineHeight = 15.0;  // points per line of the default font
constexpr size_t kWrapWidthMax = 14;  // a wrapped text widens its column up to this

// The text a column shows for a cell, to size fitted columns.
size_t ShownWidth(const CWorkCell& cell)
{
    if (!cell.isNumber) return CodePoints(cell.text);
    char text[64];
    if (cell.decimals >= 0)
        std::snprintf(text, sizeof text, "%.*f", cell.decimals, cell.number);
    else
        std::snprintf(text, sizeof text, "%.10g", cell.number);
    return std::string(text).size();
}

std::vector<std::string> Words(const std::string& text)
{
    // Runs of separators yield no empty words.
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\n') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// Lines a wrapped text takes in a column of `width` characters.
int WrappedLines(const std::string& text, size_t width)
{
    int lines = 1;
    size_t used = 0;
    for (const std::string& word : Words(text)) {
        const size_t n = CodePoints(word);
        if (used > 0 && used + 1 + n > width) {
            ++lines;
            used = 0;
        }
        used += (used > 0 ? 1 : 0) + n;
    }
    return lines;
}
}  // namespace

CSheetFit FitSheet(const CWorksheet& sheet)
{
    CSheetFit fit;
    // Column widths come first, because the row heights further down depend on how texts wrap in
    // the final widths.
    std::map<int, size_t> widths;
    auto fitted = [&](int column) {
        return sheet.FitsAll() ||
               std::find(sheet.FitColumns().begin(), sheet.FitColumns().end(), column) != sheet.FitColumns().end();
    };
    for (const auto& [at, cell] : sheet.Cells()) {
        if (!fitted(at.second)) continue;
        size_t& width = widths[at.second];
        // Without FitAll a wrapped text has no say in its column's width; a column holding nothing
        // else stays at 0 and so keeps the default width.
        if (!(sheet.Style(at.first, at.second) & kStyleWrap)) {
            width = std::max(width, ShownWidth(cell));
        } else if (sheet.FitsAll()) {
            size_t longest = 0;
            for (const std::string& word : Words(cell.text)) longest = std::max(longest, CodePoints(word));
            // The column must hold the longest word, and otherwise grows with the text up to 14. A
            // text of 30 characters gives 14, or 20 if its longest word has 20; a text of 6 gives
            // 6.
            width = std::max({width, longest, std::min(CodePoints(cell.text), kWrapWidthMax)});
        }
    }
    for (const auto& [column, width] : widths)
        if (width > 0) fit.columnWidths[column] = static_cast<double>(width) + 2;
    if (!sheet.FitsAll()) return fit;
    for (const auto& [at, cell] : sheet.Cells()) {
        if (cell.isNumber || !(sheet.Style(at.first, at.second) & kStyleWrap)) continue;
        const auto w = fit.columnWidths.find(at.second);
        // Takes back one of the two characters of margin added above, so a longest entry of 14 is
        // stored as 16 and wrapped at 15. The 8 stands in for a column that got no width.
        const size_t width = w == fit.columnWidths.end() ? 8 : static_cast<size_t>(w->second) - 1;
        const double height = kLineHeight * WrappedLines(cell.text, width);
        // A new entry starts at 0, so the row ends up with the height of its tallest wrapped text.
        double& row = fit.rowHeights[at.first];
        row = std::max(row, height);
    }
    return fit;
}

namespace {
// Makes one library format per pair of style bits and decimals and hands it out again for equal
// cells. The formats belong to the workbook, which frees them in workbook_close, so the pointers
// must not be used after that.
class CFormats {
public:
    explicit CFormats(lxw_workbook* book) : m_book(book) {}
    lxw_format* For(unsigned style, int decimals)
    {
        // A null format tells the library to use its default.
        if (style == 0 && decimals < 0) return nullptr;
        const auto key = std::make_pair(style, decimals);
        auto it = m_formats.find(key);
        if (it != m_formats.end()) return it->second;
        lxw_format* f = workbook_add_format(m_book);
        if (style & kStyleLeft) format_set_align(f, LXW_ALIGN_LEFT);
        if (style & kStyleTop) format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        // Comes after left and top on purpose of effect: a later alignment replaces an earlier one
        // on the same axis, so centring wins when the bits are combined.
        if (style & kStyleCentre) {
            format_set_align(f, LXW_ALIGN_CENTER);
            format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        }
        if (style & kStyleWrap) format_set_text_wrap(f);
        if (style & kStyleBorder) format_set_border(f, LXW_BORDER_THIN);
        if (decimals >= 0) {
            // 0 decimals give the code "0", 2 give "0.00". A negative count sets no code and
            // leaves the general number display.
            const std::string code = decimals == 0 ? "0" : "0." + std::string(static_cast<size_t>(decimals), '0');
            format_set_num_format(f, code.c_str());
        }
        m_formats[key] = f;
        return f;
    }

private:
    lxw_workbook* m_book;
    std::map<std::pair<unsigned, int>, lxw_format*> m_formats;
};

bool WriteSheet(lxw_worksheet* sheet, const CWorksheet& source, CFormats& formats)
{
    // Every styled cell is written, an empty one as a blank with its style.
    std::map<std::pair<int, int>, bool> done;
    for (const auto& [at, cell] : source.Cells()) {
        lxw_format* format = formats.For(source.Style(at.first, at.second), cell.isNumber ? cell.decimals : -1);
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
                              formats.For(style, -1));
    }
    const CSheetFit fit = FitSheet(source);
    for (const auto& [column, width] : fit.columnWidths) {
        const lxw_col_t col = static_cast<lxw_col_t>(column - 1);
        worksheet_set_column(sheet, col, col, width, nullptr);
    }
    for (const auto& [row, height] : fit.rowHeights)
        worksheet_set_row(sheet, static_cast<lxw_row_t>(row - 1), height, nullptr);
    // Printed, a table keeps all its columns on one page across.
    if (source.FitsAll()) worksheet_fit_to_pages(sheet, 1, 0);
    return true;
}
}  // namespace

bool WriteXlsx(const CWorkbook& book, const std::string& path)
{
    namespace fs = std::filesystem;
    const fs::path target(path);
    // The part file lies in the target's own folder, so the rename stays within one file system.
    // "out.xlsx" is written as ".out.xlsx.part".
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
    // An .xlsx needs at least one worksheet; a null name lets the library choose one.
    if (book.sheets.empty()) ok = workbook_add_worksheet(workbook, nullptr) != nullptr;
    // This call writes the file and frees the workbook, whether it succeeds or not. It therefore
    // has to run after a failed worksheet as well, and neither `workbook` nor `formats` may be
    // used below it.
    const lxw_error closed = workbook_close(workbook);
    std::error_code ec;
    if (!ok || closed != LXW_NO_ERROR) {
        fs::remove(temp, ec);
        return false;
    }
    // Replaces an existing target in one step; until here the earlier file has not been touched.
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}
