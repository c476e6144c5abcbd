/*
 * Draws the texts of plans and pages on a canvas whose y falls towards the foot of the page, while
 * the drawing lists behind it count y downwards. Part texts are first laid out on trial canvases,
 * compared for overlap through their lists, and only what survives is placed on the real canvas.
 * The information block moves a running y down row by row and hands back where the next content
 * can start. Header and footer take their places from the page frame alone, and nothing is
 * remembered between calls.
 */
#include "CPrintTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CPlanViewport.h"
#include "CReportPage.h"
#include "KPlatform.h"
#include "NumberText.h"
#include "RcrStringIds.h"
#include "korvbzf.h"

std::string FillText(std::string text, std::initializer_list<std::string> values)
{
    // The search goes on behind each inserted value, so a "%d" or "%s" inside a value is never
    // filled itself. "%d (%d)" with 3 and 12 becomes "3 (12)". Surplus values are dropped, and
    // placeholders without a value stay in the text.
    size_t from = 0;
    for (const std::string& value : values) {
        size_t at = from;
        while ((at = text.find('%', at)) != std::string::npos) {
            if (at + 1 < text.size() && (text[at + 1] == 'd' || text[at + 1] == 's')) break;
            at += 1;
        }
        if (at == std::string::npos) break;
        text.replace(at, 2, value);
        from = at + value.size();
    }
    return text;
}

std::string RawStr(int id)
{
    return Platform().ResourceString(id);
}

std::string ReplaceAll(std::string text, const std::string& token, const std::string& value)
{
    // The search resumes after the inserted value, so a value that contains the token is not
    // replaced again.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

// ---- part texts ----

namespace {

// A default one, with ok false, means that the number fits neither way and is not drawn.
struct Fitted {
    std::string text;
    bool rotated = false;
    bool ok = false;
};

// The number flat, else along the part, else its part from the colon on.
Fitted FitNumber(std::string s, int w, int ht, int cN)
{
    // With an advance of 21, "12:345" is 126 long and needs a side of more than 146. If neither
    // side has that, the second attempt tries ":345", 84 long, which needs more than 104. A number
    // without a colon, or starting with one, gets no second attempt.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int ws = CPrintCanvas::CharCount(s) * cN;
        if (ws < w - 20) return {s, false, true};
        if (ws < ht - 20) return {s, true, true};
        const size_t colon = s.find(':');
        if (attempt > 0 || colon == std::string::npos || colon < 1) break;
        s = s.substr(colon);
    }
    return {};
}

// Reference points of a number or name by its position (1 upper right,
// 2 middle right, 3 lower right), right-aligned.
KPoint CornerPoint(int pos, bool rotated, const CPrintCell& c, int lN)
{
    const int l = c.left, t = c.top, r = c.right, b = c.bottom;
    if (!rotated) {
        if (pos == 1) return {r - 10, t - 10};
        if (pos == 3) return {r - 10, b + lN + 10};
        return {r - 10, (t + b) / 2 + lN / 2};
    }
    if (pos == 1) return {l + 10, t - 10};
    if (pos == 3) return {r - 10 - lN, t - 10};
    return {(r + l) / 2 - lN / 2, t - 10};
}

// Places 1 and 2 put the length flat and the width turned along the left side, at the top or at
// the bottom. Places 3, 4 and 5 put both in one text at the top, middle or bottom, or at the left,
// middle or right when turned. A place that is too small hands over once to one of the other kind,
// and if that fails too nothing is drawn, which callers see as an empty list.
void PrintDimensions(CPrintCanvas& canvas, const CPrintStyle& s, const CPrintCell& c, int hD)
{
    const int l = c.left, t = c.top, r = c.right, b = c.bottom;
    const int w = r - l, ht = t - b;
    const int cD = canvas.CharWidth(hD);
    const int lD = canvas.LineHeight(hD);
    // Both figures are formatted with the digit count of the larger one, so length and width are
    // written alike.
    const int d = WholeDigits(std::max(CPlanViewport::Trunc(c.length), CPlanViewport::Trunc(c.width)));
    const std::string len = LengthText(c.length, UnitKind::Size, d, s.units);
    const std::string wid = LengthText(c.width, UnitKind::Size, d, s.units);
    int pos = static_cast<int>((s.structArrange >> 4) & 7);
    if (pos < 1 || pos > 5) pos = 2;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (pos <= 2) {
            // The two texts share a corner, so each side must hold its own text, the line height
            // of the other and 10 at both ends. Three characters at advance 19 with a line of 35
            // need 57 + 35 + 20 = 112.
            const bool fits = CPrintCanvas::CharCount(wid) * cD + lD + 20 <= ht &&
                              CPrintCanvas::CharCount(len) * cD + lD + 20 <= w;
            if (!fits) {
                pos = pos == 1 ? 3 : 5;
                continue;
            }
            if (pos == 1) {
                canvas.Text(hD, 0, len, l + lD + 10, t - 10, KTextAlignX::Left);
                canvas.Text(hD, 900, wid, l + 10, t - 10 - lD, KTextAlignX::Right);
            } else {
                canvas.Text(hD, 0, len, l + lD + 10, b + lD + 10, KTextAlignX::Left);
                canvas.Text(hD, 900, wid, l + 10, b + lD + 10, KTextAlignX::Left);
            }
            return;
        }
        const std::string text = len + " x " + wid;
        const int tl = CPrintCanvas::CharCount(text) * cD + 20;
        const bool rotated = tl > w;
        if (rotated && tl > ht) {
            pos = pos == 3 ? 1 : 2;
            continue;
        }
        // A line taller than half the part is centred instead of being pushed to an edge: a line
        // of 35 in a height of 60 starts 17 above the middle.
        if (pos != 4 && lD > (rotated ? w : ht) / 2) pos = 4;
        // Numbers are right-aligned, so with numbers shown the dimensions start at the near end of
        // the part rather than in its centre.
        const bool numbers = s.Has(CPrintStyle::kNumbers);
        const KTextAlignX align = numbers ? KTextAlignX::Left : KTextAlignX::Centre;
        int across = 0;  // the coordinate the position decides
        if (!rotated) {
            across = pos == 3 ? t - 10 : pos == 4 ? (t + b) / 2 + lD / 2 : b + lD + 10;
            canvas.Text(hD, 0, text, numbers ? l + 5 : (l + r) / 2, across, align);
        } else {
            across = pos == 3 ? l + 10 : pos == 4 ? (l + r) / 2 - lD / 2 : r - 10 - lD;
            canvas.Text(hD, 900, text, across, numbers ? b + 5 : (t + b) / 2, align);
        }
        return;
    }
}

// Where a text of the list lies (list units, y downwards, top above bottom
// in the list's sense: top < bottom), flat or turned a quarter either way.
struct ListBox {
    int left, top, right, bottom;
    // Boxes that only touch at an edge do not meet.
    bool Meets(const ListBox& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};
ListBox BoxOf(const KDrawText& t, const KTextMetrics& m)
{
    const int h = static_cast<int>(t.height);
    const int len = CPrintCanvas::CharCount(t.text) * m.CharAdvance(h), line = m.LineHeight(h);
    const int x = t.at.x, y = t.at.y;
    // Along the text from its reference as its alignment puts it.
    const auto along = [&](int from) -> std::pair<int, int> {
        if (t.alignX == KTextAlignX::Left) return {from, from + len};
        if (t.alignX == KTextAlignX::Right) return {from - len, from};
        // The second half is taken as the remainder, so an odd length keeps its full size: 61 runs
        // from 30 before the reference to 31 after it.
        return {from - len / 2, from + len - len / 2};
    };
    if (t.escapement == 900) {  // reading upwards: along is -y, the line lies to the right
        const auto [a, b] = along(-y);
        return {x, -b, x + line, -a};
    }
    if (t.escapement == 2700) {  // reading downwards: along is +y, the line lies to the left
        const auto [a, b] = along(y);
        return {x - line, a, x, b};
    }
    const auto [a, b] = along(x);
    return {a, y, b, y + line};
}

// An empty list meets nothing, so a text that was left out never blocks another.
bool AnyMeets(const KDrawList& first, const KDrawList& second, const KTextMetrics& m)
{
    for (const KDrawText& a : first.Of<KDrawText>())
        for (const KDrawText& b : second.Of<KDrawText>())
            if (BoxOf(a, m).Meets(BoxOf(b, m))) return true;
    return false;
}

} // namespace

void PrintPartText(CPrintCanvas& canvas, const CPrintStyle& s, const CPrintCell& c, bool cuttingPlan,
                   std::vector<KRect>* labelRects)
{
    const int l = c.left, t = c.top, r = c.right, b = c.bottom;
    const int w = r - l, ht = t - b;
    const int hN = s.partNumber;
    const int cN = canvas.CharWidth(hN);
    const int lN = canvas.LineHeight(hN);
    // Text hangs down from its reference point, so the reference lies half a text height above the
    // middle of the part.
    const KPoint centre{(l + r) / 2, (t + b) / 2 + hN / 2 + 1};
    const bool numbers = s.Has(CPrintStyle::kNumbers);
    Fitted number;
    if (numbers && !c.number.empty()) number = FitNumber(c.number, w, ht, cN);

    if (cuttingPlan) {
        // A number that does not fit adds no rectangle either, so labelRects can end up shorter
        // than the list of cells and cannot be matched to it by index.
        if (!number.ok) return;
        const int chars = CPrintCanvas::CharCount(number.text);
        if (!number.rotated) {
            const KSize e = canvas.Text(hN, 0, number.text, centre.x, centre.y, KTextAlignX::Centre);
            if (labelRects)
                labelRects->push_back({centre.x - e.cx / 2, centre.y, centre.x + e.cx / 2, centre.y - e.cy});
        } else {
            canvas.Text(hN, 900, number.text, centre.x - hN / 2, centre.y, KTextAlignX::Centre);
            const int half = chars * cN / 2;
            if (labelRects)
                labelRects->push_back({centre.x - hN / 2, centre.y + half, centre.x + hN / 2, centre.y - half});
        }
        return;
    }

    // Number and name, then the dimensions, each laid out on a trial canvas
    // first: where the dimensions would run over them, they take the next
    // place that is free, and the name gives way when none is.
    CPrintCanvas numberAndName(canvas.Metrics()), name(canvas.Metrics());
    if (number.ok) {
        // structArrange packs three places: bits 0-1 for the number, bits 2-3 for the name, bits
        // 4-6 for the dimensions. The default 45 gives 1, 3 and 2: number upper right, name lower
        // right, dimensions along the bottom and left. A place of 0 for number or name is read as
        // 1.
        int pos = static_cast<int>(s.structArrange & 3);
        if (pos < 1) pos = 1;
        // The upper and lower places need the line to fit into half the part with 10 to spare;
        // otherwise the number moves to the middle.
        if ((pos == 1 || pos == 3) && lN > (number.rotated ? w : ht) / 2 - 10) pos = 2;
        const KPoint at = CornerPoint(pos, number.rotated, c, lN);
        numberAndName.Text(hN, number.rotated ? 900 : 0, number.text, at.x, at.y, KTextAlignX::Right);
    }
    if (s.Has(CPrintStyle::kNames) && !c.name.empty()) {
        // The name turns with the number, so both read in the same direction. It is never
        // shortened: when it is too long, or when numbers are on and two lines do not fit side by
        // side, it is left out.
        const bool rotated = number.ok && number.rotated;
        const int ws = CPrintCanvas::CharCount(c.name) * cN;
        const bool tooLong = ws > (rotated ? ht : w) - 20;
        const bool crowded = numbers && lN > (rotated ? w : ht) / 2 - 10;
        if (!tooLong && !crowded) {
            int pos = static_cast<int>((s.structArrange >> 2) & 3);
            if (pos < 1) pos = 1;
            const KPoint at = CornerPoint(pos, rotated, c, lN);
            name.Text(hN, rotated ? 900 : 0, c.name, at.x, at.y, KTextAlignX::Right);
        }
    }
    const KTextMetrics& m = canvas.Metrics();
    bool withName = !name.List().Of<KDrawText>().empty();
    // Between number and name the number wins.
    if (AnyMeets(numberAndName.List(), name.List(), m)) withName = false;
    KDrawList sizes;
    if (s.Has(CPrintStyle::kSizes)) {
        const int chosen = static_cast<int>((s.structArrange >> 4) & 7);
        // The dimensions at a place: empty when they do not fit it.
        const auto at = [&](int pos) {
            CPrintStyle moved = s;
            // Only bits 4-6 are exchanged, so the trial differs from the real settings in nothing
            // but the place of the dimensions.
            moved.structArrange = (s.structArrange & ~(7u << 4)) | (static_cast<unsigned>(pos) << 4);
            CPrintCanvas trial(m);
            PrintDimensions(trial, moved, c, s.partSizes);
            return trial.TakeList();
        };
        const auto clear = [&](const KDrawList& list) {
            return !AnyMeets(list, numberAndName.List(), m) && !(withName && AnyMeets(list, name.List(), m));
        };
        sizes = at(chosen);
        // Dimensions that do not fit their own place at all are left out, as
        // ever; only those that meet another text move.
        if (!sizes.Of<KDrawText>().empty() && !clear(sizes)) {
            bool placed = false;
            // The first round looks for a place clear of number and name. Only when none is found
            // does the second round give up the name and try the same places again; without a name
            // there is no second round. Dimensions that still have no free place are left out.
            for (bool keepName : {true, false}) {
                if (!keepName) {
                    if (!withName) break;
                    withName = false;
                }
                for (int pos : {chosen, 1, 2, 3, 4, 5}) {
                    KDrawList list = at(pos);
                    if (list.Of<KDrawText>().empty() || !clear(list)) continue;
                    sizes = std::move(list);
                    placed = true;
                    break;
                }
                if (placed) break;
            }
            if (!placed) sizes = {};
        }
    }
    canvas.Place(numberAndName.List(), 0, 0);
    if (withName) canvas.Place(name.List(), 0, 0);
    canvas.Place(sizes, 0, 0);
}

// ---- information block ----

KPoint PrintPlanInfo(CPrintCanvas& canvas, const CPrintStyle& s, KPoint corner, const CPlanInfoData& data)
{
    const int h = s.docText;
    const int x = corner.x;
    int y = corner.y;
    // The label starts at the left and the value ends 1100 further right on the same line. An
    // empty value still uses up its line, which is how a heading without a value is made.
    auto row = [&](const std::string& label, const std::string& value, int indent = 0) {
        const KSize e = canvas.Text(h, 0, label, x + indent, y, KTextAlignX::Left);
        if (value.empty()) {
            y -= e.cy;
            return;
        }
        y -= canvas.Text(h, 0, value, x + 1100, y, KTextAlignX::Right).cy;
    };
    const CCart& plan = data.plan;
    const int n = plan.m_nAmount;
    // The figure for one sheet is followed by the total in brackets unless the amount is 1: 2.5
    // with an amount of 4 shows 2.5 and then 10, in the decimals set for that kind.
    auto withTotal = [n, &s](float value, UnitKind kind) {
        std::string text = LengthText(value, kind, 10, s.units);
        if (n != 1) text += " (" + LengthText(value * static_cast<float>(n), kind, 10, s.units) + ")";
        return text;
    };
    float area = 0, used = 0;
    plan.CalcSquareDtl(area, used);
    // Brought to the square unit, because it is divided into the part areas below; the system
    // stays the same on both sides and only the unit changes.
    const float sheet = ConvertUnit(plan.m_fLength * plan.m_fWidth, s.units.system, s.units.system,
                                    s.units.sizeUnit, s.units.squareUnit, kKindArea);
    float rests = 0;
    for (const CSheetWaste& w : data.rests) rests += w.m_fLength * w.m_fWidth;
    rests = ConvertUnit(rests, s.units.system, s.units.system, s.units.sizeUnit, s.units.squareUnit, kKindArea);
    // Percentages with the decimals of areas.
    auto percent = [&](float part, float whole) {
        // A sheet without area shows 0 instead of dividing by zero.
        return FixedText(whole > 0 ? part / whole * 100 : 0, 10, s.units.squareDigits);
    };

    row(LoadStr(StrId::OrderLabel), data.orderName);
    const std::string number = std::to_string(data.planIndex + 1);
    // m_bWaste is more than a flag here: when it is not 0, its value is printed as the second
    // number of the text.
    row(LoadStr(StrId::NestingPlanNo),
        plan.m_bWaste != 0 ? FillText(LoadStr(StrId::InfoPlanOnRest), {number, std::to_string(plan.m_bWaste)})
                           : number);
    row(LoadStr(StrId::InfoQuantity), std::to_string(n));
    row(ReplaceAll(RawStr(StrId::InfoSheetSize), "str_size", GetUnitStr(s.units.system, s.units.sizeUnit, kDataSize)),
        SizeText(plan.m_fLength, plan.m_fWidth, plan.m_fThick, s));
    row(LoadStr(StrId::MaterialLabel), data.material);
    if (s.Has(CPrintStyle::kFibre))
        row(LoadStr(StrId::InfoFiber), LoadStr(plan.m_nFibre == 0 ? StrId::InfoWithFiber : StrId::InfoWithoutFiber));
    row(ReplaceAll(RawStr(StrId::InfoPartsSquare), "str_sq",
                   GetUnitStr(s.units.system, s.units.squareUnit, kDataSquare)),
        withTotal(area, UnitKind::Square));
    row(LoadStr(StrId::LengthOfCuts) + ", " + GetUnitStr(s.units.system, s.units.cutUnit, kDataCut) + ":",
        withTotal(plan.m_fCutLength, UnitKind::Cut));
    row(LoadStr(StrId::HeadUtilization), {});
    row(LoadStr(StrId::UtilizationParts), percent(area, sheet), 100);
    row(LoadStr(StrId::UtilizationWithWaste), percent(used, sheet), 100);
    // The rests belong to all the sheets cut, so the used area and the sheet are multiplied by the
    // amount before they are compared. With a sheet of 6, 3 used, an amount of 4 and rests of 6 in
    // total, this is (6 + 12) / 24 = 75 percent. Without rests a blank line takes the place of the
    // row.
    if (rests > 0)
        row(LoadStr(StrId::UtilizationWithRests),
            percent(rests + used * static_cast<float>(n), sheet * static_cast<float>(n)), 100);
    else
        y -= canvas.LineHeight(h);
    const std::string parts = std::to_string(plan.m_nAmDtl);
    row(LoadStr(StrId::HeadPartCount),
        n != 1 ? FillText("%d (%d)", {parts, std::to_string(plan.m_nAmDtl * n)}) : parts);
    // Leaves two empty lines between the block and whatever the caller draws at the returned
    // point.
    y -= 2 * canvas.LineHeight(h);
    return {x, y};
}

// ---- header and footer ----

void PrintHeaderFooter(CPrintCanvas& canvas, const CPageFrame& f, int flags)
{
    // The page's own content may have left another text colour set.
    canvas.SetTextColour(CPrintCanvas::kBlack);
    if (flags & 1) {
        canvas.Text(30, 0, f.orderInfo, 50, -10, KTextAlignX::Left);
        const std::string order = LoadStr(StrId::OrderLabel) + " " + f.orderName;
        const KSize e = canvas.Measure(40, order);
        const int x = f.right - 21;
        // The white box has to be drawn before the order text, which it would otherwise cover. It
        // is sized from the measured text, so it grows to the left with a longer order name.
        canvas.Rect(x - e.cx - 10, 0, f.right - 9, -10 - e.cy - 11, BlackPen(), WhiteBrush(), 10);
        canvas.Text(40, 0, order, x, -10, KTextAlignX::Right);
    }
    // Either footer bit draws the date, the program line and the page number. Bit 2 decides the
    // program line, also when bit 1 is set as well.
    if (flags & 6) {
        canvas.Text(25, 0, FillText(LoadStr(StrId::FooterDateTime), {f.date, f.time}), 10, f.bottom + 25,
                    KTextAlignX::Left);
        const int program = (flags & 4) ? StrId::FooterSystem : StrId::FooterNestedAndPrinted;
        canvas.Text(25, 0, LoadStr(program), f.right - 10, f.bottom + 25, KTextAlignX::Right);
        // Taller than the footer's other texts: raised to end at the page's edge.
        canvas.Text(35, 0, std::to_string(f.page), f.right / 2, f.bottom + 35, KTextAlignX::Centre);
    }
}
