// The part clipboard commands without a window: Remove Part(s) and Paste
// with the remaining quantities of the order, the plan's multiplicity, the
// fit rules, the 300-part limit, stale clipboard entries and the undo list.
#include <gtest/gtest.h>

#include "CPartClip.h"
#include "CScriptedPlatform.h"
#include "CVornakDocData.h"
#include "ClipOrderFake.h"
#include "PlanDocFakes.h"
#include "RcrStringIds.h"

namespace {

// Exercises CPartClip on plans and order lines held in memory. Open copies a stored plan into doc
// and builds the rectangles, selection and fibre entries that run parallel to its parts; Clip then
// wraps this state, so Open must come first. RemoveParts moves selected parts into the order's
// clipboard and raises the remaining quantity of their lines, and Paste does the reverse on
// whichever plan is open. Clipboard, lines and stored plans survive a new Open, which is how parts
// travel from one plan to another.
COrder Line(const std::string& number, float length, float width, int remain, uint8_t fibre = 0)
{
    COrder o;
    o.m_szNumber = number;
    o.m_fLength = length;
    o.m_fWidth = width;
    o.m_fThick = 16;
    o.m_byFibre = fibre;
    o.m_nAmount = 1;
    o.m_nAmRemain = remain;
    return o;
}

struct PartClipboard : ::testing::Test {
    CScriptedPlatform platform;
    CFakeDocStore store;
    // Keeps a reference to store, which therefore has to be declared first.
    CFakeClipOrder order{store};
    std::unique_ptr<CVornakDocData> doc;
    std::vector<CCut> rects;
    // Holds 0 for an unselected part and otherwise its place in the order of selection, starting
    // from 1.
    std::array<int, CCart::kMaxDtl> selected{};
    std::array<uint8_t, CCart::kMaxDtl> fibre{};
    CUndoHistory history;

    void SetUp() override
    {
        store.lines = {Line("1", 600, 300, 0), Line("2", 400, 200, 0, 1)};
        store.plans = {MakePlan(2800, 2000, {MakePart(0, 0, 0, 600, 300), MakePart(1, 700, 0, 200, 400),
                                             MakePart(0, 0, 400, 600, 300)}),
                       MakePlan(2800, 2000, {})};
    }
    // Starts over on another plan. The per-part arrays are cleared first because they are indexed
    // by slot and would otherwise describe parts of the previous plan.
    void Open(int plan)
    {
        doc = std::make_unique<CVornakDocData>(store, plan);
        rects.clear();
        selected.fill(0);
        fibre.fill(0);
        for (int i = 0; i < doc->m_plan.m_nAmDtl; ++i) {
            const CDtl& d = doc->m_plan.m_dtl[i];
            // The arguments are top, bottom, left and right, with y growing upwards: the third
            // part at y = 400 and 300 wide gives top 700 and bottom 400.
            rects.emplace_back(d.m_fY + d.m_fWidth, d.m_fY, d.m_fX, d.m_fX + d.m_fLength);
            fibre[i] = store.lines[d.m_nId].m_byFibre;
        }
        // Undo records name parts by slot, so they mean nothing on a different plan.
        history.Clear();
    }
    // A fresh object for each command; whatever must last between commands lives in the fixture.
    CPartClip Clip() { return CPartClip(*doc, rects, selected, fibre, history, order); }
    // Selects the given slots in the order listed and answers the question with Yes. The slots are
    // those before the removal, which closes the gaps.
    void RemoveConfirmed(std::initializer_list<int> parts)
    {
        int n = 0;
        for (int p : parts) selected[p] = ++n;
        platform.ExpectMessage(StrId::RemoveQuestion, IDYES);
        EXPECT_TRUE(Clip().RemoveParts().changed);
    }
    // Entries are indices of order lines, one per copy; the count is kept equal to the number of
    // entries.
    void SetClip(std::vector<uint16_t> entries)
    {
        order.clip.m_arIndex = std::move(entries);
        order.clip.m_nCount = static_cast<int>(order.clip.m_arIndex.size());
    }
};

} // namespace

TEST_F(PartClipboard, RemoveThenPasteOnAnotherPlanRoundTripsTheRemainingQuantity)
{
    Open(0);
    EXPECT_FALSE(Clip().CanRemove());
    RemoveConfirmed({0, 1});

    // The last part moved into the first slot; nothing stays selected.
    ASSERT_EQ(doc->m_plan.m_nAmDtl, 1);
    EXPECT_FLOAT_EQ(doc->m_plan.m_dtl[0].m_fY, 400);
    EXPECT_EQ(rects.size(), 1u);
    EXPECT_FLOAT_EQ(rects[0].m_fBottom, 400);
    EXPECT_EQ(selected[0], 0);
    EXPECT_EQ(store.lines[0].m_nAmRemain, 1);
    EXPECT_EQ(store.lines[1].m_nAmRemain, 1);
    EXPECT_EQ(order.clip.m_arIndex, (std::vector<uint16_t>{0, 1}));
    EXPECT_EQ(order.clip.m_nCount, 2);
    EXPECT_EQ(store.plans[0].m_nAmDtl, 1);  // the stored copy follows at once
    // One write for the whole command, not one per removed part.
    EXPECT_EQ(order.writes, 1);
    EXPECT_TRUE(doc->m_bPartsCountChanged);
    // The part left covers 180000 of 5600000 sq.mm, about 3.21 percent.
    EXPECT_NEAR(doc->m_plan.m_fUse, 100.0f * 600 * 300 / (2800 * 2000), 1e-3);

    Open(1);
    ASSERT_TRUE(Clip().CanPaste());
    const CPlanEditResult r = Clip().Paste();
    EXPECT_TRUE(r.changed);
    EXPECT_TRUE(platform.Shown().size() == 1);  // only the removal's question
    ASSERT_EQ(doc->m_plan.m_nAmDtl, 2);
    // Pasted parts are staggered by a twentieth of the plan's width, here 100 mm. The first starts
    // at x = -100, outside the sheet, and the second is 100 mm higher.
    const float step = 2000.0f / 20;
    const CDtl& first = doc->m_plan.m_dtl[0];
    const CDtl& second = doc->m_plan.m_dtl[1];
    EXPECT_EQ(first.m_nId, 0);
    EXPECT_FLOAT_EQ(first.m_fX, -step);
    EXPECT_FLOAT_EQ(first.m_fY, 0);
    // Widthwise: laid across, rotation not allowed.
    EXPECT_EQ(second.m_nId, 1);
    EXPECT_FLOAT_EQ(second.m_fY, step);
    EXPECT_FLOAT_EQ(second.m_fLength, 200);
    EXPECT_FLOAT_EQ(second.m_fWidth, 400);
    EXPECT_EQ(second.m_bRotate, 0);
    // The pasted parts become the selection, numbered in the order they were laid.
    EXPECT_EQ(selected[0], 1);
    EXPECT_EQ(selected[1], 2);
    EXPECT_EQ(fibre[1], 1);
    EXPECT_EQ(store.lines[0].m_nAmRemain, 0);
    EXPECT_EQ(store.lines[1].m_nAmRemain, 0);
    EXPECT_TRUE(order.clip.m_arIndex.empty());
    EXPECT_EQ(order.clip.m_nCount, 0);
    EXPECT_EQ(store.plans[1].m_nAmDtl, 2);
    EXPECT_FALSE(Clip().CanPaste());
}

TEST_F(PartClipboard, RemoveAnsweredNoChangesNothing)
{
    Open(0);
    // Earlier clipboard content, there to show that a refused removal does not empty it.
    SetClip({1});
    selected[0] = 1;
    platform.ExpectMessage(StrId::RemoveQuestion, IDNO);
    EXPECT_FALSE(Clip().RemoveParts().changed);
    EXPECT_EQ(doc->m_plan.m_nAmDtl, 3);
    EXPECT_EQ(order.clip.m_arIndex, (std::vector<uint16_t>{1}));
    EXPECT_EQ(order.writes, 0);
    ASSERT_FALSE(platform.Shown().empty());
    EXPECT_NE(platform.Shown()[0].text.find("You will not be able to undo this command."), std::string::npos);
}

TEST_F(PartClipboard, MultiplicityDecidesHowManyCopiesMakeOnePart)
{
    store.plans[0].m_nAmount = 3;
    Open(0);
    RemoveConfirmed({1});
    // The plan is cut three times, so taking one part off it frees three copies, each with its own
    // entry.
    EXPECT_EQ(order.clip.m_arIndex, (std::vector<uint16_t>(3, 1)));
    EXPECT_EQ(store.lines[1].m_nAmRemain, 3);

    struct Case {
        int multiplicity;
        int laid;
        size_t left;
        bool told;
    } cases[] = {{1, 3, 0, false}, {3, 1, 0, false}, {2, 1, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiplicity);
        store.lines[1].m_nAmRemain = 3;
        SetClip({1, 1, 1});
        store.plans[1] = MakePlan(2800, 2000, {}, c.multiplicity);
        Open(1);
        // Forgets the messages of the previous case, so that index 0 below is the one from this
        // paste.
        platform.ClearShown();
        if (c.told) platform.ExpectMessage(StrId::NotPasted, IDOK);
        Clip().Paste();
        EXPECT_EQ(doc->m_plan.m_nAmDtl, c.laid);
        EXPECT_EQ(order.clip.m_arIndex.size(), c.left);
        EXPECT_EQ(store.lines[1].m_nAmRemain, 3 - c.laid * c.multiplicity);
        if (c.told) {
            ASSERT_EQ(platform.Shown().size(), 1u);
            // Searching backwards from position 0 tests whether the text begins with these words;
            // the number counts copies that were left over.
            EXPECT_EQ(platform.Shown()[0].text.rfind("1 parts are not pasted", 0), 0u);
        }
        EXPECT_TRUE(platform.AllExpectedShown());
    }
}

TEST_F(PartClipboard, PartsThatDoNotSuitThePlanStayInTheClipboard)
{
    struct Case {
        const char* what;
        float thick;
        int material;
        uint8_t lineFibre;
        int planFibre;
    } cases[] = {{"thicker plan", 16.5f, 0, 0, 0},
                 {"other material", 16, 2, 0, 0},
                 {"without fiber onto a plan with fibre", 16, 0, 3, 0},
                 {"with fibre onto a plan without", 16, 0, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.lines[0].m_byFibre = c.lineFibre;
        store.lines[0].m_nAmRemain = 2;
        // Multiplicity 2 matches the two clipboard entries and the two missing copies, so the
        // quantities would allow one part and only the mismatch under test can refuse it.
        store.plans[1] = MakePlan(2800, 2000, {}, 2);
        store.plans[1].m_fThick = c.thick;
        store.plans[1].m_nMaterial = c.material;
        store.plans[1].m_nFibre = c.planFibre;
        SetClip({0, 0});
        Open(1);
        platform.ExpectMessage(StrId::NotPasted, IDOK);
        EXPECT_FALSE(Clip().Paste().changed);
        EXPECT_EQ(doc->m_plan.m_nAmDtl, 0);
        EXPECT_EQ(order.clip.m_arIndex, (std::vector<uint16_t>{0, 0}));
        EXPECT_EQ(store.lines[0].m_nAmRemain, 2);
        // The counter is not reset between the cases, so no refused paste may have written.
        EXPECT_EQ(order.writes, 0);
        EXPECT_TRUE(platform.AllExpectedShown());
    }
}

TEST_F(PartClipboard, AnyDirectionAndWithoutFiberAreLaidTurnable)
{
    store.lines[0].m_byFibre = 2;
    store.lines[0].m_nAmRemain = 1;
    SetClip({0});
    Open(1);
    Clip().Paste();
    ASSERT_EQ(doc->m_plan.m_nAmDtl, 1);
    // Fibre 2 lets the part turn and keeps the line's own length of 600, whereas fibre 1 swapped
    // the sides and forbade rotation.
    EXPECT_EQ(doc->m_plan.m_dtl[0].m_bRotate, 1);
    EXPECT_FLOAT_EQ(doc->m_plan.m_dtl[0].m_fLength, 600);
}

TEST_F(PartClipboard, PasteNeverLaysCopiesTheOrderDoesNotLackNorReadsBeyondItsLines)
{
    // Line 0 has no copy left, line 1 one, and index 7 names no line: only
    // one part is laid and no remaining quantity goes below zero.
    store.lines[1].m_nAmRemain = 1;
    SetClip({0, 1, 1, 7});
    Open(1);
    platform.ExpectMessage(StrId::NotPasted, IDOK);
    EXPECT_TRUE(Clip().Paste().changed);
    EXPECT_EQ(doc->m_plan.m_nAmDtl, 1);
    EXPECT_EQ(doc->m_plan.m_dtl[0].m_nId, 1);
    EXPECT_EQ(store.lines[0].m_nAmRemain, 0);
    EXPECT_EQ(store.lines[1].m_nAmRemain, 0);
    // Entries with no missing copy behind them are dropped, unlike parts that merely do not suit
    // the plan, which stay for another one.
    EXPECT_TRUE(order.clip.m_arIndex.empty());
    EXPECT_EQ(platform.Shown()[0].text.rfind("3 parts", 0), 0u);
}

TEST_F(PartClipboard, PasteIsRefusedWhenNothingRemains)
{
    SetClip({0});
    Open(1);
    platform.ExpectMessage(StrId::NotPasted, IDOK);
    EXPECT_FALSE(Clip().Paste().changed);
    EXPECT_EQ(doc->m_plan.m_nAmDtl, 0);
    EXPECT_EQ(store.lines[0].m_nAmRemain, 0);
    EXPECT_EQ(order.writes, 0);
    // The stale entry is gone, so Paste is off now.
    EXPECT_FALSE(Clip().CanPaste());
}

TEST_F(PartClipboard, AFullPlanTakesNoMorePartsAndSaysSo)
{
    // One short of the limit of 300, so the first copy still fits and the second does not.
    std::vector<CDtl> parts(299, MakePart(0, 0, 0, 10, 10));
    store.plans[1] = MakePlan(2800, 2000, parts);
    store.lines[0].m_nAmRemain = 2;
    SetClip({0, 0});
    Open(1);
    ASSERT_TRUE(Clip().CanPaste());
    platform.ExpectMessage(StrId::PlanFull, IDOK);
    // Queued second: the full plan is reported when the copy is refused, the count of unpasted
    // parts after that.
    platform.ExpectMessage(StrId::NotPasted, IDOK);
    EXPECT_TRUE(Clip().Paste().changed);
    EXPECT_TRUE(platform.AllExpectedShown());
    EXPECT_EQ(doc->m_plan.m_nAmDtl, 300);
    EXPECT_EQ(store.lines[0].m_nAmRemain, 1);
    // The copy that found no room stays in the clipboard.
    EXPECT_EQ(order.clip.m_arIndex, (std::vector<uint16_t>{0}));
    // Off although the clipboard still holds an entry, because the plan has no free slot.
    EXPECT_FALSE(Clip().CanPaste());
}

TEST_F(PartClipboard, RemovalEmptiesTheUndoListOnlyWhenItNamesARemovedPart)
{
    Open(0);
    history.BeginUndoGroup();
    // Records the part in slot 2, which is not the one removed first.
    history.SaveUndo(doc->m_plan, 2);
    RemoveConfirmed({0});
    // The third part moved into slot 0 and its record went with it.
    ASSERT_EQ(history.Count(), 2);
    // The record named slot 2 until the last part moved into the gap; had it kept that number,
    // undo would reach past the single part left after the next removal.
    EXPECT_EQ(history.Record(1).m_nDtl, 0);

    // Slot 0 now holds the recorded part, so this removal takes away what undo would restore, and
    // the whole list goes.
    RemoveConfirmed({0});
    EXPECT_EQ(history.Count(), 0);
    EXPECT_FALSE(history.CanUndo());
}

TEST_F(PartClipboard, RemovingFromASecondPlanReplacesTheFirstRemoval)
{
    store.plans[1] = MakePlan(2800, 2000, {MakePart(1, 0, 0, 200, 400)});
    Open(0);
    RemoveConfirmed({0});
    Open(1);
    RemoveConfirmed({0});
    // Only the second plan's part is here; a removal replaces the clipboard and does not add to
    // it.
    EXPECT_EQ(order.clip.m_arIndex, (std::vector<uint16_t>{1}));
    EXPECT_EQ(store.lines[0].m_nAmRemain, 1);  // still lacks its copy
    EXPECT_EQ(store.plans[1].m_nAmDtl, 0);
}
