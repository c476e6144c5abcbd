#include "CPartProperties.h"
#include "CPlanGeometry.h"
#include "RcrStringIds.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <cmath>
#include <cstdlib>

#include "CVornakDocData.h"
#include "KCaptionMessage.h"
#include "LengthText.h"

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

// The placed size of the copies of a changed line. Each copy keeps its own
// turn where the new fibre code lets it turn; the fibre of the line decides
// the placement of the others.
class CCopySize {
public:
    CCopySize(const COrder& before, const CPartPropertiesModel& result)
        : m_natLength(before.m_byFibre == 1 ? before.m_fWidth : before.m_fLength),
          m_natWidth(before.m_byFibre == 1 ? before.m_fLength : before.m_fWidth),
          m_length(result.m_nFibre == 1 ? result.m_fWidth : result.m_fLength),
          m_width(result.m_nFibre == 1 ? result.m_fLength : result.m_fWidth), m_turnable(result.m_nFibre > 1)
    {
    }
    // Turned: placed across the line's own placement.
    bool Turned(const CDtl& d) const
    {
        auto same = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
        return !same(m_natLength, m_natWidth) && same(d.m_fLength, m_natWidth) && same(d.m_fWidth, m_natLength);
    }
    void Place(CDtl& d) const
    {
        const bool turn = m_turnable && Turned(d);
        const float length = turn ? m_width : m_length;
        d.m_fWidth = turn ? m_length : m_width;
        d.m_fLength = length;
    }
    // A copy inside its sheet that the new size would take past an edge.
    bool PushedOff(const CDtl& d, const CCart& plan) const
    {
        constexpr float kTolerance = 0.01f;
        auto inside = [&](const CDtl& p) {
            return p.m_fX + p.m_fLength <= plan.m_fLength + kTolerance &&
                   p.m_fY + p.m_fWidth <= plan.m_fWidth + kTolerance;
        };
        CDtl after = d;
        Place(after);
        return inside(d) && !inside(after);
    }

private:
    float m_natLength, m_natWidth;
    float m_length, m_width;
    bool m_turnable;
};

// Tells the user that a copy on plan `plan` would no longer fit its sheet.
void TellNoLongerFits(int plan)
{
    KMessageBoxCaption(StrId::MsgPartNoLongerFits, StrId::CaptionPartProps, MsgIcon::Exclamation, MsgButtons::Ok, 0,
                       " " + std::to_string(plan + 1) + ".");
}

// The copies a change reaches: marked per plan of the order, and per open
// window (whose plan may hold unsaved moves).
struct CChangedCopies {
    std::vector<std::vector<bool>> stored;  // by plan of the order
    std::vector<std::vector<bool>> shown;   // by window: the active one, then the others

    // False, after telling the user, when a copy would be pushed off its sheet.
    bool Fit(const CCopySize& size, const std::vector<CCart>& plans, const std::vector<const CPlanWindowParts*>& windows) const
    {
        auto check = [&](const CCart& plan, const std::vector<bool>& marks, int number) {
            for (int i = 0; i < std::min(PartCount(plan), static_cast<int>(marks.size())); ++i)
                if (marks[static_cast<size_t>(i)] && size.PushedOff(plan.m_dtl[static_cast<size_t>(i)], plan)) {
                    TellNoLongerFits(number);
                    return false;
                }
            return true;
        };
        for (size_t w = 0; w < windows.size(); ++w)
            if (!check(windows[w]->doc->m_plan, shown[w], windows[w]->doc->m_nPlan)) return false;
        // The stored plans too: they are written at once, whatever a window
        // does with its unsaved moves.
        for (size_t p = 0; p < plans.size(); ++p)
            if (!check(plans[p], stored[p], static_cast<int>(p))) return false;
        return true;
    }
};

// Places the marked copies of one window anew (and gives them line `newLine`
// when it is not negative); true when one changed.
bool UpdateWindow(const CPlanWindowParts& w, const std::vector<bool>& marks, const CCopySize& size, uint8_t fibre,
                  int newLine, bool active)
{
    CCart& plan = w.doc->m_plan;
    std::vector<int> parts;
    for (int i = 0; i < std::min(PartCount(plan), static_cast<int>(marks.size())); ++i) {
        if (!marks[static_cast<size_t>(i)]) continue;
        CDtl& d = plan.m_dtl[static_cast<size_t>(i)];
        size.Place(d);
        if (newLine >= 0) d.m_nId = newLine;
        if (static_cast<size_t>(i) < w.rects->size()) (*w.rects)[static_cast<size_t>(i)] = RectOf(d);
        if (static_cast<size_t>(i) < w.fibre.size()) w.fibre[static_cast<size_t>(i)] = fibre;
        parts.push_back(i);
    }
    if (parts.empty()) return false;
    // The active window's history takes the change back in its order; in the
    // others an old placement would bring the old size back.
    if (!active) w.history->DropPartRecords(parts);
    return true;
}

// A changed copy's line and placed size.
struct CCopyState {
    int id = 0;
    float length = 0, width = 0;
    static CCopyState Of(const CDtl& d) { return {d.m_nId, d.m_fLength, d.m_fWidth}; }
    bool operator==(const CCopyState&) const = default;
    CCopyState Turned() const { return {id, width, length}; }
};

// A Part Properties change as the undo history keeps it: the lines and the
// copies it changed, before and after, and the clipboard it trimmed. The
// placements stay out of it: the change never moves a copy.
class CPartPropsUndo : public CUndoOrderChange {
public:
    struct Line {
        int index = 0;
        COrder before, after;
    };
    struct Copy {
        int plan = 0;  // index in the order's plans
        int part = 0;
        CCopyState before, after;
    };
    std::vector<Line> lines;
    std::optional<COrder> added;  // the new line of a split, appended after the others
    int addedIndex = -1;
    std::vector<Copy> stored;     // in the order's plans
    std::vector<Copy> shown;      // in the windows, which may hold unsaved turns
    RClip clipBefore, clipAfter;
};

std::vector<CPartPropsUndo::Copy> CopiesBefore(const std::vector<std::vector<bool>>& marks,
                                               const std::vector<const CCart*>& plans, const std::vector<int>& numbers)
{
    std::vector<CPartPropsUndo::Copy> copies;
    for (size_t p = 0; p < plans.size() && p < marks.size(); ++p)
        for (int i = 0; i < std::min(PartCount(*plans[p]), static_cast<int>(marks[p].size())); ++i)
            if (marks[p][static_cast<size_t>(i)])
                copies.push_back({numbers[p], i, CCopyState::Of(plans[p]->m_dtl[static_cast<size_t>(i)]), {}});
    return copies;
}

// The record of a change about to be made: what it reaches, before.
std::shared_ptr<CPartPropsUndo> RecordBefore(const CChangedCopies& copies, const std::vector<CCart>& plans,
                                             const std::vector<const CPlanWindowParts*>& windows, const COrder& line,
                                             int lineIndex, const RClip& clip)
{
    auto undo = std::make_shared<CPartPropsUndo>();
    undo->lines.push_back({lineIndex, line, line});
    std::vector<const CCart*> stored;
    std::vector<int> numbers;
    for (size_t p = 0; p < plans.size(); ++p) {
        stored.push_back(&plans[p]);
        numbers.push_back(static_cast<int>(p));
    }
    undo->stored = CopiesBefore(copies.stored, stored, numbers);
    std::vector<const CCart*> shown;
    numbers.clear();
    for (const CPlanWindowParts* w : windows) {
        shown.push_back(&w->doc->m_plan);
        numbers.push_back(w->doc->m_nPlan);
    }
    undo->shown = CopiesBefore(copies.shown, shown, numbers);
    undo->clipBefore = clip;
    return undo;
}

// The record completed after the change and handed to the active window's
// history.
void RecordAfter(CPartPropsUndo& undo, IPartClipOrder& order, const std::vector<const CPlanWindowParts*>& windows)
{
    const std::vector<COrder>& lines = order.Lines();
    for (CPartPropsUndo::Line& l : undo.lines) l.after = lines[static_cast<size_t>(l.index)];
    for (CPartPropsUndo::Copy& c : undo.stored)
        c.after = CCopyState::Of(order.Plans()[static_cast<size_t>(c.plan)].m_dtl[static_cast<size_t>(c.part)]);
    for (CPartPropsUndo::Copy& c : undo.shown)
        for (const CPlanWindowParts* w : windows)
            if (w->doc->m_nPlan == c.plan) c.after = CCopyState::Of(w->doc->m_plan.m_dtl[static_cast<size_t>(c.part)]);
    undo.clipAfter = order.Clip();
}

std::vector<bool> MarksOfLine(const CCart& plan, int line)
{
    std::vector<bool> marks(static_cast<size_t>(PartCount(plan)), false);
    for (int i = 0; i < PartCount(plan); ++i) marks[static_cast<size_t>(i)] = plan.m_dtl[static_cast<size_t>(i)].m_nId == line;
    return marks;
}

std::vector<CVornakDocData*> SplitPart(const CPartPropertiesModel& result, int part, const CPlanWindowParts& window,
                                       const std::vector<CPlanWindowParts>& others, IPartClipOrder& order,
                                       const NewPartLineAsker& ask)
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
    const CCopySize size(lines[static_cast<size_t>(c)], result);

    // The copies that change: the selected part first, then others of line c
    // in this plan, then in the other plans. Marked here, not in the plans.
    std::vector<const CPlanWindowParts*> windows{&window};
    for (const CPlanWindowParts& w : others) windows.push_back(&w);
    CChangedCopies copies;
    copies.stored.resize(plans.size());
    for (size_t p = 0; p < plans.size(); ++p) copies.stored[p].assign(static_cast<size_t>(PartCount(plans[p])), false);
    int moved = 0;
    auto take = [&](size_t p, int i) {
        const CDtl& d = plans[p].m_dtl[static_cast<size_t>(i)];
        // A part stands for as many copies as its plan cuts sheets.
        const int copiesOfPart = std::max(1, static_cast<int>(plans[p].m_nAmount));
        if (moved + copiesOfPart > oa || copies.stored[p][static_cast<size_t>(i)] || d.m_nId != c) return;
        copies.stored[p][static_cast<size_t>(i)] = true;
        moved += copiesOfPart;
    };
    const size_t here = static_cast<size_t>(planIndex);
    take(here, part);
    for (int i = 0; i < PartCount(plans[here]); ++i) take(here, i);
    for (size_t p = 0; p < plans.size(); ++p)
        if (p != here)
            for (int i = 0; i < PartCount(plans[p]); ++i) take(p, i);
    for (const CPlanWindowParts* w : windows) {
        const int p = w->doc->m_nPlan;
        std::vector<bool> marks;
        if (p >= 0 && p < static_cast<int>(plans.size())) {
            marks = copies.stored[static_cast<size_t>(p)];
            const CCart& shown = w->doc->m_plan;
            for (int i = 0; i < std::min(PartCount(shown), static_cast<int>(marks.size())); ++i)
                if (shown.m_dtl[static_cast<size_t>(i)].m_nId != c) marks[static_cast<size_t>(i)] = false;
        }
        copies.shown.push_back(std::move(marks));
    }
    if (!copies.Fit(size, plans, windows)) return changed;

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
    const std::shared_ptr<CPartPropsUndo> undo =
        RecordBefore(copies, plans, windows, lines[static_cast<size_t>(c)], c, order.Clip());
    COrder& old = lines[static_cast<size_t>(c)];

    const int n = static_cast<int>(lines.size());
    for (size_t p = 0; p < plans.size(); ++p)
        for (int i = 0; i < PartCount(plans[p]); ++i)
            if (copies.stored[p][static_cast<size_t>(i)]) {
                CDtl& d = plans[p].m_dtl[static_cast<size_t>(i)];
                size.Place(d);
                d.m_nId = n;
            }

    // The copies of the new line that found no place remain to be placed;
    // clipboard copies of line c beyond what it still lacks leave it.
    const int remain = oa - moved;
    numbered->m_nAmRemain = remain;
    old.m_nAmount = static_cast<int16_t>(old.m_nAmount - 1);
    old.m_nAmAll -= oa;
    old.m_nAmRemain = std::max(0, old.m_nAmRemain - remain);
    lines.push_back(*numbered);
    DropStaleClipEntries(order.Clip(), lines);

    for (size_t w = 0; w < windows.size(); ++w)
        if (UpdateWindow(*windows[w], copies.shown[w], size, numbered->m_byFibre, n, w == 0))
            changed.push_back(windows[w]->doc);
    undo->added = lines.back();
    undo->addedIndex = n;
    RecordAfter(*undo, order, windows);
    window.history->SaveOrderChange(undo);
    order.WriteOrderAndPlans();
    return changed;
}

} // namespace

CPartPropertiesModel::CPartPropertiesModel(const COrder& line, int lineIndex, int orderMultiplicity,
                                           int articleQuantity, const KUnitSettings& units)
    : m_nLine(lineIndex), m_nFibre(line.m_byFibre), m_nAmount(line.m_nAmount), m_fLength(line.m_fLength),
      m_fWidth(line.m_fWidth), m_fThick(line.m_fThick), m_strNumber(line.m_szNumber),
      m_strMaterial(line.GetMaterialStr()), m_strName(line.m_szName), m_strArticle(line.m_szManufactured),
      m_line(line), m_nOrder(orderMultiplicity), m_nArticle(articleQuantity), m_units(units)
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

std::string CPartPropertiesModel::LengthText() const { return ::LengthText(m_line.m_fLength, UnitKind::Size, m_units); }
std::string CPartPropertiesModel::WidthText() const { return ::LengthText(m_line.m_fWidth, UnitKind::Size, m_units); }
std::string CPartPropertiesModel::ThickText() const { return ::LengthText(m_line.m_fThick, UnitKind::Thick, m_units); }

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
                                                 CPlanWindowParts window,
                                                 const std::vector<CPlanWindowParts>& others,
                                                 IPartClipOrder& order, const NewPartLineAsker& ask)
{
    std::vector<CVornakDocData*> changed;
    std::vector<COrder>& lines = order.Lines();
    const int c = result.m_nLine;
    if (c < 0 || c >= static_cast<int>(lines.size())) return changed;
    CCart& plan = window.doc->m_plan;
    if (part < 0 || part >= PartCount(plan)) return changed;
    if (result.m_nScope == CPartPropertiesModel::kScopeSplit)
        return SplitPart(result, part, window, others, order, ask);

    COrder& line = lines[static_cast<size_t>(c)];
    const CCopySize size(line, result);
    std::vector<CCart>& plans = order.Plans();
    const int planIndex = window.doc->m_nPlan;
    const bool stored = planIndex >= 0 && planIndex < static_cast<int>(plans.size());

    // Scope 0 changes the selected part (here and in the stored plan), scope
    // 1 every part of the line in every plan and window.
    std::vector<const CPlanWindowParts*> windows{&window};
    CChangedCopies copies;
    copies.stored.resize(plans.size());
    if (result.m_nScope == CPartPropertiesModel::kScopeOnly) {
        copies.shown.emplace_back(static_cast<size_t>(PartCount(plan)), false);
        copies.shown[0][static_cast<size_t>(part)] = true;
        if (stored) {
            const CCart& p = plans[static_cast<size_t>(planIndex)];
            copies.stored[static_cast<size_t>(planIndex)].assign(static_cast<size_t>(PartCount(p)), false);
            if (part < PartCount(p)) copies.stored[static_cast<size_t>(planIndex)][static_cast<size_t>(part)] = true;
        }
    } else {
        for (const CPlanWindowParts& w : others) windows.push_back(&w);
        for (const CPlanWindowParts* w : windows) copies.shown.push_back(MarksOfLine(w->doc->m_plan, c));
        for (size_t p = 0; p < plans.size(); ++p) copies.stored[p] = MarksOfLine(plans[p], c);
    }
    if (!copies.Fit(size, plans, windows)) return changed;

    const std::shared_ptr<CPartPropsUndo> undo = RecordBefore(copies, plans, windows, line, c, order.Clip());
    line.m_fLength = result.m_fLength;
    line.m_fWidth = result.m_fWidth;
    line.m_byFibre = static_cast<uint8_t>(result.m_nFibre);
    for (size_t p = 0; p < plans.size(); ++p)
        for (int i = 0; i < std::min(PartCount(plans[p]), static_cast<int>(copies.stored[p].size())); ++i)
            if (copies.stored[p][static_cast<size_t>(i)]) size.Place(plans[p].m_dtl[static_cast<size_t>(i)]);
    for (size_t w = 0; w < windows.size(); ++w)
        if (UpdateWindow(*windows[w], copies.shown[w], size, line.m_byFibre, -1, w == 0))
            changed.push_back(windows[w]->doc);
    RecordAfter(*undo, order, windows);
    window.history->SaveOrderChange(undo);
    order.WriteOrderAndPlans();
    return changed;
}

namespace {

bool SameLine(const COrder& a, const COrder& b)
{
    // As stored: what the change wrote is what must still be there.
    std::array<uint8_t, COrder::kImageSize> ia{}, ib{};
    a.ToImage(ia.data());
    b.ToImage(ib.data());
    return ia == ib;
}

// A window's copy as the step finds it: as recorded, or turned since in the
// window alone.
enum class Found { No, Same, Turned };

Found FindCopy(const CCart& plan, const CPartPropsUndo::Copy& c, bool back)
{
    if (c.part < 0 || c.part >= PartCount(plan)) return Found::No;
    const CCopyState now = CCopyState::Of(plan.m_dtl[static_cast<size_t>(c.part)]);
    const CCopyState& from = back ? c.after : c.before;
    if (now == from) return Found::Same;
    if (now == from.Turned()) return Found::Turned;
    return Found::No;
}

// The records that place the copies of window `w`: its own, or those of its
// stored plan when the window was opened after the change.
std::vector<const CPartPropsUndo::Copy*> CopiesOfWindow(const CPartPropsUndo& undo, const CPlanWindowParts& w)
{
    std::vector<const CPartPropsUndo::Copy*> copies;
    for (const CPartPropsUndo::Copy& c : undo.shown)
        if (c.plan == w.doc->m_nPlan) copies.push_back(&c);
    if (copies.empty())
        for (const CPartPropsUndo::Copy& c : undo.stored)
            if (c.plan == w.doc->m_nPlan) copies.push_back(&c);
    return copies;
}

// Whether the order, its plans and the windows still hold what the change
// left (back) or what it found (forward).
bool StillAsLeft(const CPartPropsUndo& undo, bool back, IPartClipOrder& order,
                 const std::vector<const CPlanWindowParts*>& windows)
{
    const std::vector<COrder>& lines = order.Lines();
    const std::vector<CCart>& plans = order.Plans();
    if (undo.added) {
        const size_t count = static_cast<size_t>(undo.addedIndex) + (back ? 1 : 0);
        if (lines.size() != count || (back && !SameLine(lines.back(), *undo.added))) return false;
    }
    for (const CPartPropsUndo::Line& l : undo.lines)
        if (l.index < 0 || l.index >= static_cast<int>(lines.size()) ||
            !SameLine(lines[static_cast<size_t>(l.index)], back ? l.after : l.before))
            return false;
    for (const CPartPropsUndo::Copy& c : undo.stored)
        if (c.plan < 0 || c.plan >= static_cast<int>(plans.size()) ||
            FindCopy(plans[static_cast<size_t>(c.plan)], c, back) != Found::Same)
            return false;
    for (const CPlanWindowParts* w : windows)
        for (const CPartPropsUndo::Copy* c : CopiesOfWindow(undo, *w))
            if (FindCopy(w->doc->m_plan, *c, back) == Found::No) return false;
    return true;
}

void PlaceCopy(CDtl& d, const CCopyState& s)
{
    d.m_nId = s.id;
    d.m_fLength = s.length;
    d.m_fWidth = s.width;
}

// Takes the change back (back) or brings it again in the order, its plans
// and the windows; returns the windows that changed.
std::vector<CVornakDocData*> StepChange(const CPartPropsUndo& undo, bool back, IPartClipOrder& order,
                                        const std::vector<const CPlanWindowParts*>& windows)
{
    std::vector<COrder>& lines = order.Lines();
    std::vector<CCart>& plans = order.Plans();
    std::vector<CVornakDocData*> changed;
    // The windows first: where each copy stands is read before it changes.
    std::vector<std::vector<std::pair<int, CCopyState>>> placed(windows.size());
    for (size_t w = 0; w < windows.size(); ++w)
        for (const CPartPropsUndo::Copy* c : CopiesOfWindow(undo, *windows[w])) {
            const CCopyState& to = back ? c->before : c->after;
            const bool turned = FindCopy(windows[w]->doc->m_plan, *c, back) == Found::Turned;
            placed[w].emplace_back(c->part, turned ? to.Turned() : to);
        }
    for (const CPartPropsUndo::Line& l : undo.lines) lines[static_cast<size_t>(l.index)] = back ? l.before : l.after;
    if (undo.added) {
        if (back) lines.pop_back();
        else lines.push_back(*undo.added);
    }
    for (const CPartPropsUndo::Copy& c : undo.stored)
        PlaceCopy(plans[static_cast<size_t>(c.plan)].m_dtl[static_cast<size_t>(c.part)], back ? c.before : c.after);
    // A clipboard used since keeps what it holds now; entries of copies the
    // lines no longer lack go.
    RClip& clip = order.Clip();
    if (clip.m_arIndex == (back ? undo.clipAfter : undo.clipBefore).m_arIndex) clip = back ? undo.clipBefore : undo.clipAfter;
    DropStaleClipEntries(clip, lines);

    for (size_t w = 0; w < windows.size(); ++w) {
        const CPlanWindowParts& win = *windows[w];
        std::vector<int> parts;
        for (const auto& [part, to] : placed[w]) {
            CDtl& d = win.doc->m_plan.m_dtl[static_cast<size_t>(part)];
            PlaceCopy(d, to);
            const size_t i = static_cast<size_t>(part);
            if (i < win.rects->size()) (*win.rects)[i] = RectOf(d);
            if (i < win.fibre.size() && to.id >= 0 && to.id < static_cast<int>(lines.size()))
                win.fibre[i] = lines[static_cast<size_t>(to.id)].m_byFibre;
            parts.push_back(part);
        }
        if (parts.empty()) continue;
        if (w > 0) win.history->DropPartRecords(parts);
        changed.push_back(win.doc);
    }
    return changed;
}

} // namespace

std::optional<std::vector<CVornakDocData*>> StepPartProperties(bool redo, CPlanWindowParts window,
                                                               const std::vector<CPlanWindowParts>& others,
                                                               IPartClipOrder& order)
{
    CUndoHistory& history = *window.history;
    const auto* undo =
        dynamic_cast<const CPartPropsUndo*>(redo ? history.NextRedoOrderChange() : history.NextUndoOrderChange());
    if (!undo) return std::nullopt;
    std::vector<const CPlanWindowParts*> windows{&window};
    for (const CPlanWindowParts& w : others) windows.push_back(&w);
    const bool back = !redo;
    if (!StillAsLeft(*undo, back, order, windows)) {
        KMessageBoxCaption(redo ? StrId::MsgPartChangeNotRedone : StrId::MsgPartChangeNotUndone,
                           StrId::CaptionPartProps, MsgIcon::Exclamation);
        if (redo) history.DropNextRedo();
        else history.DropNextUndo();
        return std::vector<CVornakDocData*>{};
    }
    std::vector<CVornakDocData*> changed = StepChange(*undo, back, order, windows);
    if (redo) history.Redo(window.doc->m_plan);
    else history.Undo(window.doc->m_plan);
    order.WriteOrderAndPlans();
    return changed;
}
