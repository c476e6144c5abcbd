#pragma once
// Sheets of part labels: one label a placed part, in a grid of dashed lines
// along which the labels are cut apart. The grid decides the pagination
// too: every plan starts on a new page, and a plan without parts still
// takes one. A label is at least four characters of the part number wide
// and the number high; it grows to hold its texts in three lines (the
// dimensions and the plan number, the part number, the order name), so
// that at any label font none of them runs over another or out of it.
#include <vector>

#include "CPrintCanvas.h"
#include "CPrintStyle.h"
#include "CPrintSource.h"
#include "CPrintTexts.h"

class CLabelSheet {
public:
    struct Grid {
        int labelWidth = 1;
        int labelHeight = 1;
        int columns = 1;
        int rows = 1;
        int PerPage() const { return columns * rows; }
    };
    // The grid of a page `width` x `height` (0.1 mm) for labels of the part
    // number's height `labelHeight` and texts `content` wide; at least one
    // label a page, however large the labels, so that a job always ends.
    static Grid MakeGrid(int width, int height, int labelHeight, const KTextMetrics& metrics, int content = 0);
    // The widest line of texts of the labels of `plans`.
    static int ContentWidth(const std::vector<int>& plans, const CPrintSource& source, const CPrintStyle& settings,
                            const KTextMetrics& metrics);
    // The height of a label's three lines.
    static int ContentHeight(int labelHeight, const KTextMetrics& metrics);

    // The parts [first, last) of one plan on one page.
    struct Page {
        int plan = 0;
        int first = 0;
        int last = 0;
        friend bool operator==(const Page&, const Page&) = default;
    };
    static std::vector<Page> Paginate(const std::vector<int>& plans, const CPrintSource& source, int perPage);

    static KDrawList Draw(const Page& page, const Grid& grid, const CPrintSource& source,
                          const CPrintStyle& settings, const KTextMetrics& metrics, const CPageFrame& frame);
};
