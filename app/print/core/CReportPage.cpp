/*
 * Lays reports out in one pass on a single canvas, whose list is moved into the page vector at
 * each page break. A table first has its columns widened where the page allows it, then its
 * heading, column header and rows are repeated page by page, and the y below it is returned so
 * that more can follow on the same page. Column widths end at the first one that is zero or less.
 * The last page stays open until Finish stores it, so Finish comes once, after all drawing.
 */
#include "CReportPage.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "korvbzf.h"

CReportPages::CReportPages(const KTextMetrics& metrics, CPageFrame frame, int footerFlags)
    : m_canvas(metrics), m_frame(std::move(frame)), m_nFlags(footerFlags)
{
}

int CReportPages::Text(int height, const std::string& text, int x, int y, KTextAlignX align)
{
    m_nLine = m_canvas.Text(height, 0, text, x, y, align).cy;
    return m_nLine;
}

// Closes the page being drawn rather than opening one: its number is the count of stored pages
// plus one. Header and footer go on last, and the emptied canvas then serves the next page.
void CReportPages::NewPage()
{
    m_frame.page = static_cast<int>(m_pages.size()) + 1;
    PrintHeaderFooter(m_canvas, m_frame, m_nFlags);
    m_pages.push_back(m_canvas.TakeList());
    m_canvas.Clear();
}

std::vector<KDrawList> CReportPages::Finish()
{
    // Stores the open page even if nothing was drawn on it, so a report has at least one page.
    NewPage();
    return std::move(m_pages);
}

int TableWidth(const std::vector<int>& widths)
{
    int w = 0;
    for (int c : widths) {
        // A width of zero or less ends the list: 300, 200, 0, 400 is a table of two columns, 500
        // wide.
        if (c <= 0) break;
        w += c;
    }
    return w;
}

int CentredLeft(int pageWidth, const std::vector<int>& widths)
{
    return (pageWidth - TableWidth(widths)) / 2;
}

namespace {
std::vector<int> Columns(const std::vector<int>& widths)
{
    std::vector<int> cols;
    for (int c : widths) {
        if (c <= 0) break;
        cols.push_back(c);
    }
    return cols;
}
} // namespace

// The cells of the header are separated by "|" and run on to a new line after the last column.
// With three columns, "No|Name|Area|||m2" puts "m2" under "Area" and leaves the other two columns
// of that line blank. Returns the y of the rule below the header, where the rows begin.
int PrintTableHeader(CReportPages& pages, int x0, int y0, const std::vector<int>& widths, const std::string& header,
                     int height, const std::string& currency)
{
    CPrintCanvas& canvas = pages.Canvas();
    const std::vector<int> cols = Columns(widths);
    const int w = TableWidth(cols);
    canvas.Line(x0, y0, x0 + w, y0, BlackPen());
    int y = y0 - 10;
    if (!cols.empty()) {
        int line = 0;
        size_t at = 0;
        size_t column = 0;
        int x = x0;
        bool pending = false;
        while (at <= header.size()) {
            const size_t bar = header.find('|', at);
            std::string cell = header.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
            // Without a currency passed, a "$" cell is the currency already.
            if (cell == "$" && !currency.empty()) cell = currency;
            if (!cell.empty()) line = pages.Text(height, cell, x + cols[column] / 2, y, KTextAlignX::Centre);
            pending = true;
            x += cols[column];
            if (++column == cols.size()) {
                y -= line;
                column = 0;
                x = x0;
                pending = false;
            }
            if (bar == std::string::npos || bar + 1 >= header.size()) break;
            at = bar + 1;
        }
        // A last line that does not fill all columns has not moved y yet.
        if (pending) y -= line;
    }
    y -= 10;
    canvas.Line(x0, y, x0 + w, y, BlackPen());
    int x = x0;
    canvas.Line(x, y0, x, y, BlackPen());
    for (int c : cols) {
        x += c;
        canvas.Line(x, y0, x, y, BlackPen());
    }
    return y;
}

// Draws no top rule, since the bottom rule of the column header already lies there.
void RuleTable(CPrintCanvas& canvas, int x0, const std::vector<int>& widths, int top, int bottom)
{
    const std::vector<int> cols = Columns(widths);
    int x = x0;
    canvas.Line(x, top, x, bottom, BlackPen());
    for (int c : cols) {
        x += c;
        canvas.Line(x, top, x, bottom, BlackPen());
    }
    canvas.Line(x0, bottom, x, bottom, BlackPen());
}

std::string ReportText(const std::string& text, const CPrintStyle& s)
{
    std::string t = ReplaceAll(text, "str_size", GetUnitStr(s.units.system, s.units.sizeUnit, 0));
    t = ReplaceAll(t, "str_sq", GetUnitStr(s.units.system, s.units.squareUnit, 2));
    return ReplaceAll(t, "str_cut", GetUnitStr(s.units.system, s.units.cutUnit, 3));
}

float ReportArea(float lengthTimesWidth, const CPrintStyle& s)
{
    return ConvertUnit(lengthTimesWidth, s.units.system, s.units.system, s.units.sizeUnit, s.units.squareUnit, 2);
}

std::string SizeText(float length, float width, float thick, const CPrintStyle& s)
{
    return LengthText(length, UnitKind::Size, s.units) + " x " + LengthText(width, UnitKind::Size, s.units) + " x " +
           LengthText(thick, UnitKind::Thick, s.units);
}

CReportTable FitColumns(const CReportTable& table, const CPrintCanvas& canvas, int pageWidth)
{
    CReportTable t = table;
    const std::vector<int> cols = Columns(t.widths);
    const size_t n = cols.size();
    if (n == 0) return t;
    std::vector<int> need(n, 0);
    const auto width = [&](const std::string& text, int height) {
        return CPrintCanvas::CharCount(text) * canvas.CharWidth(height);
    };
    size_t cell = 0;
    for (size_t at = 0; at <= t.header.size(); ++cell) {
        const size_t bar = t.header.find('|', at);
        const std::string text = t.header.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
        // Header cells run on over several lines, so the remainder by the column count finds the
        // column a cell belongs to.
        if (!text.empty()) need[cell % n] = std::max(need[cell % n], width(text, t.headerHeight) + 20);
        if (bar == std::string::npos) break;
        at = bar + 1;
    }
    for (const CReportRow& row : t.rows) {
        // The texts of one line of a column side by side, with their offsets.
        std::vector<std::vector<int>> lines(n);
        for (const CReportCell& c : row) {
            if (c.column < 0 || static_cast<size_t>(c.column) >= n || c.text.empty()) continue;
            std::vector<int>& in = lines[static_cast<size_t>(c.column)];
            if (in.size() <= static_cast<size_t>(c.line)) in.resize(static_cast<size_t>(c.line) + 1, 0);
            const int w = width(c.text, t.rowHeight);
            int& sum = in[static_cast<size_t>(c.line)];
            // Cells on the same line of a column add up, with 20 between them. A centred text of
            // 100 needs 120, a left or right one with offset 10 needs 115, and with no offset 110.
            sum += (sum > 0 ? 20 : 0) + w + (c.align == KTextAlignX::Centre ? 20 : std::max(c.offset, 5) + 5);
        }
        for (size_t i = 0; i < n; ++i)
            for (int w : lines[i]) need[i] = std::max(need[i], w);
    }
    int total = 0, wider = 0;
    for (size_t i = 0; i < n; ++i) {
        total += cols[i];
        wider += std::max(cols[i], need[i]);
    }
    // A table that cannot be widened within the page keeps its columns.
    if (wider == total || wider > pageWidth - 20) return t;
    for (size_t i = 0; i < n; ++i) t.widths[i] = std::max(cols[i], need[i]);
    // The growth is shared between both sides, then the table is moved back inside margins of 10.
    // On a page of 1900, a table at 300 that grows from 1500 to 1700 would go to 200 and end at
    // 1900, so it is set to 190.
    t.left = std::max(10, t.left - (wider - total) / 2);
    if (t.left + wider > pageWidth - 10) t.left = pageWidth - 10 - wider;
    return t;
}

int PrintReportTable(CReportPages& pages, int y, const CReportTable& table, int room, int margin,
                     const std::function<int(int)>& heading)
{
    // Columns widen to their widest text, so no value runs into the next.
    const CReportTable t = FitColumns(table, pages.Canvas(), pages.Width());
    const int top = -100;
    // Starts on a fresh page when fewer than `room` units are left. With the bottom at -2970 and a
    // room of 400, a y of -2600 breaks the page. A y already at the top does not, as a new page
    // would gain nothing.
    if (y - room < pages.Bottom() && y < top) {
        pages.NewPage();
        y = top;
    }
    std::vector<int> edges{t.left};
    for (int c : t.widths) edges.push_back(edges.back() + c);
    size_t row = 0;
    for (;;) {
        y = heading(y);
        const int headerBottom = PrintTableHeader(pages, t.left, y, t.widths, t.header, t.headerHeight);
        y = headerBottom - t.gap;
        // At least one row a page, so a job ends whatever the heights.
        bool first = true;
        while (row < t.rows.size()) {
            // Rows stop `margin` above the bottom, which leaves that strip free on each page.
            if (!first && y <= pages.Bottom() + margin) break;
            first = false;
            int line = 0;
            int lines = 1;
            const int rowLine = pages.Canvas().LineHeight(t.rowHeight);
            for (const CReportCell& c : t.rows[row]) {
                if (c.column < 0 || static_cast<size_t>(c.column) >= t.widths.size()) continue;
                const int l = edges[static_cast<size_t>(c.column)], r = edges[static_cast<size_t>(c.column) + 1];
                const int x = c.align == KTextAlignX::Left ? l + c.offset
                            : c.align == KTextAlignX::Right ? r - c.offset
                                                             : (l + r) / 2;
                line = pages.Text(t.rowHeight, c.text, x, y - c.line * rowLine, c.align);
                lines = std::max(lines, c.line + 1);
            }
            // A row that printed no cell still takes one line.
            if (line == 0) line = rowLine;
            y -= lines * line;
            ++row;
        }
        // The rules must be drawn before NewPage, which takes the canvas content away with the
        // finished page.
        RuleTable(pages.Canvas(), t.left, t.widths, headerBottom, y);
        if (row >= t.rows.size()) return y;
        pages.NewPage();
        y = top;
    }
}

std::string FirstChars(const std::string& text, int count)
{
    if (count <= 0) return {};
    size_t at = 0;
    int chars = 0;
    while (at < text.size()) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so the cut
        // falls before a whole character. A count of 2 keeps four bytes of two-byte letters.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && chars++ == count) break;
        ++at;
    }
    return text.substr(0, at);
}

std::string ShortenBeside(const std::string& name, const std::string& beside, int charWidth, int width)
{
    if (charWidth <= 0) return name;
    const int besideWidth = CPrintCanvas::CharCount(beside) * charWidth;
    if (CPrintCanvas::CharCount(name) * charWidth + besideWidth + 40 <= width) return name;
    // One character is given up for the "~". With a width of 500, an advance of 20 and five
    // characters beside, (500 - 100 - 40) / 20 = 18 fit, so 17 are kept. When nothing is left for
    // the name, only "~" remains.
    return FirstChars(name, (width - besideWidth - 40) / charWidth - 1) + "~";
}
