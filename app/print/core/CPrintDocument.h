#pragma once
// One print job laid out to the end before anything is printed: its print
// kind and items, the page size, and from them the number of pages and each
// page as a drawing list (0.1 mm, y downwards from the page's top-left
// corner). A page asked for twice, in any order, comes out the same.
#include <string>
#include <vector>

#include "CLabelSheet.h"
#include "CPrintStyle.h"
#include "CPrintSource.h"
#include "CPrintTexts.h"
#include "KDrawList.h"

// What the driver knows of a print kind.
struct CPrintKindInfo {
    int kind = 0;
    const char* fileName = "";  // proposed print-file name
    int titleId = 0;            // title of the file dialog
    bool planOrientation = false;  // the orientation of plans, else portrait
};
// Nothing for a number that names no kind.
const CPrintKindInfo* FindPrintKind(int kind);

struct CPrintJobData {
    int kind = 0;
    std::vector<int> items;  // plan indexes
    int plansPerPage = 1;
    std::string orderName;
    std::string date;  // mm/dd/yy
    std::string time;  // hh:mm:ss
};

class CPrintDocument {
public:
    // `width` x `height`: the printable page in 0.1 mm.
    CPrintDocument(CPrintJobData job, const CPrintSource& source, CPrintStyle settings, const KTextMetrics& metrics,
                   int width, int height);

    int PageCount() const { return m_nPages; }
    // Page `page` (from 1); an empty list beyond the last.
    KDrawList Page(int page) const;
    // The plan and parts of a label page (kind 2).
    const std::vector<CLabelSheet::Page>& LabelPages() const { return m_labels; }

    // Pages of a plan job: ceil(n / k).
    static int PlanPageCount(int plans, int perPage);

private:
    CPrintJobData m_job;
    const CPrintSource& m_source;
    CPrintStyle m_set;
    const KTextMetrics& m_metrics;
    int m_nWidth;
    int m_nHeight;
    int m_nPages = 0;
    std::vector<CLabelSheet::Page> m_labels;
    CLabelSheet::Grid m_grid;
    std::vector<KDrawList> m_reports;  // the pages of a report, laid out at once

    CPageFrame Frame(int page) const;
};
