// Engine state: loading of parts, smallest part sizes and the option tests
// that every strategy shares.
#include "CNestingEngine.h"
#include "CNestingEngineParts.h"

#include <cmath>
#include <utility>

CNestingEngine::CNestingEngine() : CNestingEngine(CNestSettings{}) {}

CNestingEngine::CNestingEngine(const CNestSettings& settings)
{
    SetSettings(settings);
}

CNestingEngine::~CNestingEngine() = default;

float CNestingEngine::ToleranceFor(int units, int unitSize)
{
    if (units == 1) return unitSize == 1 ? 0.0033f : 0.039f;
    return unitSize == 1 ? 0.1f : 1.0f;
}

void CNestingEngine::SetSettings(const CNestSettings& settings)
{
    m_settings = settings;
    ++m_nSettingsGen;
    ++m_nFitGen;  // the kerf counts in every fit
    ForgetDeadAreas();  // the kerf counts in every fit
    m_fTolerance = ToleranceFor(settings.nUnits, settings.nUnitSize);
}

void CNestingEngine::SetAreas(std::vector<CStockItem> areas)
{
    m_areas = std::move(areas);
    m_nAreas = static_cast<int>(m_areas.size());
    ForgetMerges();
    ForgetDeadAreas();
    BuildAreaRuns();
    AreasSeen();
}

void CNestingEngine::Reset()
{
    m_parts.clear();
    m_areas.clear();
    m_nParts = 0;
    m_nAreas = 0;
    m_nPlans = 0;
    m_nSheetsOpened = 0;
    m_nCommits = 0;
    DropViews();
}

void CNestingEngine::AddOrderLine(int line, COrder copy)
{
    float length = copy.m_fLength;
    float width = copy.m_fWidth;
    int rotate = 0;
    if (copy.m_byFibre == 1) {
        std::swap(length, width);  // widthwise fibre: the part lies across the sheet
    } else if (copy.m_byFibre == 2 || copy.m_byFibre == 3) {
        rotate = 1;
    }
    DropViews();
    for (int i = 0; i < copy.m_nAmRemain; ++i) {
        CDtl d;
        d.InitMember(line, length, width, rotate, 1);
        m_parts.push_back(d);
        ++m_nParts;
    }
}

void CNestingEngine::CalcMinPartSize()
{
    const PartViews& v = Views();
    if (v.order.usable) {
        MinSizesFromOrders(v);
        return;
    }
    m_fMinLength = 12000.0f;
    m_fMinWidth = 12000.0f;
    bool first = true;
    for (const CDtl& p : m_parts) {
        if (!p.m_bFree) continue;
        if (first) {
            m_fMinLength = p.m_fLength;
            m_fMinLengthWidth = p.m_fWidth;
            m_bMinLengthRotated = false;
            m_fMinWidth = p.m_fWidth;
            m_fMinWidthLength = p.m_fLength;
            first = false;
        }
        if (p.m_fLength < m_fMinLength) {
            m_fMinLength = p.m_fLength;
            m_fMinLengthWidth = p.m_fWidth;
            m_bMinLengthRotated = false;
        }
        if (p.m_fWidth < m_fMinWidth) {
            m_fMinWidth = p.m_fWidth;
            m_fMinWidthLength = p.m_fLength;
        }
        if (p.m_bRotate) {
            if (p.m_fWidth < m_fMinLength) {
                m_fMinLength = p.m_fWidth;
                m_fMinLengthWidth = p.m_fLength;
                m_bMinLengthRotated = true;
            }
            if (p.m_fLength < m_fMinWidth) {
                m_fMinWidth = p.m_fLength;
                m_fMinWidthLength = p.m_fWidth;
            }
        }
    }
}

// The scan above in index order keeps the first part (and of one part its
// length before its turned width) that reaches the smallest value; the
// fronts of the size orders give that same part.
void CNestingEngine::MinSizesFromOrders(const PartViews& v)
{
    const SizeOrder& o = v.order;
    if (o.len.Empty()) {
        m_fMinLength = 12000.0f;
        m_fMinWidth = 12000.0f;
        return;
    }
    const PartCache& c = v.cache;
    // Of a part as it lies (size a) and a turnable part turned (size b): the
    // smaller value, then the lower index, then the part as it lies.
    auto pick = [&](int a, float av, int b, float bv) {
        if (b < 0) return false;
        return bv < av || (bv == av && b < a);
    };
    const int l = o.len.Front();
    const int lt = o.widTurnable.Empty() ? -1 : o.widTurnable.Front();
    if (pick(l, c.len[l], lt, lt < 0 ? 0 : c.wid[lt])) {
        m_fMinLength = c.wid[lt];
        m_fMinLengthWidth = c.len[lt];
        m_bMinLengthRotated = true;
    } else {
        m_fMinLength = c.len[l];
        m_fMinLengthWidth = c.wid[l];
        m_bMinLengthRotated = false;
    }
    const int w = o.wid.Front();
    const int wt = o.lenTurnable.Empty() ? -1 : o.lenTurnable.Front();
    if (pick(w, c.wid[w], wt, wt < 0 ? 0 : c.len[wt])) {
        m_fMinWidth = c.len[wt];
        m_fMinWidthLength = c.wid[wt];
    } else {
        m_fMinWidth = c.wid[w];
        m_fMinWidthLength = c.len[w];
    }
}

bool CNestingEngine::AnyPartFits(int area) const
{
    if (area < 0 || area >= static_cast<int>(m_areas.size())) return false;
    const CStockItem& a = m_areas[static_cast<size_t>(area)];
    return PartFits(a.m_fLength, a.m_fWidth);
}

bool CNestingEngine::PartFits(float length, float width) const
{
    const float k = m_settings.fWidCut;
    for (const CDtl& p : m_parts) {
        if (!p.m_bFree) continue;
        if (p.m_fLength + k <= length && p.m_fWidth + k <= width) return true;
        if (p.m_bRotate && p.m_fLength + k <= width && p.m_fWidth + k <= length) return true;
    }
    return false;
}

bool CNestingEngine::CheckSizeDifference(float a, float b) const
{
    const float d = std::fabs(b - a);
    return !(d >= 1.0f && m_settings.bDifMin && d < m_settings.fDifMin);
}

bool CNestingEngine::CheckCutLength(float a, float b) const
{
    return a + b + m_settings.fWidCut <= m_settings.fCutMax;
}

int CNestingEngine::GetAreaPlan(int* area) const
{
    // A stale index gets "not fresh" so that no stock is booked for it.
    if (!area || *area < 0 || *area >= static_cast<int>(m_areas.size())) return 0;
    const CStockItem& a = m_areas[static_cast<size_t>(*area)];
    *area = a.m_nIndex;
    return a.m_nPlan;
}

bool CNestingEngine::AtSheetEdgeX(const CStockItem& a) const
{
    return a.m_fX == NestEdgeOffset(m_settings.fDistBorderLeft, m_settings.fWidCut);
}

bool CNestingEngine::AtSheetEdgeY(const CStockItem& a) const
{
    return a.m_fY == NestEdgeOffset(m_settings.fDistBorderBottom, m_settings.fWidCut);
}
