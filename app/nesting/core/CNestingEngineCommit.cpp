// Commits: the proposed strips get their positions and plan number, and the
// used free area is replaced by the rectangles that remain of it.
#include <algorithm>

#include "CNestingEngine.h"

// Each commit runs in three steps: BeginCommit numbers it and hands out a copy of the area, one of
// the Place methods positions the parts and collects the leftover rectangles in m_remainders, and
// EndCommit swaps the area for them. The Place methods work from the copy, which is taken after
// the plan number is set, so parts and remainders inherit that number. PlaceStrips and
// PlaceStripsEx are the two ways in and differ in how they divide the leftover space. Under
// bCutMax, commit 0 marks a piece as still uncut, and its remainders get their commit and cut
// length by other rules than those of a cut piece.
int CNestingEngine::BeginCommit(int area, CStockItem* A)
{
    const int n = ++m_nCommits;
    CStockItem& a = m_areas[static_cast<size_t>(area)];
    // Plan -1 means a fresh item. A remainder already carries its plan number, so cutting it
    // further opens neither a plan nor a sheet.
    if (a.m_nPlan == -1) {
        a.m_nPlan = ++m_nPlans;
        if (a.m_nRest == 0) ++m_nSheetsOpened;
    }
    *A = a;
    return n;
}

void CNestingEngine::EndCommit(int area, std::vector<CStockItem>& remainders)
{
    // The runs and kept tables describe the list only while its storage and size are those last
    // recorded, so this is tested before the list changes.
    const bool seen = m_areasSeen.first == m_areas.data() && m_areasSeen.second == m_areas.size();
    // Must come before the slot is refilled below: a fresh twin copied into it has plan -1, and
    // PlanChanged ignores negative plans.
    PlanChanged(m_areas[static_cast<size_t>(area)].m_nPlan);
    size_t gone = static_cast<size_t>(area);
    if (seen) {
        // The items of a run of equal fresh items are alike: the list is the
        // same whichever of them leaves, and the last one moves the fewest.
        const auto run = std::upper_bound(m_areaRuns.begin(), m_areaRuns.end(), area,
                                          [](int i, const std::pair<int, int>& r) { return i < r.first; });
        if (run != m_areaRuns.begin() && area < std::prev(run)->second) {
            // With a run [2, 6) and area 3, item 5 is copied into slot 3 and slot 5 leaves
            // instead. The copy also puts a fresh item back where BeginCommit had written a plan
            // number.
            const size_t last = static_cast<size_t>(std::prev(run)->second) - 1;
            if (last != gone) {
                m_areas[gone] = m_areas[last];  // as it was before the commit
                gone = last;
            }
        }
    }
    // The later areas move down one and the remainders follow, in one pass.
    if (remainders.empty()) {
        m_areas.erase(m_areas.begin() + static_cast<long>(gone));
    } else {
        // The freed last slot takes the first remainder, so only the others are inserted: a, b, c,
        // d with b gone and remainders r, s becomes a, c, d, r, s.
        std::move(m_areas.begin() + static_cast<long>(gone) + 1, m_areas.end(),
                  m_areas.begin() + static_cast<long>(gone));
        m_areas.back() = remainders.front();
        m_areas.insert(m_areas.end(), remainders.begin() + 1, remainders.end());
    }
    m_nAreas = static_cast<int>(m_areas.size());
    if (seen) {
        // The order matters: erasing shifts the kept indices down, the remainders are then entered
        // at their final indices, and the new storage and size are recorded last.
        AreaErased(gone);
        AreasAppended(m_areas.size() - remainders.size());
        AreasSeen();
    } else {
        ForgetDeadAreas();
    }
}

void CNestingEngine::PositionPart(int part, const CStockItem& A, float x, float y)
{
    CDtl& p = m_parts[static_cast<size_t>(part)];
    // PartPlaced needs the state from before the fields are overwritten.
    const CDtl before = p;
    p.m_fX = x;
    p.m_fY = y;
    p.m_nCart = A.m_nPlan;
    p.m_nStock = A.m_nIndex;
    p.m_bFree = 0;
    p.m_bWaste = A.m_nRest;
    PartPlaced(part, before);
}

void CNestingEngine::AddRemainder(std::vector<CStockItem>* out, const CStockItem& A, float x,
                                  float y, float length, float width, int commit,
                                  float cutLength) const
{
    // A rectangle without extent holds nothing and would only disturb the
    // merges (a zero-width neighbour shrinks the area it joins to nothing).
    if (!(length > 0) || !(width > 0)) return;
    // The plan number must be passed on, since merging pairs only areas of the same numbered plan.
    out->push_back(CStockItem(length, width, x, y, A.m_nIndex, A.m_nPlan, A.m_nRest, commit,
                              m_settings.bCutMax ? cutLength : 0));
}

void CNestingEngine::PlaceStrips(int area)
{
    // An index out of range or an empty proposal returns before BeginCommit, so no commit or plan
    // number is used up.
    if (area < 0 || area >= static_cast<int>(m_areas.size()) || m_layouts.empty()) return;
    CStockItem A;
    const int n = BeginCommit(area, &A);
    std::vector<CStockItem>& out = m_remainders;
    out.clear();
    // The first layout's orientation decides for the whole proposal.
    if (m_layouts[0].m_nOrientation == 2)
        PlaceColumns(A, n, &out);
    else
        PlaceRows(A, n, &out);
    EndCommit(area, out);
}

// Leaves a staircase: each strip's right remainder reaches from its own end to the previous
// strip's end and up to the top of the area. In a 100 x 60 area, strips of run 80, width 20 and
// run 50, width 30 leave 20 x 60 at (80, 0), 30 x 40 at (50, 20) and, if wide enough, 50 x 10 at
// (0, 50).
void CNestingEngine::PlaceRows(const CStockItem& A, int n, std::vector<CStockItem>* out)
{
    const float k = m_settings.fWidCut;
    const bool cutMax = m_settings.bCutMax;
    const bool uncut = A.m_nCommit == 0;
    float g = 0, P = A.m_fLength, e = 0, e0 = 0, c = 0;
    const size_t count = m_layouts.size();
    for (size_t j = 0; j < count; ++j) {
        const CNestLayout& s = m_layouts[j];
        e = 0;
        for (int t = 0; t < s.m_nParts; ++t) {
            const int id = s.m_parts[static_cast<size_t>(t)].m_nId;
            // Half a kerf goes on each side of a part: with k = 4 and a length of 100, the parts
            // start at 2 and 106, which leaves 4 between them.
            PositionPart(id, A, A.m_fX + e + k / 2, A.m_fY + g + k / 2);
            e += m_parts[static_cast<size_t>(id)].m_fLength + k;
        }
        int cm = n;
        float cl = 0;
        const float own = P - e;
        if (cutMax && !uncut) {
            cm = A.m_nCommit;
            cl = A.m_fCutLength;
        } else if (cutMax) {
            // On an uncut piece, the first strip's remainders stay uncut (commit 0) with the
            // length beyond the strip. Later strips belong to this commit and carry the largest of
            // that length and the later runs so far.
            if (j == 0) {
                cm = 0;
                c = own;
                e0 = e;
            } else {
                c = std::max(c, e);
            }
            cl = c;
        }
        AddRemainder(out, A, A.m_fX + e, A.m_fY + g, own, A.m_fWidth - g, cm, cl);
        if (s.m_fWidth - s.m_fThickness > m_fMinWidth)
            AddRemainder(out, A, A.m_fX, A.m_fY + g + s.m_fThickness, e,
                         s.m_fWidth - s.m_fThickness, cm, cl);
        // The next strip's right remainder ends here, because the space beyond already belongs to
        // this strip's remainder.
        P = e;
        g += s.m_fWidth;
    }
    int cm = n;
    float cl = 0;
    if (cutMax && !uncut) {
        cm = A.m_nCommit;
        cl = A.m_fCutLength;
    } else if (cutMax) {
        // In the example above c is max(20, 50) = 50; a single strip uses its own run, 80.
        cl = count >= 2 ? c : e0;
    }
    if (A.m_fWidth - g > m_fMinWidth + k)
        AddRemainder(out, A, A.m_fX, A.m_fY + g, e, A.m_fWidth - g, cm, cl);
}

// Each column keeps the space above its parts and the space beside m_fThickness up to the height
// of its stack. What lies right of the last column stays one rectangle of full width.
void CNestingEngine::PlaceColumns(const CStockItem& A, int n, std::vector<CStockItem>* out)
{
    const float k = m_settings.fWidCut;
    const bool cutMax = m_settings.bCutMax;
    const bool uncut = A.m_nCommit == 0;
    float e = 0;
    for (const CNestLayout& s : m_layouts) {
        float g = 0;
        for (int t = 0; t < s.m_nParts; ++t) {
            const int id = s.m_parts[static_cast<size_t>(t)].m_nId;
            PositionPart(id, A, A.m_fX + e + k / 2, A.m_fY + g + k / 2);
            g += m_parts[static_cast<size_t>(id)].m_fWidth + k;
        }
        int cm = n;
        float cl = 0;
        if (cutMax) {
            cm = uncut ? n : A.m_nCommit;
            cl = uncut ? s.m_fLength : A.m_fCutLength;
        }
        if (A.m_fWidth - g > m_fMinWidth + k)
            AddRemainder(out, A, A.m_fX + e, A.m_fY + g, s.m_fLength, A.m_fWidth - g, cm, cl);
        if (s.m_fLength - s.m_fThickness > m_fMinWidth)
            AddRemainder(out, A, A.m_fX + e + s.m_fThickness, A.m_fY,
                         s.m_fLength - s.m_fThickness, g, cm, cl);
        e += s.m_fLength;
    }
    const float own = A.m_fLength - e;
    int cm = n;
    float cl = 0;
    if (cutMax) {
        // The part right of the columns of an uncut piece stays uncut, so a later commit can still
        // treat it as such.
        cm = uncut ? 0 : A.m_nCommit;
        cl = own;
    }
    AddRemainder(out, A, A.m_fX + e, A.m_fY, own, A.m_fWidth, cm, cl);
}

void CNestingEngine::PlaceStripsEx(int area)
{
    if (area < 0 || area >= static_cast<int>(m_areas.size()) || m_layouts.empty()) return;
    const bool columns = m_layouts[0].m_nOrientation == 2;
    // Laying columns in one row is meant for one-part columns; a longer column
    // is placed as a column so no part leaves its area.
    if (columns) {
        // This has to be settled before BeginCommit, because PlaceStrips begins a commit of its
        // own.
        for (const CNestLayout& s : m_layouts) {
            if (s.m_nParts > 1) {
                PlaceStrips(area);
                return;
            }
        }
    }
    CStockItem A;
    const int n = BeginCommit(area, &A);
    const float k = m_settings.fWidCut;
    std::vector<CStockItem>& out = m_remainders;
    out.clear();
    // The pre-cut keeps what the strips need: their longest run for rows,
    // the whole row of parts for columns (the first strip for the
    // strategies' own proposals, which are sorted longest first).
    float need = m_layouts[0].m_fLength;
    if (columns) {
        float row = 0;
        for (const CNestLayout& s : m_layouts)
            for (int t = 0; t < s.m_nParts; ++t)
                row += m_parts[static_cast<size_t>(s.m_parts[static_cast<size_t>(t)].m_nId)]
                           .m_fLength + k;
        need = std::max(need, row);
    } else {
        for (const CNestLayout& s : m_layouts) need = std::max(need, s.m_fLength);
    }
    float Lp = A.m_fLength;
    // Only an uncut piece longer than fCutMax is shortened. With fCutMax 2500, length 3000 and
    // need 1800, Lp becomes 1800 and an uncut piece of 1200 is split off at x + 1800. A rest
    // shorter than m_fMinWidth + k is not listed as a free area.
    if (m_settings.bCutMax && A.m_nCommit == 0 && A.m_fLength > m_settings.fCutMax) {
        Lp = need;
        if (A.m_fLength - Lp >= m_fMinWidth + k)
            AddRemainder(&out, A, A.m_fX + Lp, A.m_fY, A.m_fLength - Lp, A.m_fWidth, 0,
                         A.m_fLength - Lp);
    }
    if (columns)
        PlaceColumnsEx(A, n, Lp, &out);
    else
        PlaceRowsEx(A, n, Lp, &out);
    EndCommit(area, out);
}

// Unlike PlaceRows, each right remainder is only as wide as its strip and the top one spans all of
// Lp. With Lp 100 and width 60, the same two strips leave 20 x 20, 50 x 30 and 100 x 10.
void CNestingEngine::PlaceRowsEx(const CStockItem& A, int n, float Lp,
                                 std::vector<CStockItem>* out)
{
    const float k = m_settings.fWidCut;
    const bool cutMax = m_settings.bCutMax;
    int cm = 0;
    float cl = 0;
    if (cutMax) {
        cm = A.m_nCommit == 0 ? n : A.m_nCommit;
        cl = A.m_nCommit == 0 ? Lp : A.m_fCutLength;
    }
    float g = 0;
    for (const CNestLayout& s : m_layouts) {
        float e = 0;
        for (int t = 0; t < s.m_nParts; ++t) {
            const int id = s.m_parts[static_cast<size_t>(t)].m_nId;
            PositionPart(id, A, A.m_fX + e + k / 2, A.m_fY + g + k / 2);
            e += m_parts[static_cast<size_t>(id)].m_fLength + k;
        }
        AddRemainder(out, A, A.m_fX + e, A.m_fY + g, Lp - e, s.m_fWidth, cm, cl);
        if (s.m_fWidth - s.m_fThickness > m_fMinWidth)
            AddRemainder(out, A, A.m_fX, A.m_fY + g + s.m_fThickness, e,
                         s.m_fWidth - s.m_fThickness, cm, cl);
        g += s.m_fWidth;
    }
    if (A.m_fWidth - g >= m_fMinWidth + k)
        AddRemainder(out, A, A.m_fX, A.m_fY + g, Lp, A.m_fWidth - g, 0, cl);
}

// Lays all parts side by side in a single row from the lower edge; PlaceStripsEx lets through only
// columns of at most one part. The row is as high as the widest column, and space above lower
// parts within it is not kept as a remainder.
void CNestingEngine::PlaceColumnsEx(const CStockItem& A, int n, float Lp,
                                    std::vector<CStockItem>* out)
{
    const float k = m_settings.fWidCut;
    float e = 0, h = 0;
    for (const CNestLayout& s : m_layouts) {
        for (int t = 0; t < s.m_nParts; ++t) {
            const int id = s.m_parts[static_cast<size_t>(t)].m_nId;
            PositionPart(id, A, A.m_fX + e + k / 2, A.m_fY + k / 2);
            e += m_parts[static_cast<size_t>(id)].m_fLength + k;
        }
        h = std::max(h, s.m_fWidth);
    }
    // With Lp 100, parts taking 30 and 40 including kerf, and h = 25, this is 30 x 25 at x + 70; a
    // row that fills Lp leaves nothing, as AddRemainder drops it.
    AddRemainder(out, A, A.m_fX + e, A.m_fY, Lp - e, h, n, Lp - e);
    int cm = 0;
    float cl = 0;
    if (m_settings.bCutMax) {
        cm = A.m_nCommit == 0 ? n : A.m_nCommit;
        cl = A.m_nCommit == 0 ? Lp : A.m_fCutLength;
    }
    // The remainder above the row spans all of Lp, so it also covers the end beyond the last part.
    if (A.m_fWidth - h >= m_fMinWidth + k)
        AddRemainder(out, A, A.m_fX, A.m_fY + h, Lp, A.m_fWidth - h, cm, cl);
}
