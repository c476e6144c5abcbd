/*
 * Draws plans on a page, each in its own cell, either with their parts or with the cuts of their
 * route. Draw chooses the page's plans, sets room aside for the edging legend, divides the rest
 * with Cells and calls DrawPlan for each plan. DrawPlan takes the scale from FitPlan, then paints
 * the sheet, the texts, the cuts and the caption, in that order. m_frame and m_legend are set by
 * Draw before DrawPlan reads them, and m_labelRects collects the places that cut labels must
 * avoid. Page coordinates are 0.1 mm, with y negative below the top edge.
 */
#include "CPlanPage.h"

#include <algorithm>
#include <cmath>

#include "CCutLines.h"
#include "CPlanGeometry.h"
#include "CPlanLayout.h"
#include "CPlanViewport.h"
#include "CVornakDocData.h"
#include "KPlatform.h"
#include "RcrStringIds.h"
#include "korvbzf.h"

namespace {

// Cell margins: left and right 30, top 100 (the caption), bottom 30; the
// information block needs 730 below the plan or 1210 beside it.
constexpr int kBlockHeight = 730;
constexpr int kBlockWidth = 1210;

std::string ReplaceFirst(std::string text, const std::string& token, const std::string& value)
{
    // Replacing just the first hit lets a caller fill two equal tokens one after the other. A text
    // without the token comes back as it was.
    const size_t at = text.find(token);
    if (at != std::string::npos) text.replace(at, token.size(), value);
    return text;
}

// The plan with the parts whose order line is gone left out.
CCart KnownPartsOnly(const CCart& plan, const IVornakDocStore& store)
{
    CCart copy = plan;
    const int count = std::clamp<int>(plan.m_nAmDtl, 0, CCart::kMaxDtl);
    int kept = 0;
    // The kept parts move up to close the gaps: if the second of four has no order line, the
    // others take places 0, 1 and 2. DrawPlan relies on this when it dereferences order lines. The
    // stored plan is not changed.
    for (int i = 0; i < count; ++i)
        if (store.GetOrderLine(plan.m_dtl[i].m_nId)) copy.m_dtl[kept++] = plan.m_dtl[i];
    copy.m_nAmDtl = kept;
    return copy;
}

// The printed plan's pens and fills: black outlines on white.
CPlanStyle PrintStyle()
{
    // What is not replaced below stays as in the current style, among it the edging pens, which
    // the legend takes from there too.
    CPlanStyle s = CPlanStyle::Current();
    s.penOutline = s.penPart = BlackPen();
    s.penNull = KPen{};
    s.brushSheet = s.brushFibreLength = s.brushFibreAny = s.brushNoFibre = WhiteBrush();
    return s;
}

// Every multiple of 0.1 as a whole count of tenths, never below one.
int Tenths(double value)
{
    // Goes to the next tenth even from a whole one, so the plan comes out a little smaller than
    // its space: 1.35 gives 14 and 1.3 would give 14 or 13 depending on its binary value. The
    // clamp comes before the cast because a double too large for int has no defined result.
    return static_cast<int>(std::clamp(std::trunc(10 * value), 0.0, 1e7)) + 1;
}

} // namespace

// ---- cells and scale ----

std::vector<CPlanPage::Cell> CPlanPage::Cells(int count, int right, int bottom, bool portrait,
                                              std::vector<int>* rowLines, std::vector<int>* columnLines)
{
    std::vector<Cell> cells;
    const Cell rc{0, 0, right, bottom};
    switch (count) {
    case 2:
    case 3:
        for (int i = 0; i < count; ++i) {
            Cell c = rc;
            if (portrait) {
                // Multiplying before dividing keeps the rounding from adding up, and neighbours
                // work out their common edge from the same product, so no gap opens. Three cells
                // in a height of 2970 start at 0, -990 and -1980.
                c.top = bottom * i / count;
                c.bottom = i + 1 == count ? bottom : bottom * (i + 1) / count;
                // Separating lines are reported for two and three plans; the other divisions
                // report none. Either pointer may be null.
                if (i > 0 && rowLines) rowLines->push_back(c.top);
            } else {
                c.left = right * i / count;
                c.right = i + 1 == count ? right : right * (i + 1) / count;
                if (i > 0 && columnLines) columnLines->push_back(c.left);
            }
            cells.push_back(c);
        }
        return cells;
    case 4:
        // The low bit of i chooses the column and the other the row, so the cells run top left,
        // top right, bottom left, bottom right.
        for (int i = 0; i < 4; ++i)
            cells.push_back({i % 2 ? right / 2 : 0, i / 2 ? bottom / 2 : 0, i % 2 ? right : right / 2,
                             i / 2 ? bottom : bottom / 2});
        return cells;
    default:
        break;
    }
    // A count of 0 or less also gets the whole page, which keeps a zero out of the division by
    // columns.
    if (count <= 1) return {rc};
    // Six (and any other count): a grid, down the columns on a portrait page
    // and along the rows on a landscape one.
    int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    // Six plans give 3 columns and 2 rows, swapped to 2 columns and 3 rows on a portrait page.
    // Five give the same grid with its last cell left empty.
    int rows = (count + columns - 1) / columns;
    if (portrait && columns > rows) std::swap(columns, rows);
    for (int i = 0; i < count; ++i) {
        // In the grid for six, the plan with i = 2 comes at the foot of the first column on a
        // portrait page, but at the end of the first row on a landscape one.
        const int col = portrait ? i / rows : i % columns;
        const int row = portrait ? i % rows : i / columns;
        cells.push_back({right * col / columns, bottom * row / rows, right * (col + 1) / columns,
                         bottom * (row + 1) / rows});
    }
    return cells;
}

CPlanPage::Fit CPlanPage::FitPlan(float Lmm, float Wmm, int cw, int ch, int printScale, bool infoBlock)
{
    Fit fit;
    // A cell smaller than its margins still gets a positive scale.
    const double r = std::max(Lmm / std::max(1.0, cw - 60.0), Wmm / std::max(1.0, ch - 130.0));
    // The sheet is in mm and the cell in 0.1 mm, so ten times their ratio is the scale's
    // denominator. A sheet of 2750 x 1830 in a cell of 2100 x 1485 has the ratios 1.348 and 1.351;
    // the larger gives 1 : 14, and the plan becomes 1964 x 1307.
    fit.scale = Tenths(r);
    // The chosen scale can make the plan smaller but not larger than fits: 20 replaces 14, while
    // 10 is ignored.
    if (printScale > 0 && fit.scale < printScale) fit.scale = printScale;
    // Has to be called again after a change of scale, as width and height are not derived anywhere
    // else.
    auto size = [&] {
        const double f = fit.scale * 0.1;
        fit.width = static_cast<int>(Lmm / f);
        fit.height = static_cast<int>(Wmm / f);
    };
    size();
    if (!infoBlock) return fit;
    // The free space is tested at the current scale first, so the plan is not made smaller without
    // need; below comes before beside.
    if (ch - fit.height >= kBlockHeight) {
        fit.block = Fit::Below;
    } else if (cw - fit.width >= kBlockWidth) {
        fit.block = Fit::Right;
    } else {
        // Smaller, so that the block fits below or beside, whichever needs
        // less; a cell too small for the block either way keeps the
        // fitting scale with the block below (never a scale of 0 or less).
        const bool belowFits = ch > kBlockHeight, rightFits = cw > kBlockWidth;
        // The space left for the plan must be positive before it is divided by. In the example
        // above, 1830 / 755 gives 25 and 2750 / 890 gives 31, so the plan is drawn at 1 : 25 with
        // the block below: 732 and 730 fit into 1485.
        const int n1 = belowFits ? Tenths(Wmm / (ch - kBlockHeight)) : 0;
        const int n2 = rightFits ? Tenths(Lmm / (cw - kBlockWidth)) : 0;
        if (belowFits && (!rightFits || n1 < n2)) {
            fit.scale = n1;
            fit.block = Fit::Below;
        } else if (rightFits) {
            fit.scale = n2;
            fit.block = Fit::Right;
        } else {
            fit.block = Fit::Below;
        }
        size();
    }
    return fit;
}

std::vector<int> CPlanPage::EdgingLegend(const CPrintSource& source)
{
    std::vector<int> legend;
    // Goes through all the plans of the source and not just those being printed, so an edging
    // keeps its place in the legend, and with it its pen, from page to page. The store must be
    // present if there are plans.
    for (int p = 0; p < source.planCount; ++p) {
        const CCart* plan = source.Plan(p);
        if (!plan) continue;
        const int count = std::clamp<int>(plan->m_nAmDtl, 0, CCart::kMaxDtl);
        for (int i = 0; i < count; ++i) {
            const COrder* line = source.store->GetOrderLine(plan->m_dtl[i].m_nId);
            if (!line) continue;
            // The edging number of a side counts only where the side's flag is set.
            for (int side = 0; side < 4; ++side)
                if (line->m_abEdge[side] &&
                    std::find(legend.begin(), legend.end(), line->m_anEdge[side]) == legend.end())
                    legend.push_back(line->m_anEdge[side]);
        }
    }
    return legend;
}

// ---- the page ----

CPlanPage::CPlanPage(const CPrintSource& source, const CPrintStyle& settings, const KTextMetrics& metrics)
    : m_source(source), m_set(settings), m_canvas(metrics)
{
}

KDrawList CPlanPage::Draw(const std::vector<int>& plans, int perPage, bool cuttingPlans, const CPageFrame& frame)
{
    const int k = std::max(1, perPage);
    const int n = static_cast<int>(plans.size());
    m_frame = frame;
    // Pages count from 1: with 4 plans a page, page 2 starts at index 4. A page outside the plans
    // returns an empty list, without header or footer.
    const int first = (frame.page - 1) * k;
    if (n == 0 || first < 0 || first >= n) return {};
    Cell rc{0, 0, frame.right, frame.bottom};
    const bool edges = m_set.Has(CPrintStyle::kEdges);
    if (edges) {
        m_legend = EdgingLegend(m_source);
        // The bottom is negative, so adding raises it. Three edgings at a text height of 30 take
        // 15 + 30 * 4 = 135. The room is also kept on cutting plans, which do not print the
        // legend, so both kinds of page have the same cells.
        rc.bottom += 15 + m_set.docText * (static_cast<int>(m_legend.size()) + 1);
    }
    // Judged by the whole frame and not by what the legend leaves, so a long legend cannot turn
    // the layout.
    const bool portrait = -frame.bottom > frame.right;
    std::vector<int> rows, columns;
    const std::vector<Cell> cells = Cells(k, rc.right, rc.bottom, portrait, &rows, &columns);
    for (int y : rows) m_canvas.Line(rc.left, y, rc.right, y, BlackPen());
    for (int x : columns) m_canvas.Line(x, rc.top, x, rc.bottom, BlackPen());
    // The last page may hold fewer plans than it has cells; those left over stay empty.
    for (int i = first; i < std::min(first + k, n); ++i) DrawPlan(static_cast<int>(plans[i]), cells[i - first], cuttingPlans);

    if (edges && !cuttingPlans) {
        const int h = m_set.docText;
        const int x = rc.left + 10;
        int y = rc.bottom - 5;
        const std::array<KPen, 5>& pens = CPlanStyle::Current().penEdgings;
        m_canvas.SetTextColour(CPrintCanvas::kBlack);
        for (size_t j = 0; j < m_legend.size(); ++j) {
            // The pens repeat when there are more edgings than pens: with five pens, the sixth
            // entry has the first one again.
            m_canvas.Line(x, y - h / 2, x + 200, y - h / 2, pens[j % pens.size()]);
            const std::string name = m_source.edgingName ? m_source.edgingName(m_legend[j]) : std::string();
            y -= m_canvas.Text(h, 0, name, x + 210, y, KTextAlignX::Left).cy;
        }
    }
    PrintHeaderFooter(m_canvas, frame, 3);
    return m_canvas.TakeList();
}

void CPlanPage::DrawPlan(int planIndex, const Cell& cell, bool cuttingPlans)
{
    const CCart* stored = m_source.Plan(planIndex);
    if (!stored) return;
    IVornakDocStore& store = *m_source.store;
    // The filtered copy is used for everything drawn below, so the parts, their texts and the
    // layout agree on the indices.
    CCart plan = KnownPartsOnly(*stored, store);
    const std::vector<CCut> route = store.GetRoute(planIndex);
    // The plan's sizes are in the user's unit, while FitPlan and the printed scale need mm.
    const float mmPerUnit = ConvertUnit(1.0f, m_set.units.system, kUnitsMetric, m_set.units.sizeUnit, 0, kKindLength);
    const float Lmm = plan.m_fLength * mmPerUnit, Wmm = plan.m_fWidth * mmPerUnit;
    const int cw = cell.right - cell.left, ch = cell.top - cell.bottom;
    const Fit fit = FitPlan(Lmm, Wmm, cw, ch, m_set.printScale, m_set.infoBlock);
    const int wL = fit.width, hL = fit.height;
    const int across = fit.block == Fit::Right ? wL + kBlockWidth : wL;
    // A block beside the plan is centred together with it: in a cell of 2100, a plan 600 wide
    // takes 1810 with the block, which leaves 115 on either side within the margins. x0 and y0 are
    // the plan's lower left corner.
    const int x0 = cell.left + 30 + (cw - 60 - across) / 2;
    const int y0 = cell.top - 100 - hL;

    // Worked out for the filtered copy and set before the information block is given the plan.
    plan.m_fCutLength = store.CalcCutLength(plan, route);
    if (fit.block != Fit::None) {
        CPlanInfoData info{store.GetOrderName(), planIndex, plan, store.GetMaterialName(plan.m_nMaterial),
                           store.GetRestsOfPlan(planIndex)};
        const KPoint corner = fit.block == Fit::Below ? KPoint{cell.left + 30, y0 - 50}
                                                      : KPoint{x0 + wL + 50, cell.top - 110};
        m_canvas.SetTextColour(CPrintCanvas::kBlack);
        PrintPlanInfo(m_canvas, m_set, corner, info);
    }

    // The sheet, the parts and their edges through the plan layout, in page
    // units: one logical unit per 0.1 mm of paper.
    const float scale = mmPerUnit / (static_cast<float>(fit.scale) * 0.1f);
    CPlanGeometry geo;
    geo.SetSheet(plan.m_fLength, plan.m_fWidth);
    geo.SetPageMapping(scale, wL + 1, hL + 1);
    // The same plan coordinate always lands on the same page unit, so parts that share an edge
    // also share it on paper. Rests and cut lines use this mapping too.
    auto toPage = [&](float x, float y) {
        const CPlanGeometry::PointF p = geo.PlanToLogicalF(x, y);
        return KPoint{x0 + CPlanViewport::RoundToInt(p.x), y0 + CPlanViewport::RoundToInt(p.y)};
    };
    CVornakDocData doc(store, planIndex);
    // The document gets the filtered plan in place of its own, so that it matches partRects, which
    // is built from the same copy.
    doc.m_plan = plan;
    std::vector<CCut> partRects;
    const bool drawParts = !cuttingPlans;
    if (drawParts)
        for (int i = 0; i < plan.m_nAmDtl; ++i) {
            const CDtl& d = plan.m_dtl[i];
            partRects.emplace_back(d.m_fY + d.m_fWidth, d.m_fY, d.m_fX, d.m_fX + d.m_fLength);
        }
    CPlanDrawState state;
    state.partRects = &partRects;
    state.edgingLegend = &m_legend;
    CPlanDrawSettings settings;
    // Switched off here because PrintPartText and DrawCaption write these texts themselves.
    settings.bLabels = settings.bCaption = false;
    settings.bEdges = drawParts && m_set.Has(CPrintStyle::kEdges);
    settings.bEdgeEndsInset = true;
    const CPlanStyle style = PrintStyle();
    CPlanLayout layout(geo, 1.0f, doc, state, settings, style, m_canvas.Metrics());
    layout.LayOutPlan();
    m_canvas.Place(layout.List(), x0, y0 + hL + 1);
    // Without a route a cutting plan ends here, with the sheet and any information block but no
    // texts or caption.
    if (cuttingPlans && route.empty()) return;

    // The places belong to one plan; those of the plan before it must not hold off this one's cut
    // labels.
    m_labelRects.clear();
    m_canvas.SetTextColour(cuttingPlans ? CPrintCanvas::kBlue : CPrintCanvas::kBlack);
    if (m_set.Has(CPrintStyle::kRests)) {
        std::vector<CSheetWaste> rests = store.GetRestsOfPlan(planIndex);
        // A rest is skipped if an earlier one has exactly the same place and size. The number is
        // not compared, so the first one stored supplies the number printed.
        for (size_t i = 0; i < rests.size(); ++i) {
            const CSheetWaste& w = rests[i];
            // A rest is stored once a sheet cut: drawn once.
            if (std::any_of(rests.begin(), rests.begin() + static_cast<long>(i), [&](const CSheetWaste& o) {
                    return o.m_fX == w.m_fX && o.m_fY == w.m_fY && o.m_fLength == w.m_fLength && o.m_fWidth == w.m_fWidth;
                }))
                continue;
            const KPoint lb = toPage(w.m_fX, w.m_fY), rt = toPage(w.m_fX + w.m_fLength, w.m_fY + w.m_fWidth);
            // The white fill hides what lies under the rest, so box and diagonals have to come
            // before the text. A cutting plan gets just the text.
            if (!cuttingPlans) {
                m_canvas.Rect(lb.x, rt.y, rt.x, lb.y, BlackPen(), WhiteBrush());
                m_canvas.Line(lb.x, lb.y, rt.x, rt.y, BlackPen());
                m_canvas.Line(lb.x, rt.y, rt.x, lb.y, BlackPen());
            }
            PrintPartText(m_canvas, m_set, {lb.x, rt.y, rt.x, lb.y, std::to_string(w.m_nNumber), {}, w.m_fLength, w.m_fWidth},
                          cuttingPlans, &m_labelRects);
        }
    }
    for (int i = 0; i < plan.m_nAmDtl; ++i) {
        const CDtl& d = plan.m_dtl[i];
        const COrder* line = store.GetOrderLine(d.m_nId);
        const KPoint lb = toPage(d.m_fX, d.m_fY), rt = toPage(d.m_fX + d.m_fLength, d.m_fY + d.m_fWidth);
        PrintPartText(m_canvas, m_set,
                      {lb.x, rt.y, rt.x, lb.y, CPlanLayout::PartLabel(*line), line->m_szName, d.m_fLength, d.m_fWidth},
                      cuttingPlans, &m_labelRects);
    }
    if (cuttingPlans) {
        const CCuttingValues values = m_source.cuttingValues ? m_source.cuttingValues(plan.m_nMaterial) : CCuttingValues{};
        // Must come before the cuts are drawn, as their labels are placed by m_labelRects. The
        // caption itself is written later, but both take text and place from MakeCaption and so
        // agree.
        KeepLabelsOff(MakeCaption(planIndex, plan, cell, fit, {x0, y0}));
        CCutLines(m_canvas, toPage, values, m_set.units, m_labelRects)
            .Draw(route, plan.m_fLength, plan.m_fWidth, plan.m_bWaste != 0);
    }
    DrawCaption(planIndex, plan, cell, fit, {x0, y0});
}

CPlanPage::Caption CPlanPage::MakeCaption(int planIndex, const CCart& plan, const Cell& cell, const Fit& fit,
                                          KPoint corner) const
{
    const int x0 = corner.x, y0 = corner.y, wL = fit.width, hL = fit.height;
    const int h = m_set.planHeader;
    const int c = m_canvas.CharWidth(h);
    Caption caption{{}, x0, y0 + hL + h + 10, KTextAlignX::Left};
    const std::string number = std::to_string(planIndex + 1), count = std::to_string(plan.m_nAmount);
    // The information block has the other figures, so the caption is reduced to the plan's number.
    if (fit.block != Fit::None) {
        caption.text = LoadStr(StrId::NestingPlanNo) + " " + number;
        return caption;
    }
    const bool sizes = m_set.Has(CPrintStyle::kSheetSizes);
    auto withSizes = [&](int id, int width) {
        std::string text = RawStr(id);
        // The template has the same token for both sizes: the first call fills in the length and
        // the second the width, so their order matters.
        text = ReplaceFirst(text, "str_size_prec", LengthText(plan.m_fLength, UnitKind::Size, width, m_set.units));
        text = ReplaceFirst(text, "str_size_prec", LengthText(plan.m_fWidth, UnitKind::Size, width, m_set.units));
        text = ReplaceAll(text, "str_thick_prec", LengthText(plan.m_fThick, UnitKind::Thick, m_set.units));
        text = ReplaceAll(text, "str_size_unit", GetUnitStr(m_set.units.system, m_set.units.sizeUnit, kDataSize));
        return FillText(text, {number, count});
    };
    const int d = WholeDigits(std::max(CPlanViewport::Trunc(plan.m_fLength), CPlanViewport::Trunc(plan.m_fWidth)));
    std::string& text = caption.text;
    text = sizes ? withSizes(StrId::PlanCaptionSizes, d) : FillText(LoadStr(StrId::PlanCaption), {number, count});
    // The short form is chosen when the full one is wider than the cell: 60 characters of 25 take
    // 1500 and do not fit into 1400.
    if (CPrintCanvas::CharCount(text) * c > cell.right - cell.left)
        text = sizes ? withSizes(StrId::PlanCaptionShortSizes, 5)
                     : FillText(LoadStr(StrId::PlanCaptionShort), {number, count});
    // Measured again after the shortening. A caption wider than its plan is centred in the cell,
    // since starting at the plan's left edge it could run into the next cell.
    if (CPrintCanvas::CharCount(text) * c > wL) {
        caption.x = (cell.left + cell.right) / 2;
        caption.align = KTextAlignX::Centre;
    }
    return caption;
}

KRect CPlanPage::TextBox(int height, const std::string& text, int x, int y, KTextAlignX align) const
{
    const int w = CPrintCanvas::CharCount(text) * m_canvas.CharWidth(height);
    // x is the left end, the right end or the middle, as the alignment says: ten characters of 20
    // centred on 1000 reach from 900 to 1100. y is the top of the text.
    const int left = align == KTextAlignX::Left ? x : align == KTextAlignX::Right ? x - w : x - w / 2;
    return {left, y, left + w, y - m_canvas.LineHeight(height)};
}

void CPlanPage::KeepLabelsOff(const Caption& caption)
{
    // The caption and the page's header and footer texts, with a little
    // room beside them: cut labels move along their cuts past them.
    const size_t first = m_labelRects.size();
    // These texts are not drawn here, so their heights and positions must be kept in step with the
    // code that prints them.
    m_labelRects.push_back(TextBox(m_set.planHeader, caption.text, caption.x, caption.y, caption.align));
    const CPageFrame& f = m_frame;
    const std::string order = LoadStr(StrId::OrderLabel) + " " + f.orderName;
    const KRect box = TextBox(40, order, f.right - 21, -10, KTextAlignX::Right);
    m_labelRects.push_back({box.left - 10, 0, f.right - 9, box.bottom - 11});
    m_labelRects.push_back(TextBox(30, f.orderInfo, 50, -10, KTextAlignX::Left));
    m_labelRects.push_back(
        TextBox(25, FillText(LoadStr(StrId::FooterDateTime), {f.date, f.time}), 10, f.bottom + 25, KTextAlignX::Left));
    m_labelRects.push_back(
        TextBox(25, LoadStr(StrId::FooterNestedAndPrinted), f.right - 10, f.bottom + 25, KTextAlignX::Right));
    m_labelRects.push_back(TextBox(35, std::to_string(f.page), f.right / 2, f.bottom + 35, KTextAlignX::Centre));
    // Starts at the first place added here, so those already collected from the part texts are not
    // widened.
    for (size_t i = first; i < m_labelRects.size(); ++i) {
        m_labelRects[i].left -= 15;
        m_labelRects[i].right += 15;
    }
}

void CPlanPage::DrawCaption(int planIndex, const CCart& plan, const Cell& cell, const Fit& fit, KPoint corner)
{
    const int x0 = corner.x, y0 = corner.y, wL = fit.width, hL = fit.height;
    const Caption caption = MakeCaption(planIndex, plan, cell, fit, corner);
    m_canvas.SetTextColour(CPrintCanvas::kBlack);
    m_canvas.Text(m_set.planHeader, 0, caption.text, caption.x, caption.y, caption.align);
    // With the information block shown, the material, the fibre and the rest's number are not
    // written beside the plan.
    if (fit.block != Fit::None) {
        DrawScale(fit, corner);
        return;
    }

    std::string side;
    if (m_set.Has(CPrintStyle::kMaterial)) side = m_source.store->GetMaterialName(plan.m_nMaterial);
    if (m_set.Has(CPrintStyle::kFibre)) side += " " + plan.GetFibreStr();
    if (!side.empty()) m_canvas.Text(35, 2700, side, x0 + wL + 40, y0 + hL - 10, KTextAlignX::Left);
    if (plan.m_bWaste != 0)
        m_canvas.Text(35, 900, FillText(LoadStr(StrId::RestNumber), {std::to_string(plan.m_bWaste)}), x0 - 40,
                      y0 + hL - 10, KTextAlignX::Right);
    DrawScale(fit, corner);
}

void CPlanPage::DrawScale(const Fit& fit, KPoint corner)
{
    if (!m_set.Has(CPrintStyle::kScale)) return;
    const std::string text = "1 : " + std::to_string(fit.scale);
    const int h = m_set.tableHeader;
    int x = corner.x + fit.width;
    const int y = corner.y - 5;
    // Under a plan at the foot of the page the scale would run into the
    // footer's program line: it moves left along its line to end before it.
    const int footerTop = m_frame.bottom + 25;
    const int programWidth = CPrintCanvas::CharCount(LoadStr(StrId::FooterNestedAndPrinted)) * m_canvas.CharWidth(25);
    const int programLeft = m_frame.right - 10 - programWidth;
    const int width = CPrintCanvas::CharCount(text) * m_canvas.CharWidth(h);
    // Moves only if the text reaches down into the footer's line and also ends past where the
    // program text begins. If that text is 480 wide on a page of 2100, it begins at 1610, and a
    // scale ending at 1800 now ends at 1590.
    if (y - m_canvas.LineHeight(h) < footerTop && x > programLeft) x = programLeft - 20;
    // The text is aligned to the right, so an x of at least its own width keeps it from starting
    // left of the page.
    m_canvas.Text(h, 0, text, std::max(width, x), y, KTextAlignX::Right);
}
