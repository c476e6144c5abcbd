/*
 * Lays out a summary of parts and edging, followed by one table per material. LayoutEdgeSpec draws
 * its data from the source, whose callbacks and store may be unset and then count as empty, and
 * carries a falling y from block to block. For each table row, EdgeMark condenses a pair of
 * opposite sides into a sign, and EdgingOfLine adds up what one part needs of each edging.
 */
#include "CEdgeSpec.h"

#include <algorithm>
#include <cstdio>

#include "CReportPage.h"
#include "KPlatform.h"
#include "RcrStringIds.h"
#include "korvbzf.h"

std::string EdgeMark(bool a, bool b)
{
    return a && b ? "=" : a || b ? "-" : "";
}

std::vector<std::pair<int, float>> EdgingOfLine(const COrder& line)
{
    std::vector<std::pair<int, float>> out;
    for (size_t side = 0; side < 4; ++side) {
        if (!line.m_abEdge[side]) continue;
        // Sides 0 and 1 run along the length, 2 and 3 along the width; the marks in LayoutEdgeSpec
        // pair them the same way.
        const float length = side < 2 ? line.m_fLength : line.m_fWidth;
        const int e = line.m_anEdge[side];
        // Sides with the same edging are added into one entry: an 800 by 400 part with edging 3 on
        // sides 0, 1 and 2 gives the single pair (3, 2000).
        auto it = std::find_if(out.begin(), out.end(), [&](const auto& p) { return p.first == e; });
        if (it == out.end())
            out.emplace_back(e, length);
        else
            it->second += length;
    }
    return out;
}

std::vector<KDrawList> LayoutEdgeSpec(const CPrintSource& source, const CPrintStyle& s,
                                      const KTextMetrics& metrics, const CPageFrame& frame)
{
    const std::vector<CPrintLine> lines = source.lines ? source.lines() : std::vector<CPrintLine>{};
    CReportPages pages(metrics, frame, 5);
    const int X = 100, M = frame.right / 2, text = s.docText;
    pages.Text(s.docHeader, LoadStr(StrId::OrderSpecTitle), M, -100, KTextAlignX::Centre);
    int y = -100 - pages.LineHeight();
    pages.Text(s.docHeader, LoadStr(StrId::EdgeSpecTitle), M, y, KTextAlignX::Centre);
    y -= pages.LineHeight() + 50;
    y -= pages.Text(text, LoadStr(StrId::OrderLabel) + frame.orderName, X, y, KTextAlignX::Left);
    y -= pages.Text(text, frame.orderInfo, X, y, KTextAlignX::Left);
    int64_t total = 0;
    for (const CPrintLine& l : lines) total += l.quantity;
    // The label leaves y alone and the figure drawn at the same height moves it, so both stand on
    // one row. The edging list below does the same.
    pages.Text(text, LoadStr(StrId::EdgeSpecParts), X, y, KTextAlignX::Left);
    y -= pages.Text(text, std::to_string(total), X + 1100, y, KTextAlignX::Right);
    const std::vector<CEdgeUse> use = source.edgeUse ? source.edgeUse() : std::vector<CEdgeUse>{};
    // The sum just decides whether the block appears; entries without a positive length are left
    // out here and in the list.
    float edging = 0;
    for (const CEdgeUse& e : use)
        if (e.length > 0) edging += e.length;
    if (edging > 0) {
        y -= pages.Text(text, ReportText(LoadStr(StrId::EdgingQuantity), s), X, y, KTextAlignX::Left);
        for (const CEdgeUse& e : use) {
            if (e.length <= 0) continue;
            char pcs[32];
            // Padded to five places so that the brackets line up: 12 pieces give " [   12]". Even
            // the longest 64-bit number fits the buffer.
            std::snprintf(pcs, sizeof pcs, " [%5lld]", static_cast<long long>(e.pieces));
            pages.Text(text, e.name, X + 100, y, KTextAlignX::Left);
            y -= pages.Text(text, LengthText(e.length, UnitKind::Cut, s.units) + pcs, X + 1100, y, KTextAlignX::Right);
        }
    }
    y -= 50;

    // Materials in the order the lines first bring them, which is also the order of the tables.
    // Without lines the report ends after the summary.
    std::vector<int> materials;
    for (const CPrintLine& l : lines)
        if (std::find(materials.begin(), materials.end(), l.line.m_nMaterial) == materials.end())
            materials.push_back(l.line.m_nMaterial);
    // Columns 0 to 8. The cells below name their column by index, so inserting one here shifts
    // those numbers.
    const std::vector<int> widths{100, 500, 150, 60, 170, 60, 120, 500, 160};
    const int L = CentredLeft(frame.right, widths);
    const int wc = metrics.CharAdvance(text);
    const int room = s.docText + 4 * s.tableHeader + s.docHeader + 10;
    for (int material : materials) {
        CReportTable t;
        t.widths = widths;
        t.left = L;
        t.header = ReportText(RawStr(StrId::EdgeSpecHeader), s);
        t.headerHeight = 30;
        t.rowHeight = text;
        // Counts part lines, not pieces, and starts again at 1 for each material.
        int number = 0;
        for (const CPrintLine& pl : lines) {
            const COrder& o = pl.line;
            if (o.m_nMaterial != material) continue;
            CReportRow row{{0, std::to_string(++number), KTextAlignX::Right, 20},
                           {1, o.m_szNumber, KTextAlignX::Right, 20}};
            // Shares column 1 with the number, which stands at the right while this text starts at
            // the left and is shortened to fit beside it. The 500 is that column's width and must
            // follow it.
            if (!o.IsLoose())
                row.push_back({1, ShortenBeside(o.m_szManufactured, o.m_szNumber, wc, 500), KTextAlignX::Left, 10});
            row.push_back({2, LengthText(o.m_fLength, UnitKind::Size, s.units), KTextAlignX::Right, 20});
            row.push_back({3, EdgeMark(o.m_abEdge[0] != 0, o.m_abEdge[1] != 0), KTextAlignX::Centre, 0});
            row.push_back({4, LengthText(o.m_fWidth, UnitKind::Size, s.units), KTextAlignX::Right, 20});
            row.push_back({5, EdgeMark(o.m_abEdge[2] != 0, o.m_abEdge[3] != 0), KTextAlignX::Centre, 0});
            row.push_back({6, std::to_string(pl.quantity), KTextAlignX::Right, 20});
            int sub = 0;
            for (const auto& [edge, length] : EdgingOfLine(o)) {
                // EdgingOfLine covers one part, so the quantity comes in here, before the change
                // from size to cut units: 2000 for each of 5 parts makes 10000.
                const float need = ConvertUnit(length * static_cast<float>(pl.quantity), s.units.system,
                                               s.units.system, s.units.sizeUnit, s.units.cutUnit, 1);
                // Name and length share a sub-line, and a second edging goes one lower within the
                // same row.
                row.push_back({7, source.edgingName ? source.edgingName(edge) : std::string(), KTextAlignX::Left,
                               20, sub});
                row.push_back({8, LengthText(need, UnitKind::Cut, s.units), KTextAlignX::Right, 20, sub});
                ++sub;
            }
            t.rows.push_back(std::move(row));
        }
        const std::string heading =
            LoadStr(StrId::MaterialLabel) + " " + (source.store ? source.store->GetMaterialName(material) : "");
        // The callback draws the heading at the height it is given and returns the y below it,
        // leaving room for the table under its material.
        y = PrintReportTable(pages, y, t, room, 4 * pages.Canvas().LineHeight(text), [&](int at) {
            pages.Text(s.docHeader, heading, L, at, KTextAlignX::Left);
            return at - pages.LineHeight();
        });
        y -= 50;
    }
    return pages.Finish();
}
