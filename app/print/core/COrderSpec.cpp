/*
 * Works out the figures of an order's plans and prints them as a report. GatherOrderSpec fills one
 * record a plan from the store and then lets COrderSpecData::Sum build the sums by material and
 * for the order. LayoutOrderSpec works from that data alone and does not sum the plans again, so
 * Sum must run after a change to the plans. The layout carries y, which goes down in negative
 * values, from one block to the next.
 */
#include "COrderSpec.h"

#include <algorithm>
#include <cstdio>

#include "CReportPage.h"
#include "KPlatform.h"
#include "NumberText.h"
#include "RcrStringIds.h"

void COrderSpecData::Sum(const std::function<std::string(int)>& name)
{
    // Everything summed below is cleared first, so Sum can be called again without counting plans
    // twice.
    materials.clear();
    sheets = parts = 0;
    cutLength = 0;
    onRest = false;
    for (const COrderSpecPlan& p : plans) {
        // A material is added when its first plan turns up, which gives the order of the table.
        auto it = std::find_if(materials.begin(), materials.end(),
                               [&](const COrderSpecMaterial& m) { return m.material == p.material; });
        if (it == materials.end()) {
            COrderSpecMaterial m;
            m.material = p.material;
            // An empty function is allowed and leaves the name empty.
            m.name = name ? name(p.material) : std::string();
            materials.push_back(m);
            // push_back may move the vector's contents, so the iterator is taken afresh.
            it = materials.end() - 1;
        }
        it->plans += 1;
        it->sheets += p.amount;
        // The figures of one sheet are multiplied by the number of sheets: a plan of 12 parts cut
        // from 3 sheets adds 1 plan, 3 sheets and 36 parts.
        it->parts += p.parts * p.amount;
        // The cast comes before the product, so that it is worked out and added up in double and
        // not in float.
        it->partsArea += static_cast<double>(p.amount) * p.partsArea;
        it->sheetArea += static_cast<double>(p.amount) * p.sheetArea;
        it->usedArea += static_cast<double>(p.amount) * p.usedArea;
        it->restsArea += p.restsArea;  // rests are stored once for all the sheets of a plan
        sheets += p.amount;
        parts += p.parts * p.amount;
        cutLength += static_cast<double>(p.amount) * p.cutLength;
        if (p.rest != 0) onRest = true;
    }
}

COrderSpecData GatherOrderSpec(const CPrintSource& source, const CPrintStyle& s)
{
    COrderSpecData d;
    d.orderInfo = source.orderInfo;
    // Without a store the order's info text is all that is filled; there are no plans, edges or
    // sums.
    if (!source.store) return d;
    d.orderName = source.store->GetOrderName();
    for (int i = 0; i < source.planCount; ++i) {
        const CCart* plan = source.Plan(i);
        if (!plan) continue;
        COrderSpecPlan p;
        p.material = plan->m_nMaterial;
        p.rest = plan->m_bWaste;
        p.length = plan->m_fLength;
        p.width = plan->m_fWidth;
        p.thick = plan->m_fThick;
        p.parts = plan->m_nAmDtl;
        p.amount = plan->m_nAmount;
        p.sheetArea = ReportArea(plan->m_fLength * plan->m_fWidth, s);
        plan->CalcSquareDtl(p.partsArea, p.usedArea);
        float rests = 0;
        // The rests are added up as length times width in the order's own units and converted once
        // below.
        for (const CSheetWaste& w : source.store->GetRestsOfPlan(i)) rests += w.m_fLength * w.m_fWidth;
        p.restsArea = ReportArea(rests, s);
        // This is the length for one sheet, as the plans' table prints it; Sum multiplies it by
        // the amount.
        p.cutLength = source.store->CalcCutLength(*plan, source.store->GetRoute(i));
        d.plans.push_back(p);
    }
    if (source.edgeUse) d.edges = source.edgeUse();
    // Comes last because it needs all the plans in place. The store was tested above, so the
    // lambda may use it.
    d.Sum([&](int m) { return source.store->GetMaterialName(m); });
    return d;
}

std::vector<KDrawList> LayoutOrderSpec(const COrderSpecData& d, const CPrintStyle& s, const KTextMetrics& metrics,
                                       const CPageFrame& frame)
{
    CReportPages pages(metrics, frame, 5);
    const int X = 100, M = frame.right / 2;
    const int text = s.docText;
    pages.Text(s.docHeader, LoadStr(StrId::OrderSpecTitle), M, -100, KTextAlignX::Centre);
    int y = -200;
    // Text returns the height to go down by, so a line is written at the old y and moves it for
    // the next.
    y -= pages.Text(text, LoadStr(StrId::OrderLabel) + d.orderName, X, y, KTextAlignX::Left);
    y -= pages.Text(text, d.orderInfo, X, y, KTextAlignX::Left);
    // Label and value stand on the same y; the value alone moves it on, so a second step here
    // would leave a blank line.
    auto line = [&](const std::string& label, const std::string& value, int indent = 0) {
        pages.Text(text, label, X + indent, y, KTextAlignX::Left);
        y -= pages.Text(text, value, X + 1100, y, KTextAlignX::Right);
    };
    // Three plans cut from 2, 1 and 4 sheets print as "3 / 7".
    line(LoadStr(StrId::OrderSpecPlans), std::to_string(d.plans.size()) + " / " + std::to_string(d.sheets));
    line(LoadStr(StrId::OrderSpecParts), std::to_string(d.parts));
    line(ReportText(LoadStr(StrId::OrderSpecCutLength), s),
         LengthText(static_cast<float>(d.cutLength), UnitKind::Cut, s.units));
    // The same test for a positive length guards the sum and the list below, so the heading does
    // not appear with nothing under it.
    float edging = 0;
    for (const CEdgeUse& e : d.edges)
        if (e.length > 0) edging += e.length;
    if (edging > 0) {
        y -= pages.Text(text, ReportText(LoadStr(StrId::EdgingQuantity), s), X, y, KTextAlignX::Left);
        for (const CEdgeUse& e : d.edges) {
            if (e.length <= 0) continue;
            char pcs[32];
            std::snprintf(pcs, sizeof pcs, " [%5lld]", static_cast<long long>(e.pieces));
            line(e.name, LengthText(e.length, UnitKind::Cut, s.units) + pcs, 100);
        }
    }
    y -= pages.LineHeight();
    y -= pages.Text(s.docHeader, LoadStr(StrId::OrderSpecGeneral), M, y, KTextAlignX::Centre);

    // The table of materials, broken over pages where it needs to be.
    CReportTable general;
    // The cells below name their column by its place here, 0 to 7; a column added or moved changes
    // those numbers and has to match the header text.
    general.widths = {660, 170, 150, 190, 160, 180, 180, 200};
    general.left = CentredLeft(frame.right, general.widths);
    general.header = ReportText(RawStr(StrId::OrderSpecMaterialsHeader), s);
    general.headerHeight = s.tableHeader;
    general.rowHeight = text;
    for (const COrderSpecMaterial& m : d.materials) {
        auto num = [](int col, std::string t) { return CReportCell{col, std::move(t), KTextAlignX::Right, 20}; };
        // The second cell joins two counts: 2 plans on 5 sheets print as "2(5)". The last two
        // cells are percentages: of a sheet area of 10 with 8 used and 1 stored as rests, they
        // show 80 and 90.
        general.rows.push_back({{0, m.name, KTextAlignX::Left, 10},
                                num(1, std::to_string(m.plans) + "(" + std::to_string(m.sheets) + ")"),
                                num(2, std::to_string(m.parts)),
                                num(3, LengthText(static_cast<float>(m.partsArea), UnitKind::Square, 10, s.units)),
                                num(4, LengthText(static_cast<float>(m.sheetArea), UnitKind::Square, 10, s.units)),
                                num(5, LengthText(static_cast<float>(m.restsArea), UnitKind::Square, 10, s.units)),
                                num(6, FixedText(static_cast<float>(m.WithWaste()), 2, s.units.squareDigits)),
                                num(7, FixedText(static_cast<float>(m.WithRests()), 2, s.units.squareDigits))});
    }
    // This table has no heading of its own, so the callback draws nothing and returns the position
    // unchanged.
    y = PrintReportTable(pages, y, general, 0, 40, [](int at) { return at; });
    y -= 50;

    // A table of plans per material; plan numbers are places in the order's list.
    std::vector<int> widths{d.onRest ? 370 : 120, 700, 160, 200, 300, 160};
    const int room = s.docText + 4 * s.tableHeader + s.docHeader + 10;
    for (const COrderSpecMaterial& m : d.materials) {
        CReportTable t;
        // One plan on a rest widens the first column in all these tables, so they stay aligned
        // with each other. Their width is then 1890, the same as that of the materials table.
        t.widths = widths;
        t.left = CentredLeft(frame.right, widths);
        t.header = ReportText(RawStr(StrId::OrderSpecPlansHeader), s);
        t.headerHeight = s.tableHeader;
        t.rowHeight = text;
        // k runs over the plans of the whole order, so a material with the first and fourth plan
        // lists 1 and 4.
        for (size_t k = 0; k < d.plans.size(); ++k) {
            const COrderSpecPlan& p = d.plans[k];
            if (p.material != m.material) continue;
            char no[16];
            std::snprintf(no, sizeof no, "%3d", static_cast<int>(k + 1));
            CReportRow row{{0, no, KTextAlignX::Left, 10}};
            // The rest's number goes into column 0 as well, to the right, while the plan number
            // stays on the left.
            if (p.rest != 0) {
                char rest[64];
                std::snprintf(rest, sizeof rest, "%5d", p.rest);
                row.push_back(
                    {0, "(" + ReplaceAll(LoadStr(StrId::MaterialsRest), "%5d", rest) + ")", KTextAlignX::Right, 10});
            }
            row.push_back({1, SizeText(p.length, p.width, p.thick, s), KTextAlignX::Left, 20});
            row.push_back({2, std::to_string(p.parts), KTextAlignX::Right, 30});
            row.push_back({3, FixedText(p.Utilisation(), 2, s.units.squareDigits), KTextAlignX::Right, 30});
            row.push_back({4, LengthText(p.cutLength, UnitKind::Cut, s.units), KTextAlignX::Right, 30});
            row.push_back({5, std::to_string(p.amount), KTextAlignX::Right, 30});
            t.rows.push_back(std::move(row));
        }
        const std::string heading = LoadStr(StrId::MaterialLabel) + " " + m.name;
        // The callback writes the material's heading at the place it is given and returns the y
        // below it, where the table goes on.
        y = PrintReportTable(pages, y, t, room, 40, [&](int at) {
            pages.Text(s.docHeader, heading, t.left, at, KTextAlignX::Left);
            return at - pages.LineHeight();
        });
        y -= 50;
    }
    return pages.Finish();
}
