/*
 * Estimates by area which sheet size to buy for an order. InitSizes and Add fill m_sizes,
 * MeasureParts reduces the order to a total area and a largest side, and Calculate runs
 * CoveringSheets on each ticked size that is long enough, leaving a sentence in m_strResult. Units
 * come from the global pDB and affect only the texts, not the arithmetic.
 */
#include "CAnalysisModel.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>

#include "ArticleName.h"
#include "CDataBase.h"
#include "KCaptionMessage.h"
#include "KPlatform.h"
#include "LineQuantity.h"
#include "UnitSettings.h"
#include "korvbzf.h"

namespace {

std::string Unit() { return GetUnitStr(pDB->m_nUnits, pDB->m_nUnitSize, kDataSize); }

// Written as two positive comparisons, so a value that is not a number fails them and is refused.
bool InRange(float value) { return value >= 0.001f && value <= CAnalysisModel::kMaxSize; }

}  // namespace

void CAnalysisModel::InitSizes(const std::vector<CSheet>& stock)
{
    m_sizes.clear();
    for (const CSheet& sheet : stock) {
        bool listed = false;
        // Compares with the sizes kept so far, exactly and without swapping the sides; the first
        // sheet of each size is the one kept.
        for (const CSheet& size : m_sizes)
            listed = listed || (size.m_fLength == sheet.m_fLength && size.m_fWidth == sheet.m_fWidth);
        if (!listed) m_sizes.push_back(sheet);
    }
}

bool CAnalysisModel::Add()
{
    if (m_fLength == 0 || m_fWidth == 0) return false;
    // A size that is not positive would never cover the parts.
    if (!InRange(m_fLength)) {
        KMessageBoxCaption(kMsgLengthRange, kCaption, MsgIcon::Exclamation);
        return false;
    }
    if (!InRange(m_fWidth)) {
        KMessageBoxCaption(kMsgWidthRange, kCaption, MsgIcon::Exclamation);
        return false;
    }
    CSheet size;
    size.m_fLength = m_fLength;
    size.m_fWidth = m_fWidth;
    m_sizes.push_back(size);
    return true;
}

std::string CAnalysisModel::EntryText(size_t k) const
{
    if (k >= m_sizes.size()) return {};
    const KUnitSettings units = UnitSettings(*pDB);
    return "   " + LengthText(m_sizes[k].m_fLength, UnitKind::Size, units) + " x " +
           LengthText(m_sizes[k].m_fWidth, UnitKind::Size, units) + " " + Unit();
}

CAnalysisModel::Parts CAnalysisModel::MeasureParts(const std::vector<COrder>& lines,
                                                   const std::vector<CManufactured>& articles, int multiplicity)
{
    Parts parts;
    double area = 0;
    for (const COrder& line : lines) {
        area += static_cast<double>(line.m_fLength) * line.m_fWidth *
                static_cast<double>(LineQuantity(line, articles, multiplicity));
        parts.largest = std::fmax(parts.largest, std::fmax(line.m_fLength, line.m_fWidth));
    }
    // Summed in double and capped before the conversion, so that a huge order gives the largest
    // float instead of infinity, which CoveringSheets would refuse.
    parts.area = static_cast<float>(std::min<double>(area, FLT_MAX));
    return parts;
}

long long CAnalysisModel::CoveringSheets(float sheet, float area, float* coverage)
{
    long long n = 1;
    float c = sheet / area;
    if (!(sheet > 0) || !std::isfinite(area)) return -1;
    // One sheet is enough when its full area covers the parts: sheet 5 and area 4.8 give 1 sheet
    // and coverage 1.04. Otherwise the 92 % yield applies from the second sheet on.
    if (c < 1.0f) {
        // Start close below the answer: counting up from 2 takes as many
        // steps as sheets, which for a small sheet and a large order is long.
        const double estimate = std::floor(static_cast<double>(area) / (0.92 * static_cast<double>(sheet)));
        // The negated comparison also catches an infinite quotient, before the cast to an integer
        // could overflow.
        if (!(estimate < kMaxCoveringSheets)) return -1;
        // Starts two below the estimate, so that rounding cannot skip the smallest sufficient
        // count. For sheet 5 and area 50 the estimate is 10 and n starts at 8; 9 and 10 cover
        // 0.828 and 0.92, and 11 ends the loop with 1.012.
        n = estimate > 3 ? static_cast<long long>(estimate) - 2 : 1;
        do {
            // Past 2^24 sheets a step of one no longer changes the float
            // count: go on to the next count that does.
            const float before = static_cast<float>(n);
            ++n;
            if (static_cast<float>(n) == before)
                n = static_cast<long long>(std::nextafter(before, std::numeric_limits<float>::infinity()));
            c = 0.92f * static_cast<float>(n) * sheet / area;
        } while (c < 1.0f);
    }
    if (coverage) *coverage = c;
    return n;
}

bool CAnalysisModel::Calculate(const std::vector<int>& ticked, const Parts& parts, float topTrim)
{
    std::vector<const CSheet*> sizes;
    // Indexes outside the list are dropped, so a selection made up only of such indexes gets the
    // same message as an empty one. The pointers hold because m_sizes does not change during the
    // call.
    for (int k : ticked)
        if (k >= 0 && k < static_cast<int>(m_sizes.size())) sizes.push_back(&m_sizes[static_cast<size_t>(k)]);
    if (sizes.empty()) {
        KMessageBoxCaption(kMsgNoneTicked, kCaption, MsgIcon::Information, MsgButtons::Ok, kHelpAnalysis);
        return false;
    }
    // No parts, no area to cover: the covering count would be meaningless.
    if (!(parts.area > 0)) {
        m_strResult = LoadStr(kMsgNothingToBuy);
        return true;
    }
    // The largest side of any part must fit along the sheet length with the trim taken off twice:
    // trim 10 and a largest side of 2000 need a length of 2020.
    const float needed = 2 * topTrim + parts.largest;
    const CSheet* best = nullptr;
    long long bestCount = 0;
    float bestCoverage = FLT_MAX;
    bool tooMany = false;
    for (const CSheet* size : sizes) {
        if (!(needed <= size->m_fLength)) continue;
        // A size without area can never cover the parts.
        if (!(size->m_fLength > 0 && size->m_fWidth > 0)) continue;
        float coverage = 0;
        const long long n = CoveringSheets(size->m_fLength * size->m_fWidth, parts.area, &coverage);
        if (n < 0) {
            tooMany = true;
            continue;
        }
        // The smallest coverage means the least surplus area, not the fewest sheets. For area 50,
        // eleven sheets of 5 (1.012) win over two sheets of 30 (1.104). On a tie the earlier size
        // stays.
        if (coverage < bestCoverage) {
            best = size;
            bestCount = n;
            bestCoverage = coverage;
        }
    }
    const KUnitSettings units = UnitSettings(*pDB);
    if (best) {
        char count[32];
        // The text names one sheet more than the covering count, so a count of 11 is shown as 12.
        std::snprintf(count, sizeof count, " %lld ", bestCount + 1);
        m_strResult = LoadStr(kMsgRecommend) + count + LoadStr(kMsgDimensions) +
                      LengthText(best->m_fLength, UnitKind::Size, units) + " x " +
                      LengthText(best->m_fWidth, UnitKind::Size, units) + " " + Unit();
    } else if (tooMany) {
        m_strResult = LoadStr(kMsgTooMany);
    } else {
        m_strResult = LoadStr(kMsgTooShort) + LengthText(needed, UnitKind::Size, units) + " " + Unit() + ".";
    }
    return true;
}
