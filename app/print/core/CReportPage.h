#pragma once
// What the report pages share: a page being written with the line height
// of its last text, the table header and the ruling of a table grid, the
// unit names of report texts, and a table that runs on over as many pages
// as its rows need, repeating its heading and header on every page and
// losing no row. Page units as CPrintCanvas (0.1 mm, y upwards, y <= 0).
#include <functional>
#include <string>
#include <vector>

#include "CPrintCanvas.h"
#include "CPrintStyle.h"
#include "CPrintTexts.h"

// The pages of one report, written one after the other.
class CReportPages {
public:
    // `footerFlags` as PrintHeaderFooter; `frame` gives page size and texts.
    CReportPages(const KTextMetrics& metrics, CPageFrame frame, int footerFlags);

    CPrintCanvas& Canvas() { return m_canvas; }
    int Width() const { return m_frame.right; }
    int Bottom() const { return m_frame.bottom; }
    // Writes a text; its height becomes the line height.
    int Text(int height, const std::string& text, int x, int y, KTextAlignX align);
    int LineHeight() const { return m_nLine; }
    // Draws the footer of the current page and begins the next one.
    void NewPage();
    // The pages, the current one ended.
    std::vector<KDrawList> Finish();

private:
    CPrintCanvas m_canvas;
    CPageFrame m_frame;
    int m_nFlags;
    int m_nLine = 0;
    std::vector<KDrawList> m_pages;
};

int TableWidth(const std::vector<int>& widths);
// Left edge of a table centred on a page.
int CentredLeft(int pageWidth, const std::vector<int>& widths);
// A table header at (x, y): its cells, "|"-separated, fill the columns line
// after line; a cell "$" is the currency. Ruled above, below and between all
// columns. Returns the y below it.
int PrintTableHeader(CReportPages& pages, int x, int y, const std::vector<int>& widths, const std::string& header,
                     int height, const std::string& currency = {});
// The verticals of a table from `top` down to `bottom`, then its bottom line.
void RuleTable(CPrintCanvas& canvas, int x, const std::vector<int>& widths, int top, int bottom);

// A report text with "str_size", "str_sq" and "str_cut" replaced by the
// unit names of the settings.
std::string ReportText(const std::string& text, const CPrintStyle& s);
// An area in the length unit squared converted to the area unit.
float ReportArea(float lengthTimesWidth, const CPrintStyle& s);
// "l x w x t" as sheets and plans are printed.
std::string SizeText(float length, float width, float thick, const CPrintStyle& s);

// One text of a table row: in column `column`, left-aligned `offset` right
// of its left edge, right-aligned `offset` left of its right edge, or centred.
struct CReportCell {
    int column = 0;
    std::string text;
    KTextAlignX align = KTextAlignX::Left;
    int offset = 0;
    int line = 0;  // sub-row of a row that takes several lines
};
using CReportRow = std::vector<CReportCell>;

struct CReportTable {
    std::vector<int> widths;
    int left = 0;
    std::string header;
    int headerHeight = 0;
    int rowHeight = 0;
    int gap = 5;  // between header and first row
    std::vector<CReportRow> rows;
};

// Writes a heading (it gets the y to start at and returns the y below it)
// and the table from `y`, breaking it over pages: a page is full when a row
// leaves y at or below the bottom + `margin`; the table is ruled there and
// continues on the next page under the heading and header again. Before
// the heading, a table that needs more than `room` below y begins on a new
// page. Returns the y below the ruled table.
int PrintReportTable(CReportPages& pages, int y, const CReportTable& table, int room, int margin,
                     const std::function<int(int)>& heading);
// The table with each column widened to hold its header cells and row texts
// (left where it would not fit on a page `pageWidth` wide), still centred.
CReportTable FitColumns(const CReportTable& table, const CPrintCanvas& canvas, int pageWidth);

// The first `count` characters of a UTF-8 text.
std::string FirstChars(const std::string& text, int count);
// `name` to fit with `beside` (of `charWidth` a character) in a column of
// `width`: cut and ended by "~" when the two would not fit side by side.
std::string ShortenBeside(const std::string& name, const std::string& beside, int charWidth, int width);
