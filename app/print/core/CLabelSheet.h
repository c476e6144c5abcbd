#pragma once
// Sheets of part labels: one label a placed part, in a grid of dashed lines
// along which the labels are cut apart. The grid decides the pagination
// too: every plan starts on a new page, and a plan without parts still
// takes one.
#include <vector>

#include "CPrintCanvas.h"
#include "CPrintSettings.h"
#include "CPrintSource.h"
#include "CPrintTexts.h"

class CLabelSheet {
public:
    struct Grid {
        int labelWidth = 1;
        int columns = 1;
        int rows = 1;
        int PerPage() const { return columns * rows; }
    };
    // The grid of a page `width` x `height` (0.1 mm); at least one label a
    // page, however tall the labels, so that a job always ends.
    static Grid MakeGrid(int width, int height, int labelHeight, const KTextMetrics& metrics);

    // The parts [first, last) of one plan on one page.
    struct Page {
        int plan = 0;
        int first = 0;
        int last = 0;
        friend bool operator==(const Page&, const Page&) = default;
    };
    static std::vector<Page> Paginate(const std::vector<int>& plans, const CPrintSource& source, int perPage);

    static KDrawList Draw(const Page& page, const CPrintSource& source, const CPrintSettings& settings,
                          const KTextMetrics& metrics, const CPageFrame& frame);
};
