#pragma once
// A page of plan outlines or cutting plans: the page divided into one cell a
// plan, each plan scaled into its cell (at the print scale where it fits)
// and drawn by the plan layout with the printed texts of its parts and
// rests, its caption, side texts and scale, the information block where
// asked for, the cutting route with its dimensions, the edging legend, and
// the page's header and footer.
#include <vector>

#include "CPrintCanvas.h"
#include "CPrintStyle.h"
#include "CPrintSource.h"
#include "CPrintTexts.h"

class CPlanPage {
public:
    // A cell of the page (top above bottom).
    struct Cell {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    // Cells of `count` plans in a drawing rectangle (left and top 0), and
    // the separator lines across the page as y (rows) or x (columns) values.
    static std::vector<Cell> Cells(int count, int right, int bottom, bool portrait, std::vector<int>* rowLines,
                                   std::vector<int>* columnLines);

    // The scale of a plan in a cell: N of 1 : N and where the block goes.
    struct Fit {
        int scale = 1;            // N; the drawing factor is N x 0.1 mm of sheet per 0.1 mm
        int width = 0;            // plan on paper
        int height = 0;
        enum { None, Below, Right } block = None;
    };
    static Fit FitPlan(float lengthMm, float widthMm, int cellWidth, int cellHeight, int printScale, bool infoBlock);

    // The edging materials of all the order's plans in order of first use.
    static std::vector<int> EdgingLegend(const CPrintSource& source);

    CPlanPage(const CPrintSource& source, const CPrintStyle& settings, const KTextMetrics& metrics);
    // Page of a job of `plans` (kind 0 or 10); frame.page is the page number.
    KDrawList Draw(const std::vector<int>& plans, int perPage, bool cuttingPlans, const CPageFrame& frame);

private:
    void DrawPlan(int plan, const Cell& cell, bool cuttingPlans);
    void DrawScale(const Fit& fit, KPoint corner);
    struct Caption {
        std::string text;
        int x = 0;
        int y = 0;  // top
        KTextAlignX align = KTextAlignX::Left;
    };
    Caption MakeCaption(int plan, const CCart& cart, const Cell& cell, const Fit& fit, KPoint corner) const;
    void DrawCaption(int plan, const CCart& cart, const Cell& cell, const Fit& fit, KPoint corner);
    KRect TextBox(int height, const std::string& text, int x, int y, KTextAlignX align) const;
    void KeepLabelsOff(const Caption& caption);

    const CPrintSource& m_source;
    const CPrintStyle& m_set;
    CPrintCanvas m_canvas;
    std::vector<int> m_legend;
    std::vector<KRect> m_labelRects;
    CPageFrame m_frame;
};
