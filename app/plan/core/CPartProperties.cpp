#include "CPartProperties.h"
#include "CPlanGeometry.h"
#include "RcrStringIds.h"

#include <algorithm>
#include <cstdlib>

#include "CPlanEdit.h"
#include "CVornakDocData.h"
#include "KCaptionMessage.h"
#include "NumberText.h"

namespace {
constexpr float kMaxSize = 12000;

// The shown text when it is unchanged gives the stored value back.
bool ReadSize(const std::string& text, const std::string& shown, float stored, float& value)
{
    if (text == shown) {
        value = stored;
        return true;
    }
    const char* begin = text.c_str();
    char* end = nullptr;
    const float v = std::strtof(begin, &end);
    if (end == begin) return false;
    while (*end == ' ') ++end;
    if (*end != '\0' || !(v > 0) || v > kMaxSize) return false;
    value = v;
    return true;
}

int PartCount(const CCart& p) { return std::clamp(p.m_nAmDtl, 0, CCart::kMaxDtl); }

std::vector<CVornakDocData*> SplitPart(const CPartPropertiesModel& result, int part, const CPlanWindowParts& window,
                                       const std::vector<CPlanWindowParts>& others, IPartClipOrder& order,
                                       const NewPartLineAsker& ask, float placedLength, float placedWidth)
{
    std::vector<CVornakDocData*> changed;
    std::vector<COrder>& lines = order.Lines();
    std::vector<CCart>& plans = order.Plans();
    const int c = result.m_nLine;
    const int planIndex = window.doc->m_nPlan;
    // One part of the quantity moves, so a line of quantity 1 has nothing
    // to split off; a new line's index must fit the clipboard's entries.
    if (!ask || lines[static_cast<size_t>(c)].m_nAmount <= 1 || lines.size() >= 0xFFFF || planIndex < 0 ||
        planIndex >= static_cast<int>(plans.size()) || part >= PartCount(plans[static_cast<size_t>(planIndex)]))
        return changed;
    const int oa = order.OrderMultiplicity() * order.ArticleQuantity(lines[static_cast<size_t>(c)].m_szManufactured);

    COrder fresh = lines[static_cast<size_t>(c)];
    fresh.m_fLength = result.m_fLength;
    fresh.m_fWidth = result.m_fWidth;
    fresh.m_byFibre = static_cast<uint8_t>(result.m_nFibre);
    fresh.m_nAmount = 1;
    fresh.m_nAmAll = oa;
    fresh.m_nAmRemain = 0;
    fresh.m_bNest = 0;
    std::optional<COrder> numbered = ask(fresh);
    if (!numbered) return changed;
    COrder& old = lines[static_cast<size_t>(c)];

    // The copies that change: the selected part first, then others of line c
    // in this plan, then in the other plans. Marked here, not in the plans.
    std::vector<std::vector<bool>> marked(plans.size());
    for (size_t p = 0; p < plans.size(); ++p) marked[p].assign(static_cast<size_t>(PartCount(plans[p])), false);
    int moved = 0;
    auto take = [&](size_t p, int i) {
        CDtl& d = plans[p].m_dtl[static_cast<size_t>(i)];
        // A part stands for as many copies as its plan cuts sheets.
        const int copies = std::max(1, static_cast<int>(plans[p].m_nAmount));
        if (moved + copies > oa || marked[p][static_cast<size_t>(i)] || d.m_nId != c) return;
        marked[p][static_cast<size_t>(i)] = true;
        d.m_fLength = placedLength;
        d.m_fWidth = placedWidth;
        d.m_nId = static_cast<int32_t>(lines.size());
        moved += copies;
    };
    const size_t here = static_cast<size_t>(planIndex);
    take(here, part);
    for (int i = 0; i < PartCount(plans[here]); ++i) take(here, i);
    for (size_t p = 0; p < plans.size(); ++p)
        if (p != here)
            for (int i = 0; i < PartCount(plans[p]); ++i) take(p, i);

    // The copies of the new line that found no place remain to be placed;
    // clipboard copies of line c beyond what it still lacks leave it.
    const int remain = oa - moved;
    numbered->m_nAmRemain = remain;
    old.m_nAmount = static_cast<int16_t>(old.m_nAmount - 1);
    old.m_nAmAll -= oa;
    old.m_nAmRemain = std::max(0, old.m_nAmRemain - remain);
    const int n = static_cast<int>(lines.size());
    lines.push_back(*numbered);
    DropStaleClipEntries(order.Clip(), lines);

    auto update = [&](const CPlanWindowParts& w) {
        const int p = w.doc->m_nPlan;
        if (p < 0 || p >= static_cast<int>(plans.size())) return;
        CCart& plan = w.doc->m_plan;
        std::vector<int> parts;
        for (int i = 0; i < std::min(PartCount(plan), static_cast<int>(marked[static_cast<size_t>(p)].size())); ++i) {
            CDtl& d = plan.m_dtl[static_cast<size_t>(i)];
            if (d.m_nId != c || !marked[static_cast<size_t>(p)][static_cast<size_t>(i)]) continue;
            d.m_fLength = placedLength;
            d.m_fWidth = placedWidth;
            d.m_nId = n;
            if (static_cast<size_t>(i) < w.rects->size()) (*w.rects)[static_cast<size_t>(i)] = RectOf(d);
            if (static_cast<size_t>(i) < w.fibre.size()) w.fibre[static_cast<size_t>(i)] = numbered->m_byFibre;
            parts.push_back(i);
        }
        if (parts.empty()) return;
        w.history->DropPartRecords(parts);
        changed.push_back(w.doc);
    };
    update(window);
    for (const CPlanWindowParts& w : others) update(w);
    order.WriteOrderAndPlans();
    return changed;
}

} // namespace

CPartPropertiesModel::CPartPropertiesModel(const COrder& line, int lineIndex, int orderMultiplicity,
                                           int articleQuantity, int lengthDigits, int thickDigits)
    : m_nLine(lineIndex), m_nFibre(line.m_byFibre), m_nAmount(line.m_nAmount), m_fLength(line.m_fLength),
      m_fWidth(line.m_fWidth), m_fThick(line.m_fThick), m_strNumber(line.m_szNumber),
      m_strMaterial(line.GetMaterialStr()), m_strName(line.m_szName), m_strArticle(line.m_szManufactured),
      m_line(line), m_nOrder(orderMultiplicity), m_nArticle(articleQuantity), m_nDigitSize(lengthDigits),
      m_nDigitThick(thickDigits)
{
}

std::vector<int> CPartPropertiesModel::FibreChoices() const
{
    if (m_line.m_byFibre == 3) return {3};
    return {0, 1, 2};
}

int CPartPropertiesModel::FibreIndex() const
{
    const std::vector<int> choices = FibreChoices();
    const auto it = std::find(choices.begin(), choices.end(), m_nFibre);
    return it == choices.end() ? 0 : static_cast<int>(it - choices.begin());
}

std::string CPartPropertiesModel::LengthText() const { return FixedText(m_line.m_fLength, 5, m_nDigitSize); }
std::string CPartPropertiesModel::WidthText() const { return FixedText(m_line.m_fWidth, 5, m_nDigitSize); }
std::string CPartPropertiesModel::ThickText() const { return FixedText(m_line.m_fThick, 2, m_nDigitThick); }

CPartPropertiesModel::Confirm CPartPropertiesModel::OnChange(const std::string& lengthText,
                                                             const std::string& widthText, int fibreIndex)
{
    float length = 0, width = 0;
    if (!ReadSize(lengthText, LengthText(), m_line.m_fLength, length) ||
        !ReadSize(widthText, WidthText(), m_line.m_fWidth, width)) {
        KMessageBoxCaption(StrId::MsgPartBadSize, StrId::CaptionPartProps, MsgIcon::Exclamation);
        return Confirm::Invalid;
    }
    const std::vector<int> choices = FibreChoices();
    const int fibre = choices[static_cast<size_t>(std::clamp(fibreIndex, 0, static_cast<int>(choices.size()) - 1))];
    m_fLength = length;
    m_fWidth = width;
    m_nFibre = fibre;
    // The thickness cannot be edited here, so it is never a change.
    if (length == m_line.m_fLength && width == m_line.m_fWidth && fibre == m_line.m_byFibre) return Confirm::Unchanged;

    m_nScope = kScopeOnly;
    const bool many = m_nOrder > 1 || m_nArticle > 1;
    const bool several = m_line.m_nAmount > 1;
    int answer = 0;
    if (many && several)
        answer = KMessageBoxCaption(StrId::AllOrderAndQuantity, StrId::CaptionPartProps, MsgIcon::Question,
                                    MsgButtons::YesNoCancel, StrId::CaptionPartProps);
    else if (many)
        answer = KMessageBoxCaption(StrId::AllOrder, StrId::CaptionPartProps, MsgIcon::Question, MsgButtons::OkCancel,
                                    StrId::CaptionPartProps);
    else if (several)
        answer = KMessageBoxCaption(StrId::AllQuantity, StrId::CaptionPartProps, MsgIcon::Question, MsgButtons::YesNoCancel,
                                    StrId::CaptionPartProps);
    else
        return Confirm::Changed;
    if (answer == IDYES || answer == IDOK) m_nScope = kScopeAll;
    else if (answer == IDNO) m_nScope = kScopeSplit;
    else return Confirm::StayOpen;
    return Confirm::Changed;
}

std::vector<CVornakDocData*> ApplyPartProperties(const CPartPropertiesModel& result, int part,
                                                 CPlanWindowParts window, std::span<int> selected,
                                                 const std::vector<CPlanWindowParts>& others,
                                                 IPartClipOrder& order, const CPlanEditValues& values,
                                                 const NewPartLineAsker& ask)
{
    std::vector<CVornakDocData*> changed;
    std::vector<COrder>& lines = order.Lines();
    const int c = result.m_nLine;
    if (c < 0 || c >= static_cast<int>(lines.size())) return changed;
    CCart& plan = window.doc->m_plan;
    if (part < 0 || part >= std::clamp(plan.m_nAmDtl, 0, CCart::kMaxDtl)) return changed;

    const bool across = result.m_nFibre == 1;
    const float placedLength = across ? result.m_fWidth : result.m_fLength;
    const float placedWidth = across ? result.m_fLength : result.m_fWidth;
    if (result.m_nScope == CPartPropertiesModel::kScopeSplit)
        return SplitPart(result, part, window, others, order, ask, placedLength, placedWidth);
    COrder& line = lines[static_cast<size_t>(c)];
    const bool turned = line.m_fLength != plan.m_dtl[static_cast<size_t>(part)].m_fLength;
    line.m_fLength = result.m_fLength;
    line.m_fWidth = result.m_fWidth;
    line.m_byFibre = static_cast<uint8_t>(result.m_nFibre);
    auto place = [&](CDtl& d) {
        d.m_fLength = placedLength;
        d.m_fWidth = placedWidth;
    };
    // The parts of line c in one window; their old placements leave its undo
    // history, since the sizes changed.
    auto update = [&](const CPlanWindowParts& w, bool onlyPart) {
        CCart& p = w.doc->m_plan;
        std::vector<int> parts;
        for (int i = 0; i < std::clamp(p.m_nAmDtl, 0, CCart::kMaxDtl); ++i) {
            if (onlyPart ? i != part : p.m_dtl[static_cast<size_t>(i)].m_nId != c) continue;
            CDtl& d = p.m_dtl[static_cast<size_t>(i)];
            place(d);
            if (static_cast<size_t>(i) < w.rects->size()) (*w.rects)[static_cast<size_t>(i)] = RectOf(d);
            if (static_cast<size_t>(i) < w.fibre.size()) w.fibre[static_cast<size_t>(i)] = line.m_byFibre;
            parts.push_back(i);
        }
        if (parts.empty()) return;
        w.history->DropPartRecords(parts);
        changed.push_back(w.doc);
    };

    std::vector<CCart>& plans = order.Plans();
    const int planIndex = window.doc->m_nPlan;
    if (result.m_nScope == CPartPropertiesModel::kScopeOnly) {
        update(window, true);
        if (planIndex >= 0 && planIndex < static_cast<int>(plans.size()))
            place(plans[static_cast<size_t>(planIndex)].m_dtl[static_cast<size_t>(part)]);
        if (turned) {
            CPlanEdit edit(*window.doc, *window.rects, selected, window.fibre, *window.history, values);
            edit.Rotate();
            if (planIndex >= 0 && planIndex < static_cast<int>(plans.size()))
                plans[static_cast<size_t>(planIndex)].m_dtl[static_cast<size_t>(part)] =
                    plan.m_dtl[static_cast<size_t>(part)];
        }
    } else {
        for (CCart& p : plans)
            for (int i = 0; i < std::clamp(p.m_nAmDtl, 0, CCart::kMaxDtl); ++i)
                if (p.m_dtl[static_cast<size_t>(i)].m_nId == c) place(p.m_dtl[static_cast<size_t>(i)]);
        update(window, false);
        for (const CPlanWindowParts& w : others) update(w, false);
    }
    order.WriteOrderAndPlans();
    return changed;
}
