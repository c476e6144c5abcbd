#pragma once
// "Analysis" without its window: the sheet sizes offered (every distinct
// size of the stock, in stock order, plus sizes the user adds) and the
// estimate, by area only, of which ticked size to buy for the current order
// and how many sheets. Nothing is nested and nothing is stored.
#include <string>
#include <vector>

#include "Records.h"
#include "RcrStringIds.h"

class CAnalysisModel {
public:
    static constexpr int kCaption = StrId::AnalysisModelCaption;        // "Analysis"
    static constexpr int kMsgNoneTicked = StrId::MsgNoneTicked;
    static constexpr int kMsgRecommend = StrId::MsgRecommend;
    static constexpr int kMsgDimensions = StrId::MsgDimensions;
    static constexpr int kMsgTooShort = StrId::MsgTooShort;
    static constexpr int kMsgLengthRange = StrId::MsgBadLength;
    static constexpr int kMsgWidthRange = StrId::MsgBadWidth;
    static constexpr int kMsgNothingToBuy = StrId::MsgNothingToBuy;
    static constexpr int kMsgTooMany = StrId::MsgAnalysisTooMany;
    // More sheets than any workshop buys: the count is refused, not given.
    static constexpr double kMaxCoveringSheets = 1e15;
    static constexpr float kMaxSize = 12000.0f;
    static constexpr int kHelpAnalysis = 0x20000 + 101;  // the dialog's help topic

    std::vector<CSheet> m_sizes;  // only length and width count
    float m_fLength = 0;
    float m_fWidth = 0;
    std::string m_strResult;

    // The distinct sizes of the stock; a x b and b x a are different sizes.
    void InitSizes(const std::vector<CSheet>& stock);
    // Adds m_fLength x m_fWidth (also when it is listed already). Nothing
    // happens when either is 0; a size outside 0.001..12000 is refused with
    // the range message. True when a size was added.
    bool Add();
    // The entry of size k in the list.
    std::string EntryText(size_t k) const;

    // The order's parts area and largest side.
    struct Parts {
        float area = 0;
        float largest = 0;
    };
    static Parts MeasureParts(const std::vector<COrder>& lines, const std::vector<CManufactured>& articles,
                              int multiplicity);
    // Sheets to cover `area` with sheets of `sheet` area: one sheet counts
    // whole, two or more at 92 %. *coverage gets the share covered. -1 when
    // no count can be given (more than kMaxCoveringSheets, or no area).
    static long long CoveringSheets(float sheet, float area, float* coverage);

    // Calculate on the ticked entries (indexes into m_sizes, list order):
    // false with message 294 when none is ticked; otherwise m_strResult is
    // the recommendation.
    bool Calculate(const std::vector<int>& ticked, const Parts& parts, float topTrim);
};
