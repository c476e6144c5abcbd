// The plan document without windows: the plan check and its messages, the
// save question, saving with failing writes, the rests stored per sheet and
// the frozen plan whose rests another order took, and the closing dialogue.
#include <gtest/gtest.h>

#include "CScriptedPlatform.h"
#include "CVornakDocData.h"
#include "PlanDocFakes.h"
#include "RcrStringIds.h"

namespace {

// The document is declared last and so destroyed first, while the store and view it was given
// still exist.
struct PlanDoc : ::testing::Test {
    CScriptedPlatform platform;
    CFakeDocStore store;
    CFakeDocView view;

    CVornakDocData& Open(CCart plan, int index = 0)
    {
        // Plans skipped by a higher index are left default-built, so plan 2 can be opened alone.
        if (static_cast<int>(store.plans.size()) <= index) store.plans.resize(index + 1);
        store.plans[index] = plan;
        // The document is replaced but the store stays, so counters, rests and failure flags carry
        // over from one Open to the next in a test.
        doc = std::make_unique<CVornakDocData>(store, index);
        doc->SetView(&view);
        return *doc;
    }
    std::unique_ptr<CVornakDocData> doc;
};

// The parts cover x 0..600 and 600..1200. They touch without overlapping, so saving this plan
// raises no question.
CCart CleanPlan()
{
    return MakePlan(2800, 2070, {MakePart(0, 0, 0, 600, 400), MakePart(0, 600, 0, 600, 400)});
}

} // namespace

// ---- the check ----

struct CheckCase {
    const char* name;
    std::vector<CDtl> parts;
    std::vector<CCut> rests;
    // Empty means that the check must find nothing; the expected return value is derived from this
    // too.
    const char* message;
};

// Each case opens its own plan on a 2800 x 2070 sheet. A part at x 2750 with length 100 ends at
// 2850 and so counts as outside. One part can cause two findings: at 2750, 1600 it is both outside
// and on the rest.
TEST_F(PlanDoc, CheckNamesWhatItFound)
{
    // The rest covers x 2000..2800 and y 1500..2070, so the part at 2100, 1600 lies wholly on it.
    const CCut rest(2070, 1500, 2000, 2800);  // top, bottom, left, right
    const std::vector<CheckCase> cases = {
        {"clean", {MakePart(0, 0, 0, 100, 100), MakePart(0, 100, 0, 100, 100)}, {}, ""},
        {"overlap", {MakePart(0, 0, 0, 100, 100), MakePart(0, 50, 50, 100, 100)}, {},
         "Some parts overlap the other ones.\n"},
        {"outside", {MakePart(0, 2750, 0, 100, 100)}, {}, "Some parts located outside the sheet area.\n"},
        {"below the sheet", {MakePart(0, 10, -1, 100, 100)}, {},
         "Some parts located outside the sheet area.\n"},
        {"on a rest", {MakePart(0, 2100, 1600, 100, 100)}, {rest}, "Some parts overlap rests.\n"},
        {"overlap and rest",
         {MakePart(0, 0, 0, 100, 100), MakePart(0, 50, 50, 100, 100), MakePart(0, 2100, 1600, 100, 100)},
         {rest}, "Some parts overlap the other ones and  rests.\n"},
        {"outside and overlap", {MakePart(0, 0, 0, 100, 100), MakePart(0, 50, 50, 100, 100), MakePart(0, 2750, 0, 100, 100)},
         {}, "Some parts located outside the sheet area and  parts overlap the other ones.\n"},
        {"outside and rest", {MakePart(0, 2750, 1600, 100, 100)}, {rest},
         "Some parts located outside the sheet area and  parts overlap rests.\n"},
        {"all three",
         {MakePart(0, 0, 0, 100, 100), MakePart(0, 50, 50, 100, 100), MakePart(0, 2750, 1600, 100, 100)},
         {rest}, "Some parts located outside the sheet area,  parts overlap the other ones and  rests.\n"},
        // Truncated, 0..100 and 100..200 only touch.
        {"touching after truncation", {MakePart(0, 0, 0, 100.5f, 100), MakePart(0, 100.2f, 0, 100, 100)}, {}, ""},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The store holds no rests here, so they are put into the document after opening.
        Open(MakePlan(2800, 2070, c.parts)).m_rests = c.rests;
        std::string message;
        EXPECT_EQ(doc->CheckPlan(message), *c.message != 0);
        EXPECT_EQ(message, c.message);
    }
}

// Found parts are numbered from 1 in plan order, and 0 means not selected. Parts 0 and 2 overlap
// and part 3 ends at 2890, beyond 2800, so they get 1, 2 and 3. Part 1 is in order and loses its
// old number 5.
TEST_F(PlanDoc, CheckSelectsTheFoundPartsInOrderAndRepaints)
{
    view.selected[1] = 5;  // an earlier selection goes
    Open(MakePlan(2800, 2070, {MakePart(0, 0, 0, 100, 100), MakePart(0, 500, 0, 100, 100),
                               MakePart(0, 50, 50, 100, 100), MakePart(0, 2790, 0, 100, 100)}));
    std::string message;
    ASSERT_TRUE(doc->CheckPlan(message));
    EXPECT_EQ(view.selected[0], 1);
    EXPECT_EQ(view.selected[1], 0);
    EXPECT_EQ(view.selected[2], 2);
    EXPECT_EQ(view.selected[3], 3);
    EXPECT_EQ(view.repaints, 1);
}

// The parts overlap just as in the cases above, yet the result is false. Without a view, false
// therefore says nothing about the state of the plan.
TEST_F(PlanDoc, CheckWithoutViewReportsNothing)
{
    Open(MakePlan(2800, 2070, {MakePart(0, 0, 0, 100, 100), MakePart(0, 50, 50, 100, 100)}));
    doc->SetView(nullptr);
    std::string message;
    EXPECT_FALSE(doc->CheckPlan(message));
    EXPECT_TRUE(message.empty());
}

// ---- the save question ----

TEST_F(PlanDoc, SaveQuestionFollowsTheFlags)
{
    // Index 2 shows that the texts count plans from 1: the question below names plan 3.
    Open(CleanPlan(), 2);
    // -1 stands for nothing to save, which callers can tell from the three answers of the message
    // box.
    EXPECT_EQ(doc->QuerySaveChanges(), -1);
    EXPECT_FALSE(doc->OnUpdateSaveNestingPlan());

    doc->m_bPartsCountChanged = 1;  // removal and paste wrote the order already
    // A changed part count alone is answered with Yes without showing a message.
    EXPECT_EQ(doc->QuerySaveChanges(), IDYES);
    EXPECT_TRUE(platform.Shown().empty());

    // Cleared so that the route flag alone has to bring up the question.
    doc->m_bPartsCountChanged = 0;
    doc->m_bRouteChanged = 1;
    EXPECT_TRUE(doc->OnUpdateSaveNestingPlan());
    platform.ExpectMessage(StrId::NestingPlan, IDNO);
    EXPECT_EQ(doc->QuerySaveChanges(), IDNO);
    ASSERT_EQ(platform.Shown().size(), 1u);
    EXPECT_EQ(platform.Shown()[0].text, "Nesting Plan3 was edited. Save changes?");
    EXPECT_EQ(platform.Shown()[0].buttons, MsgButtons::YesNoCancel);
}

// ---- saving ----

TEST_F(PlanDoc, SaveWritesOrderPlanRouteAndClearsTheFlags)
{
    Open(CleanPlan());
    // Part 1 moves from 600 to 700, away from part 0, so the plan stays free of problems and is
    // saved without a question.
    doc->m_plan.m_dtl[1].m_fX = 700;
    doc->m_route = {CCut(2070, 0, 600, 600)};
    doc->m_bPartsChanged = doc->m_bRouteChanged = 1;
    EXPECT_TRUE(doc->OnSaveNestingPlan());
    EXPECT_EQ(store.orderWrites, 1);
    EXPECT_EQ(store.plans[0].m_dtl[1].m_fX, 700);
    // The cut length is filled in by the save; the expected value is the store's simple sum of the
    // sheet sides.
    EXPECT_EQ(store.plans[0].m_fCutLength, 2800 + 2070);
    ASSERT_EQ(store.routes[0].size(), 1u);
    EXPECT_FALSE(doc->HasChanges());
    EXPECT_EQ(store.restWrites, 0);  // rests unchanged: not touched
}

// The writes do not depend on each other. When the order write fails, the rests are still written
// and their flag is cleared, so a flag that stays set names what the next save has to repeat.
TEST_F(PlanDoc, FailedWritesKeepTheFlagsAndAreReported)
{
    struct FailCase {
        const char* name;
        bool order, plan, rests;
    };
    for (const FailCase& f : {FailCase{"order", true, false, false}, FailCase{"plan", false, true, false},
                              FailCase{"rests", false, false, true}}) {
        SCOPED_TRACE(f.name);
        store.failOrder = f.order;
        store.failPlan = f.plan;
        store.failRests = f.rests;
        // A fresh document for each case, so no flag is left over from the one before.
        Open(CleanPlan());
        doc->m_rests = {CCut(2070, 1500, 2000, 2800)};
        doc->m_bPartsChanged = doc->m_bRestsChanged = doc->m_bRouteChanged = 1;
        platform.ExpectMessage(StrId::MsgPlanNotSaved);
        EXPECT_FALSE(doc->SavePlan());
        // One flag covers both the order and the plan write, so a failure of either keeps it.
        EXPECT_EQ(doc->m_bPartsChanged != 0, f.order || f.plan);
        EXPECT_EQ(doc->m_bRestsChanged != 0, f.rests);
        EXPECT_EQ(doc->m_bRouteChanged, 0);  // memory only, cannot fail

        // Once the database is writable again the next save goes through.
        store.failOrder = store.failPlan = store.failRests = false;
        EXPECT_TRUE(doc->SavePlan());
        EXPECT_FALSE(doc->HasChanges());
    }
}

// Two rests on three sheets make six stored records, and the rest of the other order makes seven.
// The records run sheet by sheet: index 0 is the other order's, 1 and 2 are the two rests of the
// first sheet.
TEST_F(PlanDoc, RestsAreStoredOncePerSheetAndCollapseOnOpening)
{
    store.rests.push_back(MakeRest(0, "Other", 0, 0, 500, 500));  // another order's plan 0
    Open(MakePlan(2800, 2070, {MakePart(0, 0, 0, 600, 400)}, 3));
    // The second cut has top 1000, bottom 400, left 0 and right 300. It is stored as length 300 -
    // 0 = 300 and width 1000 - 400 = 600 at x 0, y 400.
    doc->m_rests = {CCut(2070, 1500, 2000, 2800), CCut(1000, 400, 0, 300)};
    doc->m_bRestsChanged = 1;
    ASSERT_TRUE(doc->SavePlan());
    ASSERT_EQ(store.rests.size(), 7u);
    EXPECT_EQ(store.rests[0].m_szOrder, "Other");
    const CSheetWaste& w = store.rests[2];  // first sheet, second rest
    EXPECT_EQ(w.m_fLength, 300);
    EXPECT_EQ(w.m_fWidth, 600);
    EXPECT_EQ(w.m_fX, 0);
    EXPECT_EQ(w.m_fY, 400);
    EXPECT_EQ(w.m_fThick, 16);
    EXPECT_EQ(w.m_nCart, 0);
    EXPECT_EQ(w.m_szOrder, "Kitchen");
    EXPECT_TRUE(w.m_szOrderUse.empty());

    // Opening turns the six records back into two cuts; the second again has top 400 + 600 = 1000
    // and right 0 + 300 = 300.
    CVornakDocData reopened(store, 0);
    ASSERT_EQ(reopened.m_rests.size(), 2u);
    EXPECT_EQ(reopened.m_rests[1].m_fTop, 1000);
    EXPECT_EQ(reopened.m_rests[1].m_fRight, 300);
}

// One taken rest out of two is enough to freeze the whole plan. The freeze is worked out from the
// rest stock when the plan is opened, by the order named as user in the record.
TEST_F(PlanDoc, RestsTakenByAnotherOrderFreezeThePlan)
{
    store.rests.push_back(MakeRest(0, "Kitchen", 2000, 1500, 800, 570));
    store.rests.push_back(MakeRest(0, "Kitchen", 0, 1500, 800, 570, "Hall"));
    Open(CleanPlan());
    EXPECT_FALSE(doc->CanChangeRests());
    EXPECT_TRUE(doc->IsViewOnly());
    EXPECT_EQ(doc->RestsTakenBy(), "Hall");
    EXPECT_TRUE(CVornakDocData::ChangesPlan(32833));  // Calculate Rests
    EXPECT_TRUE(CVornakDocData::ChangesPlan(32906));  // Calculate Route
    EXPECT_FALSE(CVornakDocData::ChangesPlan(32797));  // Scale

    // Even with flags set from outside, nothing of a frozen plan is written.
    doc->m_bPartsChanged = doc->m_bRestsChanged = 1;
    // If this empty list were written, the rest that the other order uses would vanish from the
    // stock.
    doc->m_rests.clear();
    // Saving a frozen plan reports success although it writes nothing, so the caller must not take
    // true as proof of a write.
    EXPECT_TRUE(doc->SavePlan());
    EXPECT_EQ(store.planWrites + store.restWrites + store.orderWrites, 0);
    EXPECT_EQ(store.rests.size(), 2u);

    // The stock has no rest for plan index 1, so the freeze of plan 0 does not reach it.
    Open(CleanPlan(), 1);  // another plan of the order is free
    EXPECT_TRUE(doc->CanChangeRests());
    EXPECT_FALSE(doc->IsViewOnly());
}

TEST_F(PlanDoc, SaveAsksOnProblemsUnlessAcceptedOnClosing)
{
    // The parts share the square from 50 to 100 in both directions, which the check reports as an
    // overlap.
    Open(MakePlan(2800, 2070, {MakePart(0, 0, 0, 100, 100), MakePart(0, 50, 50, 100, 100)}));
    doc->m_bPartsChanged = 1;
    platform.ExpectMessage(StrId::MsgContinueSaving, IDNO);
    // No stops the save before any write, and the changed flag stays set for the next attempt.
    EXPECT_FALSE(doc->OnSaveNestingPlan());
    EXPECT_EQ(platform.Shown().back().text,
              "Some parts overlap the other ones.\nContinue saving the nesting plan?");
    EXPECT_NE(platform.Shown().back().helpId, 0);
    EXPECT_EQ(store.planWrites, 0);

    platform.ExpectMessage(StrId::MsgContinueSaving, IDYES);
    EXPECT_TRUE(doc->OnSaveNestingPlan());
    EXPECT_EQ(store.planWrites, 1);

    // Marks the problems as accepted, which the closing dialogue does after its own question, so
    // the user is not asked twice.
    doc->m_bChecked = 1;
    // The save above cleared the flag, so it is set again to give the next save something to
    // write.
    doc->m_bPartsChanged = 1;
    EXPECT_TRUE(doc->OnSaveNestingPlan());  // no question
    EXPECT_EQ(store.planWrites, 2);
}

TEST_F(PlanDoc, PrintingAChangedPlanAsksToSaveItFirst)
{
    // Unchanged: printed without a question.
    Open(CleanPlan());
    // The result tells whether to go on printing, not whether anything was saved.
    EXPECT_TRUE(doc->SaveBeforePrint(true));
    EXPECT_TRUE(platform.Shown().empty());
    // Yes saves, also when the check finds nothing; Cancel prints nothing.
    doc->m_bPartsChanged = 1;
    platform.ExpectMessage(StrId::NestingPlan, IDYES);
    EXPECT_TRUE(doc->SaveBeforePrint(true));
    EXPECT_EQ(store.planWrites, 1);
    doc->m_bPartsChanged = 1;
    platform.ExpectMessage(StrId::NestingPlan, IDCANCEL);
    EXPECT_FALSE(doc->SaveBeforePrint(true));
    // Cancel left the changed flag set, so the question comes again. No lets the printing go on
    // with the edits unsaved.
    platform.ExpectMessage(StrId::NestingPlan, IDNO);
    EXPECT_TRUE(doc->SaveBeforePrint(true));
    EXPECT_EQ(store.planWrites, 1);

    // A plan with problems: the warning offers Cancel only where asked for.
    Open(MakePlan(2800, 2070, {MakePart(0, 0, 0, 100, 100), MakePart(0, 50, 50, 100, 100)}));
    doc->m_bPartsChanged = 1;
    platform.ExpectMessage(StrId::NestingPlan, IDYES);
    platform.ExpectMessage(StrId::MsgContinueSaving, IDCANCEL);
    // The argument true adds the Cancel button to the warning, and Cancel there stops the
    // printing.
    EXPECT_FALSE(doc->SaveBeforePrint(true));
    EXPECT_EQ(platform.Shown().back().buttons, MsgButtons::YesNoCancel);
    platform.ExpectMessage(StrId::NestingPlan, IDYES);
    platform.ExpectMessage(StrId::MsgContinueSaving, IDNO);
    // With two buttons, No refuses just the saving and the print goes on, so the write count stays
    // at 1. The plan remains changed, and the next call asks again.
    EXPECT_TRUE(doc->SaveBeforePrint(false));
    EXPECT_EQ(platform.Shown().back().buttons, MsgButtons::YesNo);
    EXPECT_EQ(store.planWrites, 1);
    platform.ExpectMessage(StrId::NestingPlan, IDYES);
    platform.ExpectMessage(StrId::MsgContinueSaving, IDYES);
    EXPECT_TRUE(doc->SaveBeforePrint(false));
    EXPECT_EQ(store.planWrites, 2);
}

// ---- the closing dialogue ----

TEST_F(PlanDoc, CloseWithProblemsAsksFirst)
{
    Open(MakePlan(2800, 2070, {MakePart(0, 0, 0, 100, 100), MakePart(0, 50, 50, 100, 100)}));
    doc->m_bPartsChanged = 1;
    platform.ExpectMessage(StrId::MsgClosePlan, IDNO);
    EXPECT_FALSE(doc->QueryClose());
    // The refusal must not be recorded as accepted problems, or a later save would skip its
    // question.
    EXPECT_EQ(doc->m_bChecked, 0);
    EXPECT_TRUE(doc->m_bPartsChanged);

    platform.ExpectMessage(StrId::MsgClosePlan, IDYES);
    // Accepting the problems leads on to the save question; they are two separate decisions.
    platform.ExpectMessage(StrId::NestingPlan, IDNO);
    EXPECT_TRUE(doc->QueryClose());
    // No to saving, followed by a completed close, drops the flags without writing the plan.
    EXPECT_FALSE(doc->HasChanges());
    EXPECT_EQ(store.planWrites, 0);
}

TEST_F(PlanDoc, AbandonedCloseKeepsTheEditsAndTheCheck)
{
    CCart empty = MakePlan(2800, 2070, {});
    Open(empty, 2);
    doc->m_bRestsChanged = 1;
    doc->m_rests = {CCut(100, 0, 0, 100), CCut(150, 50, 50, 150)};  // no part: nothing to check
    platform.ExpectMessage(StrId::NestingPlan, IDNO);
    // Emptiness is asked about after the save question, so the close can still be abandoned once
    // No was answered there. The edits may therefore be dropped only when every question is
    // through.
    platform.ExpectMessage(StrId::MsgPlanEmpty, IDNO);
    EXPECT_FALSE(doc->QueryClose());
    EXPECT_TRUE(doc->m_bRestsChanged);  // the No to saving did not throw them away
    EXPECT_EQ(platform.Shown().back().text, "Nesting Plan 3  is empty. Close nesting plan?");
    EXPECT_EQ(platform.Shown().back().caption, "Editing nesting plans");

    // With problems accepted and the close then abandoned, the next save checks again.
    Open(MakePlan(2800, 2070, {MakePart(0, 0, 0, 100, 100), MakePart(0, 50, 50, 100, 100)}));
    doc->m_bPartsChanged = 1;
    platform.ExpectMessage(StrId::MsgClosePlan, IDYES);
    platform.ExpectMessage(StrId::NestingPlan, IDCANCEL);
    EXPECT_FALSE(doc->QueryClose());
    // Yes to the first question set the mark, and the Cancel that followed has to take it back.
    EXPECT_EQ(doc->m_bChecked, 0);
    EXPECT_TRUE(doc->m_bPartsChanged);
}

// A failed save must keep the document open with its flag set, since the edits exist nowhere else.
// Closing can then be tried again and asks once more.
TEST_F(PlanDoc, CloseSavesAndStaysOpenWhenTheSaveFails)
{
    Open(CleanPlan());
    doc->m_bPartsChanged = 1;
    store.failPlan = true;
    platform.ExpectMessage(StrId::NestingPlan, IDYES);
    platform.ExpectMessage(StrId::MsgPlanNotSaved);
    EXPECT_FALSE(doc->QueryClose());
    EXPECT_TRUE(doc->m_bPartsChanged);

    store.failPlan = false;
    platform.ExpectMessage(StrId::NestingPlan, IDYES);
    EXPECT_TRUE(doc->QueryClose());
    EXPECT_FALSE(doc->HasChanges());
}

// The number is the index plus 1, right-aligned to three places. Unpadded, 12 would sort before 2
// as text.
TEST_F(PlanDoc, OpenedPlansTextIsPaddedForSorting)
{
    EXPECT_EQ(CVornakDocData::OpenedPlansText(0), "Nesting Plan   1");
    EXPECT_EQ(CVornakDocData::OpenedPlansText(11), "Nesting Plan  12");
}
