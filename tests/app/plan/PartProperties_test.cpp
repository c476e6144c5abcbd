// Part Properties without windows: the dialog's model (what counts as a
// change, the fibre choices, the scope question) and the change of the order
// line and the plans in the scopes "this part's line" and "all parts with
// this number", with a plan that no window shows.
#include <gtest/gtest.h>

#include "CPartProperties.h"
#include "CPlanEdit.h"
#include "CPlanGeometry.h"
#include "CScriptedPlatform.h"
#include "CVornakDocData.h"
#include "ClipOrderFake.h"
#include "PlanDocFakes.h"
#include "RcrStringIds.h"

namespace {

// Lengths and thicknesses with `digits` decimals.
KUnitSettings Decimals(int digits)
{
    KUnitSettings units;
    units.sizeDigits = units.thickDigits = digits;
    return units;
}

// m_nAmAll and m_nAmRemain are not set here. Tests that look at totals must set both on the stored
// line, and do so before they build a Window.
COrder PropsLine(float length, float width, int amount, uint8_t fibre)
{
    COrder o;
    o.m_szManufactured = "Cupboard";
    o.m_szNumber = "12";
    o.m_fLength = length;
    o.m_fWidth = width;
    o.m_fThick = 16;
    o.m_nAmount = static_cast<int16_t>(amount);
    o.m_byFibre = fibre;
    return o;
}

// One open window over a plan of the store.
struct Window {
    // The window's own plan, apart from the one in store.plans. A change of the order has to reach
    // both, which is why many tests check the same part twice.
    std::unique_ptr<CVornakDocData> doc;
    std::vector<CCut> rects;
    std::array<int, CCart::kMaxDtl> selected{};
    std::array<uint8_t, CCart::kMaxDtl> fibre{};
    CUndoHistory history;

    // Plan, rectangles and fibre are taken from the store once, here, so the store must be fully
    // set up before a Window is built. Each m_nId in the plan must be a valid index into
    // store.lines.
    Window(CFakeDocStore& store, int plan) : doc(std::make_unique<CVornakDocData>(store, plan))
    {
        for (int i = 0; i < doc->m_plan.m_nAmDtl; ++i) {
            const CDtl& d = doc->m_plan.m_dtl[i];
            // The order is top, bottom, left, right. Part 1 of plan 0, at (700, 0) and 400 x 200,
            // becomes top 200, bottom 0, left 700, right 1100.
            rects.emplace_back(d.m_fY + d.m_fWidth, d.m_fY, d.m_fX, d.m_fX + d.m_fLength);
            fibre[i] = store.lines[d.m_nId].m_byFibre;
        }
    }
    // The result refers to this window's own members, so the code under test writes straight into
    // them and the Window must outlive it. The selection is not part of it.
    CPlanWindowParts Parts() { return {doc.get(), &rects, fibre, &history}; }
};

struct PartProperties : ::testing::Test {
    CScriptedPlatform platform;
    // Must stay declared before order, which is constructed from it; members are built in the
    // order of their declaration.
    CFakeDocStore store;
    CFakeClipOrder order{store};

    void SetUp() override
    {
        // Plans 0 and 1 open in windows, plan 2 not.
        store.lines = {PropsLine(600, 300, 3, 0), PropsLine(400, 200, 1, 2)};
        store.plans = {MakePlan(2800, 2000, {MakePart(0, 0, 0, 600, 300), MakePart(1, 700, 0, 400, 200)}),
                       MakePlan(2800, 2000, {MakePart(0, 0, 0, 600, 300)}),
                       MakePlan(2800, 2000, {MakePart(0, 0, 500, 600, 300)})};
    }
};

} // namespace

TEST_F(PartProperties, ChangeWithoutEditingIsNoChangeEvenWhenTheTextIsRounded)
{
    // With no decimals the dialog shows 600 for 600.25. If OnChange parsed the untouched text
    // back, the part would silently lose 0.25 and count as changed.
    COrder line = PropsLine(600.25f, 300, 1, 0);
    CPartPropertiesModel m(line, 0, 1, 1, Decimals(0));
    EXPECT_EQ(m.LengthText(), "  600");
    EXPECT_EQ(m.OnChange(m.LengthText(), m.WidthText(), m.FibreIndex()), CPartPropertiesModel::Confirm::Unchanged);
    EXPECT_FLOAT_EQ(m.m_fLength, 600.25f);
    // A typed value is taken as typed.
    EXPECT_EQ(m.OnChange("650", m.WidthText(), m.FibreIndex()), CPartPropertiesModel::Confirm::Changed);
    // Multiplicities and quantity are all 1, so there is a single copy, the scope needs no
    // question and no message may appear.
    EXPECT_EQ(m.m_nScope, CPartPropertiesModel::kScopeOnly);
    EXPECT_FLOAT_EQ(m.m_fLength, 650);
    EXPECT_TRUE(platform.Shown().empty());
}

TEST_F(PartProperties, SizesThatAreNoLengthKeepTheDialogOpen)
{
    CPartPropertiesModel m(PropsLine(600, 300, 1, 0), 0, 1, 1, Decimals(1));
    // Covers empty text, text that is no number, zero, a negative value, a value that is too
    // large, and a number with something after it, which a parser that stops at the first bad
    // character would accept as 60.
    for (const char* text : {"", "abc", "0", "-5", "12001", "60x"}) {
        SCOPED_TRACE(text);
        // The answer has to be scripted before OnChange, because the message is shown and answered
        // inside that call.
        platform.ExpectMessage(StrId::MsgPartBadSize, IDOK);
        EXPECT_EQ(m.OnChange(text, m.WidthText(), 0), CPartPropertiesModel::Confirm::Invalid);
        EXPECT_TRUE(platform.AllExpectedShown());
    }
}

TEST_F(PartProperties, FibreChoicesKeepAPartWithoutFibreWithoutFibre)
{
    // The last argument of OnChange is an index into FibreChoices, not a fibre value. For a part
    // of fibre 3 the list is {3}, so index 0 gives back 3; taken as a value it would turn the part
    // into one of fibre 0.
    CPartPropertiesModel without(PropsLine(600, 300, 1, 3), 0, 1, 1, Decimals(1));
    EXPECT_EQ(without.FibreChoices(), (std::vector<int>{3}));
    EXPECT_EQ(without.OnChange("610", without.WidthText(), 0), CPartPropertiesModel::Confirm::Changed);
    EXPECT_EQ(without.m_nFibre, 3);
    CPartPropertiesModel with(PropsLine(600, 300, 1, 1), 0, 1, 1, Decimals(1));
    EXPECT_EQ(with.FibreChoices(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(with.FibreIndex(), 1);
}

TEST_F(PartProperties, TheScopeQuestionFollowsMultiplicityAndQuantity)
{
    // The question depends on what exceeds 1: 260 for the order or article multiplicity alone, 261
    // for the line's quantity alone, 262 for both. With quantity 1 there is nothing to split off,
    // so the rows for 260 answer with OK or Cancel instead of Yes or No.
    struct Case {
        int order, article, quantity;
        int question;  // 0: none
        int answer;
        CPartPropertiesModel::Confirm confirm;
        // 0 is kScopeOnly, 1 is kScopeAll and 2 is kScopeSplit. Cancel leaves the scope at 0.
        int scope;
    } cases[] = {
        {1, 1, 1, 0, 0, CPartPropertiesModel::Confirm::Changed, 0},
        {2, 1, 1, 260, IDOK, CPartPropertiesModel::Confirm::Changed, 1},
        {1, 3, 1, 260, IDCANCEL, CPartPropertiesModel::Confirm::StayOpen, 0},
        {1, 1, 2, 261, IDYES, CPartPropertiesModel::Confirm::Changed, 1},
        {1, 1, 2, 261, IDNO, CPartPropertiesModel::Confirm::Changed, 2},
        {2, 1, 2, 262, IDNO, CPartPropertiesModel::Confirm::Changed, 2},
        {2, 2, 5, 262, IDCANCEL, CPartPropertiesModel::Confirm::StayOpen, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.order << " " << c.article << " " << c.quantity << " " << c.answer);
        CPartPropertiesModel m(PropsLine(600, 300, c.quantity, 0), 0, c.order, c.article, Decimals(1));
        if (c.question) platform.ExpectMessage(c.question, c.answer);
        EXPECT_EQ(m.OnChange("610", m.WidthText(), 0), c.confirm);
        EXPECT_EQ(m.m_nScope, c.scope);
        EXPECT_TRUE(platform.AllExpectedShown());
        EXPECT_FLOAT_EQ(m.m_fLength, 610);  // kept also when the question goes back to the dialog
    }
}

TEST_F(PartProperties, ThisLineOnlyChangesTheLineAndThePartAndWritesAtOnce)
{
    Window open0(store, 0);
    open0.selected[1] = 1;
    // Puts an ordinary step into the history first, so that the check further down can show that
    // the order change lies on top of it.
    open0.history.BeginUndoGroup();
    open0.history.SaveUndo(open0.doc->m_plan, 1);
    CPartPropertiesModel m(store.lines[1], 1, 1, 1, Decimals(1));
    ASSERT_EQ(m.OnChange("450", m.WidthText(), 1), CPartPropertiesModel::Confirm::Changed);  // Widthwise
    const auto changed = ApplyPartProperties(m, 1, open0.Parts(), {}, order);
    // One entry for the one window whose plan changed.
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_FLOAT_EQ(store.lines[1].m_fLength, 450);
    EXPECT_EQ(store.lines[1].m_byFibre, 1);
    // Widthwise: placed across, in the window and in the stored plan.
    const CDtl& d = open0.doc->m_plan.m_dtl[1];
    // The line is now 450 x 200. Fibre 1 lays its length along y, so the placed part measures 200
    // along x (m_fLength) and 450 along y (m_fWidth).
    EXPECT_FLOAT_EQ(d.m_fLength, 200);
    EXPECT_FLOAT_EQ(d.m_fWidth, 450);
    EXPECT_FLOAT_EQ(d.m_fX, 700);  // the part keeps its place
    EXPECT_FLOAT_EQ(open0.rects[1].m_fTop, 450);
    EXPECT_EQ(open0.fibre[1], 1);
    EXPECT_FLOAT_EQ(store.plans[0].m_dtl[1].m_fWidth, 450);
    // Undo takes the change back first, and only then the move before it.
    EXPECT_NE(open0.history.NextUndoOrderChange(), nullptr);
    // The line and the plan go out together in a single write.
    EXPECT_EQ(order.writes, 1);
}

TEST_F(PartProperties, ATurnedPartIsTurnedBackAfterTheChange)
{
    // Has to happen before the Window is built, or the window would hold the unturned part.
    store.plans[0].m_dtl[1] = MakePart(1, 700, 0, 200, 400);  // turned on the plan
    Window open0(store, 0);
    open0.selected[1] = 1;
    CPartPropertiesModel m(store.lines[1], 1, 1, 1, Decimals(1));
    // The fibre stays as it is, so the turn found on the plan must survive: the 400 x 200 line
    // lies as 200 x 400, and with length 500 it must become 200 x 500, not 500 x 200.
    ASSERT_EQ(m.OnChange("500", m.WidthText(), m.FibreIndex()), CPartPropertiesModel::Confirm::Changed);
    ApplyPartProperties(m, 1, open0.Parts(), {}, order);
    EXPECT_FLOAT_EQ(open0.doc->m_plan.m_dtl[1].m_fLength, 200);
    EXPECT_FLOAT_EQ(open0.doc->m_plan.m_dtl[1].m_fWidth, 500);
    EXPECT_FLOAT_EQ(store.plans[0].m_dtl[1].m_fWidth, 500);
}

TEST_F(PartProperties, AllPartsWithThisNumberChangeInEveryPlanOpenOrNot)
{
    Window open0(store, 0), open1(store, 1);
    open0.selected[0] = 1;
    // Gives the other window a step that was saved before the change. It must be gone afterwards,
    // since it goes back to a plan with the old size.
    open1.history.BeginUndoGroup();
    open1.history.SaveUndo(open1.doc->m_plan, 0);
    CPartPropertiesModel m(store.lines[0], 0, 1, 1, Decimals(1));
    platform.ExpectMessage(StrId::AllQuantity, IDYES);
    ASSERT_EQ(m.OnChange("620", "310", 0), CPartPropertiesModel::Confirm::Changed);
    ASSERT_EQ(m.m_nScope, CPartPropertiesModel::kScopeAll);
    const auto changed = ApplyPartProperties(m, 0, open0.Parts(), {open1.Parts()}, order);
    // Counts the changed windows, not the plans: three plans change, but plan 2 has no window.
    EXPECT_EQ(changed.size(), 2u);
    for (const CCart& p : store.plans) EXPECT_FLOAT_EQ(p.m_dtl[0].m_fLength, 620);
    // The part grows from its x and y, so its position stays the same.
    EXPECT_FLOAT_EQ(store.plans[2].m_dtl[0].m_fY, 500);
    EXPECT_FLOAT_EQ(open0.doc->m_plan.m_dtl[0].m_fWidth, 310);
    EXPECT_FLOAT_EQ(open1.doc->m_plan.m_dtl[0].m_fWidth, 310);
    EXPECT_FLOAT_EQ(open1.rects[0].m_fRight, 620);
    EXPECT_FLOAT_EQ(open0.doc->m_plan.m_dtl[1].m_fLength, 400);  // another line stays
    EXPECT_FALSE(open1.history.CanUndo());
    // One write covers the line and all three plans.
    EXPECT_EQ(order.writes, 1);
}

TEST_F(PartProperties, ThisPartOnlyMovesOnePartOfTheQuantityIntoANewLine)
{
    // Line 0: quantity 3 in an order of multiplicity 2, so 6 copies: three
    // placed (one in each plan), two in the clipboard, one more remaining.
    struct Order2 : CFakeClipOrder {
        using CFakeClipOrder::CFakeClipOrder;
        int OrderMultiplicity() const override { return 2; }
    } order2(store);
    // 3 pieces times multiplicity 2 make 6 copies. The two in the clipboard are counted as
    // remaining, so 3 placed and 3 remaining add up to 6.
    store.lines[0].m_nAmAll = 6;
    store.lines[0].m_nAmRemain = 3;
    order2.clip.m_arIndex = {0, 1, 0};
    order2.clip.m_nCount = 3;
    store.lines[1].m_nAmRemain = 1;
    Window open0(store, 0), open1(store, 1);
    open0.selected[0] = 1;
    open1.history.BeginUndoGroup();
    open1.history.SaveUndo(open1.doc->m_plan, 0);
    CPartPropertiesModel m(store.lines[0], 0, 2, 1, Decimals(1));
    platform.ExpectMessage(StrId::AllOrderAndQuantity, IDNO);
    ASSERT_EQ(m.OnChange("580", m.WidthText(), 2), CPartPropertiesModel::Confirm::Changed);
    ASSERT_EQ(m.m_nScope, CPartPropertiesModel::kScopeSplit);

    // Cancel in the add-part dialog changes nothing.
    const std::vector<COrder> linesBefore = store.lines;
    // An empty optional stands for Cancel. The new line has to be asked for before anything is
    // changed or written; otherwise a cancelled dialog would leave half a split behind. The same
    // model is used again below.
    auto cancel = [](const COrder&) { return std::optional<COrder>(); };
    EXPECT_TRUE(ApplyPartProperties(m, 0, open0.Parts(), {open1.Parts()}, order2, cancel).empty());
    EXPECT_EQ(store.lines.size(), 2u);
    EXPECT_FLOAT_EQ(store.plans[1].m_dtl[0].m_fLength, 600);
    EXPECT_EQ(order2.writes, 0);

    COrder asked;
    // Keeps the line that was proposed, so its amount and size can be checked apart from what is
    // stored. The line returned here, with its new number, is the one that gets added.
    auto number = [&](const COrder& line) {
        asked = line;
        COrder n = line;
        n.m_szNumber = "12a";
        return std::optional<COrder>(n);
    };
    const auto changed =
        ApplyPartProperties(m, 0, open0.Parts(), {open1.Parts()}, order2, number);
    EXPECT_EQ(asked.m_nAmount, 1);
    EXPECT_FLOAT_EQ(asked.m_fLength, 580);
    ASSERT_EQ(store.lines.size(), 3u);
    // Refers into the vector, so it may be taken only after the split has added its line; a later
    // growth of store.lines would leave it dangling.
    const COrder& fresh = store.lines[2];
    EXPECT_EQ(fresh.m_szNumber, "12a");
    EXPECT_EQ(fresh.m_nAmount, 1);
    // One piece times multiplicity 2 gives 2 copies. Both are taken from placed parts, so none of
    // the new line remains.
    EXPECT_EQ(fresh.m_nAmAll, 2);
    EXPECT_EQ(fresh.m_byFibre, 2);
    EXPECT_EQ(fresh.m_nAmRemain, 0);
    EXPECT_EQ(store.lines[0].m_nAmount, 2);
    EXPECT_EQ(store.lines[0].m_nAmAll, 4);
    EXPECT_EQ(store.lines[0].m_nAmRemain, 3);
    // The selected part and the next copy (in the other window's plan) moved;
    // the plan no window shows keeps its part of line 0.
    EXPECT_EQ(store.plans[0].m_dtl[0].m_nId, 2);
    EXPECT_EQ(store.plans[1].m_dtl[0].m_nId, 2);
    EXPECT_EQ(store.plans[2].m_dtl[0].m_nId, 0);
    EXPECT_FLOAT_EQ(store.plans[2].m_dtl[0].m_fLength, 600);
    EXPECT_EQ(open0.doc->m_plan.m_dtl[0].m_nId, 2);
    EXPECT_EQ(open1.doc->m_plan.m_dtl[0].m_nId, 2);
    EXPECT_FLOAT_EQ(open1.rects[0].m_fRight, 580);
    EXPECT_EQ(open1.fibre[0], 2);
    EXPECT_FALSE(open1.history.CanUndo());
    EXPECT_EQ(changed.size(), 2u);
    // Stored "turning allowed" flags are left as they were.
    EXPECT_EQ(store.plans[2].m_dtl[0].m_bRotate, 0);
    EXPECT_EQ(order2.writes, 1);
    // Totals still add up: placed + remaining = total on both lines.
    int placed0 = 0, placed2 = 0;
    for (const CCart& p : store.plans) {
        // A plan can be cut several times, so its parts count once for each of its m_nAmount
        // sheets.
        placed0 += p.GetAmDtl(0) * p.m_nAmount;
        placed2 += p.GetAmDtl(2) * p.m_nAmount;
    }
    EXPECT_EQ(placed0 + store.lines[0].m_nAmRemain, store.lines[0].m_nAmAll);
    EXPECT_EQ(placed2 + fresh.m_nAmRemain, fresh.m_nAmAll);
}

namespace {

// Line 0 of quantity 2 in an article of two: two copies on one 1000 x 600
// sheet, the second turned and standing at the sheet's right edge.
struct TwoCopies : PartProperties {
    // An article quantity of 2 means that one piece of the line stands for two copies. Splitting
    // off one piece therefore moves both copies on the sheet.
    struct Article2 : CFakeClipOrder {
        using CFakeClipOrder::CFakeClipOrder;
        int ArticleQuantity(const std::string&) const override { return 2; }
    } order2{store};

    // Replaces the base fixture's data without calling it. The tests also call it at the start of
    // each pass to restore the store; it does not reset order2 or platform, whose counts and
    // messages carry on.
    void SetUp() override
    {
        store.lines = {PropsLine(400, 200, 2, 2)};
        store.lines[0].m_nAmAll = 4;
        store.lines[0].m_nAmRemain = 2;
        // The second copy reaches from 800 to 1000, exactly the sheet's right edge. Being turned,
        // it has the line's width along x, so a wider line pushes it off the sheet.
        store.plans = {MakePlan(1000, 600, {MakePart(0, 0, 0, 400, 200), MakePart(0, 800, 0, 200, 400)})};
    }
    // Part 0 selected, its width typed, the scope question answered.
    CPartPropertiesModel Change(const char* width, int answer)
    {
        // Built from the stored line at the time of the call, so a second call compares with the
        // result of the first. Article quantity 2 and line quantity 2 lead to the question about
        // both.
        CPartPropertiesModel m(store.lines[0], 0, 1, 2, Decimals(1));
        platform.ExpectMessage(StrId::AllOrderAndQuantity, answer);
        EXPECT_EQ(m.OnChange(m.LengthText(), width, m.FibreIndex()), CPartPropertiesModel::Confirm::Changed);
        return m;
    }
    static std::optional<COrder> Number(const COrder& line)
    {
        COrder n = line;
        n.m_szNumber = "12a";
        return n;
    }
};

} // namespace

TEST_F(TwoCopies, EveryChangedCopyKeepsItsOwnTurn)
{
    for (int answer : {IDYES, IDNO}) {
        SCOPED_TRACE(answer == IDYES ? "all parts with this number" : "this part only");
        SetUp();
        Window w(store, 0);
        w.selected[0] = 1;
        const CPartPropertiesModel m = Change("150", answer);
        const auto changed = ApplyPartProperties(m, 0, w.Parts(), {}, order2, Number);
        EXPECT_EQ(changed.size(), 1u);
        for (const CCart* plan : {&w.doc->m_plan, &store.plans[0]}) {
            const CDtl& a = plan->m_dtl[0];
            const CDtl& b = plan->m_dtl[1];
            EXPECT_EQ(a.m_nId, b.m_nId);
            EXPECT_FLOAT_EQ(a.m_fLength, 400);
            EXPECT_FLOAT_EQ(a.m_fWidth, 150);
            EXPECT_FLOAT_EQ(b.m_fLength, 150) << "the turned copy stays turned";
            EXPECT_FLOAT_EQ(b.m_fWidth, 400);
            EXPECT_FLOAT_EQ(b.m_fX, 800);
        }
        // The turned copy starts at x 800 and is now 150 wide along x, so it ends at 950.
        EXPECT_FLOAT_EQ(w.rects[1].m_fRight, 950);
        EXPECT_TRUE(platform.AllExpectedShown());
    }
}

TEST_F(TwoCopies, ACopyThatWouldNoLongerFitOnItsSheetIsReportedAndNothingChanges)
{
    for (int answer : {IDYES, IDNO}) {
        SCOPED_TRACE(answer == IDYES ? "all parts with this number" : "this part only");
        SetUp();
        Window w(store, 0);
        w.selected[0] = 1;
        // The selected copy alone would fit, as it grows along y from 200 to 250 on a sheet 600
        // high. The other copy belongs to the change in both scopes and has to stop it.
        const CPartPropertiesModel m = Change("250", answer);  // the turned copy would reach 1050
        const std::vector<COrder> lines = store.lines;
        const CCart plan = store.plans[0];
        platform.ExpectMessage(StrId::MsgPartNoLongerFits, IDOK);
        EXPECT_TRUE(ApplyPartProperties(m, 0, w.Parts(), {}, order2, Number).empty());
        EXPECT_TRUE(platform.AllExpectedShown());
        ASSERT_FALSE(platform.Shown().empty());
        // Plans are counted from 1 in the message, so plan 0 appears as 1.
        EXPECT_TRUE(platform.Shown().back().text.ends_with("nesting plan 1.")) << platform.Shown().back().text;
        // In the split scope a new line must not be left behind when the change is refused.
        ASSERT_EQ(store.lines.size(), 1u);
        EXPECT_FLOAT_EQ(store.lines[0].m_fWidth, lines[0].m_fWidth);
        EXPECT_EQ(store.lines[0].m_nAmount, lines[0].m_nAmount);
        for (const CCart* p : {&w.doc->m_plan, &store.plans[0]})
            for (int i = 0; i < 2; ++i) {
                EXPECT_FLOAT_EQ(p->m_dtl[i].m_fLength, plan.m_dtl[i].m_fLength);
                EXPECT_FLOAT_EQ(p->m_dtl[i].m_fWidth, plan.m_dtl[i].m_fWidth);
                EXPECT_EQ(p->m_dtl[i].m_nId, 0);
            }
        // order2 lives through both passes, so this covers the writes of the two together.
        EXPECT_EQ(order2.writes, 0);
    }
}

TEST_F(TwoCopies, AChangeOfAllCopiesIsUndoneByChangingThemBack)
{
    Window w(store, 0);
    w.selected[0] = 1;
    const CCart before = store.plans[0];
    // No callback for a new line is given, since the answer Yes never splits.
    ApplyPartProperties(Change("150", IDYES), 0, w.Parts(), {}, order2);
    ApplyPartProperties(Change("200", IDYES), 0, w.Parts(), {}, order2);
    for (const CCart* p : {&w.doc->m_plan, &store.plans[0]})
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            // The turned copy shrinks to 800..950 and must grow back to 800..1000. If a change
            // moved the part, going there and back would not end at the old x.
            EXPECT_FLOAT_EQ(p->m_dtl[i].m_fX, before.m_dtl[i].m_fX);
            EXPECT_FLOAT_EQ(p->m_dtl[i].m_fLength, before.m_dtl[i].m_fLength);
            EXPECT_FLOAT_EQ(p->m_dtl[i].m_fWidth, before.m_dtl[i].m_fWidth);
        }
    EXPECT_FLOAT_EQ(store.lines[0].m_fWidth, 200);
}

namespace {

// Puts the lines and then the plans one after another as their stored images, so a comparison
// covers every field in the image, and an added line shows as a different length. The buffers
// start zeroed, so bytes that ToImage might not set still compare equal.
std::vector<uint8_t> Image(const std::vector<COrder>& lines, const std::vector<CCart>& plans)
{
    std::vector<uint8_t> bytes;
    for (const COrder& o : lines) {
        std::vector<uint8_t> b(COrder::kImageSize);
        o.ToImage(b.data());
        bytes.insert(bytes.end(), b.begin(), b.end());
    }
    for (const CCart& c : plans) {
        std::vector<uint8_t> b(CCart::kImageSize);
        c.ToImage(b.data());
        bytes.insert(bytes.end(), b.begin(), b.end());
    }
    return bytes;
}

// What the order, its plans and two windows hold, to compare whole states.
struct Snapshot {
    std::vector<uint8_t> stored;
    std::vector<uint8_t> shown;
    // Order line indexes only; m_nCount is not compared.
    std::vector<uint16_t> clip;
    bool operator==(const Snapshot&) const = default;
};

// Compares member by member, so a failure names the part that differs.
void ExpectSame(const Snapshot& now, const Snapshot& want)
{
    EXPECT_EQ(now.stored, want.stored) << "the order and its plans as stored";
    EXPECT_EQ(now.shown, want.shown) << "the windows' plans";
    EXPECT_EQ(now.clip, want.clip) << "the clipboard";
}

struct UndoPartProperties : PartProperties {
    Snapshot Take(const Window& a, const Window& b, const RClip& clip)
    {
        return {Image(store.lines, store.plans), Image({}, {a.doc->m_plan, b.doc->m_plan}), clip.m_arIndex};
    }
    // Tries to undo or redo an order change from w's history. No value means that the next step is
    // not an order change and the caller has to use the plan's own undo. An empty list means that
    // the step was dealt with but nothing changed; otherwise the list holds the windows' documents
    // that changed.
    static std::optional<std::vector<CVornakDocData*>> Step(bool redo, Window& w, Window& other, IPartClipOrder& o)
    {
        return StepPartProperties(redo, w.Parts(), {other.Parts()}, o);
    }
};

} // namespace

TEST_F(UndoPartProperties, UndoBringsBackLinesPlansAndWindowsAndRedoTheChange)
{
    Window open0(store, 0), open1(store, 1);
    open0.selected[0] = 1;
    // The window now shows 300 x 600 while the stored plan has 600 x 300. Undo must bring back
    // each as it was; copying one over the other would fail the comparison below.
    open1.doc->m_plan.m_dtl[0] = MakePart(0, 0, 0, 300, 600);  // turned in its window alone
    open1.rects[0] = RectOf(open1.doc->m_plan.m_dtl[0]);
    const Snapshot before = Take(open0, open1, order.clip);
    CPartPropertiesModel m(store.lines[0], 0, 1, 1, Decimals(1));
    platform.ExpectMessage(StrId::AllQuantity, IDYES);
    ASSERT_EQ(m.OnChange("620", "310", 1), CPartPropertiesModel::Confirm::Changed);  // widthwise too
    ASSERT_EQ(ApplyPartProperties(m, 0, open0.Parts(), {open1.Parts()}, order).size(), 2u);
    const Snapshot after = Take(open0, open1, order.clip);
    // Without this check the comparison after undo would also pass if the change had done nothing.
    ASSERT_NE(after, before);
    EXPECT_FALSE(open1.history.CanUndo()) << "the step belongs to the window it was made in";

    const auto undone = Step(false, open0, open1, order);
    ASSERT_TRUE(undone.has_value());
    EXPECT_EQ(undone->size(), 2u);
    ExpectSame(Take(open0, open1, order.clip), before);
    // Undo is itself written to the order: one write for the change, one for the undo, and a third
    // for the redo below.
    EXPECT_EQ(order.writes, 2);
    EXPECT_FLOAT_EQ(open1.rects[0].m_fRight, 300);
    EXPECT_EQ(open0.fibre[0], 0);
    EXPECT_FALSE(open0.history.CanUndo());

    ASSERT_TRUE(Step(true, open0, open1, order).has_value());
    ExpectSame(Take(open0, open1, order.clip), after);
    EXPECT_EQ(open0.fibre[0], 1);
    EXPECT_EQ(order.writes, 3);
    EXPECT_TRUE(open0.history.CanUndo());
    EXPECT_FALSE(open0.history.CanRedo());
}

TEST_F(UndoPartProperties, MovesBeforeAndAfterTheChangeAreUndoneInOrder)
{
    Window open0(store, 0), open1(store, 1);
    open0.selected[1] = 1;
    // Works on the same document, rectangles and history as open0.Parts(), so moves and order
    // changes land in one history in the order they were made.
    CPlanEdit edit(*open0.doc, open0.rects, open0.selected, open0.fibre, open0.history, {});
    // Returns a copy, so start, moved, changed and last keep their values while the plan goes on
    // changing.
    auto placed = [&] { return open0.doc->m_plan.m_dtl[1]; };
    const CDtl start = placed();
    ASSERT_TRUE(edit.ShiftLeft().changed);
    const CDtl moved = placed();
    ASSERT_NE(moved.m_fX, start.m_fX);
    CPartPropertiesModel m(store.lines[1], 1, 1, 1, Decimals(1));
    ASSERT_EQ(m.OnChange("450", m.WidthText(), m.FibreIndex()), CPartPropertiesModel::Confirm::Changed);
    ApplyPartProperties(m, 1, open0.Parts(), {open1.Parts()}, order);
    const CDtl changed = placed();
    ASSERT_TRUE(edit.ShiftRight().changed);
    const CDtl last = placed();

    // The order change has to be tried first. Step gives no value when a plain move is next, and
    // the plan's own undo then takes that move.
    auto undo = [&] {
        if (!Step(false, open0, open1, order)) edit.Undo();
    };
    auto redo = [&] {
        if (!Step(true, open0, open1, order)) edit.Redo();
    };
    // Checks the part, the order line and the window's rectangle together, because a step that
    // restores the plan but not the rectangle would leave the part drawn in the wrong place.
    auto expect = [&](const CDtl& d, float lineLength, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_FLOAT_EQ(placed().m_fX, d.m_fX);
        EXPECT_FLOAT_EQ(placed().m_fLength, d.m_fLength);
        EXPECT_FLOAT_EQ(store.lines[1].m_fLength, lineLength);
        EXPECT_FLOAT_EQ(open0.rects[1].m_fLeft, d.m_fX);
        EXPECT_FLOAT_EQ(open0.rects[1].m_fRight, d.m_fX + d.m_fLength);
    };
    undo();
    expect(changed, 450, "the last move back");
    undo();
    // The length goes from 450 back to 400, but x stays where the first move put it: undoing the
    // change must not also undo the move.
    expect(moved, 400, "the change back, the part where it was moved");
    undo();
    expect(start, 400, "the first move back");
    EXPECT_FALSE(open0.history.CanUndo());
    redo();
    redo();
    expect(changed, 450, "the move and the change again");
    redo();
    expect(last, 450, "the last move again");
    EXPECT_FALSE(open0.history.CanRedo());
}

TEST_F(UndoPartProperties, UndoOfASplitRemovesTheNewLineAndGivesItsQuantityBack)
{
    store.lines[0].m_nAmAll = 3;
    store.lines[0].m_nAmRemain = 2;
    store.lines[1].m_nAmRemain = 1;
    // The clipboard refers to order lines by index and is part of the snapshot, so undo and redo
    // have to leave it matching the lines as well.
    order.clip.m_arIndex = {0, 1, 0};
    order.clip.m_nCount = 3;
    Window open0(store, 0), open1(store, 1);
    open0.selected[0] = 1;
    const Snapshot before = Take(open0, open1, order.clip);
    CPartPropertiesModel m(store.lines[0], 0, 1, 1, Decimals(1));
    platform.ExpectMessage(StrId::AllQuantity, IDNO);
    ASSERT_EQ(m.OnChange("580", m.WidthText(), m.FibreIndex()), CPartPropertiesModel::Confirm::Changed);
    auto number = [](const COrder& line) {
        COrder n = line;
        n.m_szNumber = "12a";
        return std::optional<COrder>(n);
    };
    ApplyPartProperties(m, 0, open0.Parts(), {open1.Parts()}, order, number);
    ASSERT_EQ(store.lines.size(), 3u);
    ASSERT_EQ(open0.doc->m_plan.m_dtl[0].m_nId, 2);
    const Snapshot after = Take(open0, open1, order.clip);

    ASSERT_TRUE(Step(false, open0, open1, order).has_value());
    EXPECT_EQ(store.lines.size(), 2u);
    EXPECT_EQ(store.lines[0].m_nAmount, 3);
    ExpectSame(Take(open0, open1, order.clip), before);
    // Step takes no callback for a number, so the redo has to bring back the added line from what
    // the history holds, without asking again.
    ASSERT_TRUE(Step(true, open0, open1, order).has_value());
    ExpectSame(Take(open0, open1, order.clip), after);
}

TEST_F(UndoPartProperties, AChangeOverwrittenSinceIsReportedAndLeavesTheHistory)
{
    Window open0(store, 0), open1(store, 1);
    open0.selected[1] = 1;
    CPlanEdit edit(*open0.doc, open0.rects, open0.selected, open0.fibre, open0.history, {});
    const float start = open0.doc->m_plan.m_dtl[1].m_fX;
    ASSERT_TRUE(edit.ShiftLeft().changed);
    CPartPropertiesModel m(store.lines[1], 1, 1, 1, Decimals(1));
    ASSERT_EQ(m.OnChange("450", m.WidthText(), m.FibreIndex()), CPartPropertiesModel::Confirm::Changed);
    ApplyPartProperties(m, 1, open0.Parts(), {}, order);
    // The same line changed again from another window's history.
    store.lines[1].m_fWidth = 250;
    // Taken after the line was overwritten. The refused undo must keep this state, with width 250,
    // and not return to the one before the change.
    const Snapshot now = Take(open0, open1, order.clip);
    const int writes = order.writes;

    platform.ExpectMessage(StrId::MsgPartChangeNotUndone, IDOK);
    const auto r = Step(false, open0, open1, order);
    ASSERT_TRUE(r.has_value());
    // A value with an empty list: the step was handled and reported, so the caller must not go on
    // to undo the earlier move in the same go.
    EXPECT_TRUE(r->empty());
    EXPECT_TRUE(platform.AllExpectedShown());
    ExpectSame(Take(open0, open1, order.clip), now);
    EXPECT_EQ(order.writes, writes);
    // The move before it is still there to undo.
    EXPECT_FALSE(Step(false, open0, open1, order).has_value());
    EXPECT_TRUE(edit.Undo().changed);
    EXPECT_FLOAT_EQ(open0.doc->m_plan.m_dtl[1].m_fX, start);
    EXPECT_FALSE(open0.history.CanUndo());
}
