// The edit commands of the plan view without a window (rotate, align,
// combine, shift, placing control, the shared frame) and the undo history
// (groups, undo, redo, the full block, dropping the records of parts).
#include <gtest/gtest.h>

#include "CPlanEdit.h"
#include "CScriptedPlatform.h"
#include "CVornakDocData.h"
#include "PlanDocFakes.h"

namespace {

// Holds the state that the edit commands work on. Each command runs through a new CPlanEdit, so
// whatever must outlast it, such as the history and the selection, lives here.
struct PlanEditing : ::testing::Test {
    CScriptedPlatform platform;
    CFakeDocStore store;
    std::unique_ptr<CVornakDocData> doc;
    std::vector<CCut> rects;
    std::array<int, CCart::kMaxDtl> selected{};
    std::array<uint8_t, CCart::kMaxDtl> fibre{};
    CUndoHistory history;
    CPlanEditValues values;

    // Replaces the plan and its rectangles but leaves selection, fibre codes, trims and history
    // alone. A test that opens a second plan sets these again where they matter.
    void Open(float length, float width, std::vector<CDtl> parts)
    {
        store.plans = {MakePlan(length, width, std::move(parts))};
        doc = std::make_unique<CVornakDocData>(store, 0);
        rects.clear();
        for (int i = 0; i < doc->m_plan.m_nAmDtl; ++i) {
            const CDtl& d = doc->m_plan.m_dtl[i];
            // The rectangle takes top, bottom, left and right in this order, so the part's y
            // values come before its x values.
            rects.emplace_back(d.m_fY + d.m_fWidth, d.m_fY, d.m_fX, d.m_fX + d.m_fLength);
        }
        // The gap kept between neighbouring parts; it explains the odd 4 in the expected positions
        // below.
        values.kerf = 4;
    }
    // Selects parts in the order given.
    void Select(std::initializer_list<int> parts)
    {
        // Old numbers must go first, or parts of an earlier selection would still take part.
        selected.fill(0);
        int n = 0;
        for (int p : parts) selected[p] = static_cast<int>(++n);
    }
    CPlanEdit Edit() { return CPlanEdit(*doc, rects, selected, fibre, history, values); }
    const CDtl& Part(int i) const { return doc->m_plan.m_dtl[i]; }
};

// A macro and not a function, so that a failure is reported at the line of the test. The loop
// wrapper makes it one statement, which lets it stand as the body of a for.
#define EXPECT_PLACED(part, x, y, length, width)  \
    do {                                          \
        EXPECT_FLOAT_EQ((part).m_fX, x);          \
        EXPECT_FLOAT_EQ((part).m_fY, y);          \
        EXPECT_FLOAT_EQ((part).m_fLength, length); \
        EXPECT_FLOAT_EQ((part).m_fWidth, width);  \
    } while (0)

} // namespace

// ---- the commands ----

TEST_F(PlanEditing, RotateTurnsTheTurnableSelectionClockwiseAsOneGroup)
{
    Open(2800, 2070, {MakePart(0, 100, 200, 600, 300), MakePart(0, 700, 200, 400, 300), MakePart(0, 0, 1000, 50, 50)});
    // Codes 2 and 3 allow turning and 0 does not.
    fibre = {2, 3, 0};
    Select({0});
    ASSERT_TRUE(Edit().CanRotate());
    Edit().Rotate();
    // A single part keeps its lower left corner and just swaps length and width.
    EXPECT_PLACED(Part(0), 100, 200, 300, 600);

    // Two parts side by side along x become stacked along y; the lower-left
    // corner of the group stays.
    Open(2800, 2070, {MakePart(0, 100, 200, 600, 300), MakePart(0, 700, 200, 400, 300)});
    fibre = {2, 3};
    Select({0, 1});
    Edit().Rotate();
    // The group spans x 100..1100 from y 200. Distance from its right edge becomes height: part 0
    // ends at 700, so y is 200 + 1100 - 700 = 600. Part 1 ends at 1100 and lands at y 200.
    EXPECT_PLACED(Part(0), 100, 600, 300, 600);
    EXPECT_PLACED(Part(1), 100, 200, 300, 400);
    EXPECT_FLOAT_EQ(rects[1].m_fTop, 600);
}

// When no selected part can turn, the command must leave no trace: no undo group to step through
// and no changed flag that would bring up the save question.
TEST_F(PlanEditing, RotateLeavesFibredPartsAlone)
{
    Open(2800, 2070, {MakePart(0, 100, 200, 600, 300), MakePart(0, 700, 200, 400, 300)});
    fibre = {0, 1};
    Select({0, 1});
    EXPECT_FALSE(Edit().CanRotate());
    EXPECT_FALSE(Edit().Rotate().changed);
    EXPECT_PLACED(Part(0), 100, 200, 600, 300);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(doc->m_bPartsChanged);
}

// The common top and right edges are cut to whole numbers, 700.6 to 700 and 900.7 to 900, so even
// the outermost part moves a little. The bottom edge keeps its fraction, 10.4.
TEST_F(PlanEditing, AlignsMeetOnTheOutermostEdge)
{
    // Tops at 700.6 and 650, bottoms at 10.4 and 50, rights at 900.7 and 800.
    auto open = [&] {
        // Opened anew before each command, as the one before has moved the parts.
        Open(2800, 2070, {MakePart(0, 100, 10.4f, 800.7f, 690.2f), MakePart(0, 500, 50, 300, 600)});
        Select({0, 1});
    };
    open();
    Edit().AlignTop();
    EXPECT_FLOAT_EQ(Part(0).m_fY + Part(0).m_fWidth, 700);
    EXPECT_FLOAT_EQ(Part(1).m_fY + Part(1).m_fWidth, 700);
    open();
    Edit().AlignBottom();
    EXPECT_FLOAT_EQ(Part(0).m_fY, 10.4f);
    EXPECT_FLOAT_EQ(Part(1).m_fY, 10.4f);
    open();
    Edit().AlignLeft();
    EXPECT_FLOAT_EQ(Part(1).m_fX, 100);
    open();
    Edit().AlignRight();
    EXPECT_FLOAT_EQ(Part(0).m_fX + Part(0).m_fLength, 900);
    EXPECT_FLOAT_EQ(Part(1).m_fX + Part(1).m_fLength, 900);
}

// The part selected first stays and the others line up after it with the kerf between.
// Horizontally: 1000 + 300 + 4 = 1304, then 1304 + 100 + 4 = 1408. The other coordinate of each
// part is kept.
TEST_F(PlanEditing, CombineFollowsTheOrderOfSelection)
{
    // A, B, C selected in the order C, A, B.
    Open(2800, 2070, {MakePart(0, 0, 0, 100, 50), MakePart(0, 0, 500, 200, 60), MakePart(0, 1000, 300, 300, 70)});
    Select({2, 0, 1});
    ASSERT_TRUE(Edit().CanAlign());
    Edit().CombineHorizontally();
    EXPECT_PLACED(Part(2), 1000, 300, 300, 70);
    EXPECT_PLACED(Part(0), 1304, 0, 100, 50);
    EXPECT_PLACED(Part(1), 1408, 500, 200, 60);

    Open(2800, 2070, {MakePart(0, 0, 0, 100, 50), MakePart(0, 0, 500, 200, 60), MakePart(0, 1000, 300, 300, 70)});
    Select({2, 0, 1});
    Edit().CombineVertically();
    // Part 2 reaches up to 300 + 70 = 370, plus 4 gives 374; the next is 374 + 50 + 4 = 428.
    EXPECT_PLACED(Part(0), 0, 374, 100, 50);
    EXPECT_PLACED(Part(1), 0, 428, 200, 60);
}

struct ShiftCase {
    const char* name;
    // A pointer to the command lets one table drive all four directions.
    CPlanEditResult (CPlanEdit::*command)();
    std::vector<CDtl> parts;  // part 0 is selected
    float trim;
    float x, y;               // where part 0 ends
};

// Against a part, the selection stops one kerf away: moving left, 300 + 200 + 4 = 504; moving
// right, 2000 - 4 - 200 = 1796. Against the sheet edge the trim counts without a kerf: 2800 - 10 -
// 200 = 2590.
TEST_F(PlanEditing, ShiftsStopAtTheNearestPartOrTheTrim)
{
    const CDtl sel = MakePart(0, 1000, 1000, 200, 100);
    // The band in which parts stand in the way is the selection's own extent widened by the kerf,
    // here from y 1000 - 4 = 996. A part with its top at 996.5 reaches 0.5 into it and is passed;
    // one with its top at 997 reaches 1 into it and stops the move.
    const std::vector<ShiftCase> cases = {
        {"left to the trim", &CPlanEdit::ShiftLeft, {sel}, 10, 10, 1000},
        {"left to a part", &CPlanEdit::ShiftLeft, {sel, MakePart(0, 300, 950, 200, 100)}, 10, 504, 1000},
        {"left past a part overlapping the band by less than 1", &CPlanEdit::ShiftLeft,
         {sel, MakePart(0, 300, 896.5f, 200, 100)}, 10, 10, 1000},
        {"left: a part overlapping the band by 1 stops it", &CPlanEdit::ShiftLeft,
         {sel, MakePart(0, 300, 897, 200, 100)}, 10, 504, 1000},
        {"left ignores parts past the front", &CPlanEdit::ShiftLeft,
         {sel, MakePart(0, 1100, 1000, 300, 100)}, 10, 10, 1000},
        {"left from inside the trim moves right", &CPlanEdit::ShiftLeft, {MakePart(0, 5, 1000, 200, 100)}, 10, 10, 1000},
        {"right to the trim", &CPlanEdit::ShiftRight, {sel}, 10, 2590, 1000},
        {"right to a part", &CPlanEdit::ShiftRight, {sel, MakePart(0, 2000, 1050, 100, 100)}, 10, 1796, 1000},
        {"up to the trim", &CPlanEdit::ShiftUp, {sel}, 10, 1000, 1960},
        {"up to a part", &CPlanEdit::ShiftUp, {sel, MakePart(0, 1100, 1500, 100, 100)}, 10, 1000, 1396},
        {"down to the trim", &CPlanEdit::ShiftDown, {sel}, 10, 1000, 10},
        {"down to a part", &CPlanEdit::ShiftDown, {sel, MakePart(0, 900, 300, 200, 100)}, 10, 1000, 404},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open(2800, 2070, c.parts);
        values.trimTop = values.trimBottom = values.trimLeft = values.trimRight = c.trim;
        Select({0});
        ASSERT_TRUE(Edit().CanShift());
        CPlanEdit edit = Edit();
        (edit.*c.command)();
        EXPECT_FLOAT_EQ(Part(0).m_fX, c.x);
        EXPECT_FLOAT_EQ(Part(0).m_fY, c.y);
    }
}

// The distance is measured once, at the front edge: 1000 - 504 = 496. Part 1 moves by the same
// amount, from 1500 to 1004, so the selected parts keep their places relative to each other.
TEST_F(PlanEditing, ShiftMovesTheWholeSelectionByTheFrontsDistance)
{
    Open(2800, 2070, {MakePart(0, 1000, 1000, 200, 100), MakePart(0, 1500, 1200, 200, 100), MakePart(0, 300, 950, 200, 100)});
    Select({0, 1});
    Edit().ShiftLeft();
    EXPECT_FLOAT_EQ(Part(0).m_fX, 504);
    EXPECT_FLOAT_EQ(Part(1).m_fX, 1004);
    EXPECT_FLOAT_EQ(Part(2).m_fX, 300);
}

// Parts are brought back to touch the sheet from outside, not onto it. A part too far right gets x
// 2800, one too far left gets x -200, which is minus its length, and the same holds for y with
// 2070 and -100. The command needs no selection.
TEST_F(PlanEditing, PlacingControlBringsPartsBackWithoutUndoOrRouteLoss)
{
    Open(2800, 2070, {MakePart(0, 5000, 100, 200, 100), MakePart(0, 100, 100, 200, 100),
                      MakePart(0, -500, -300, 200, 100), MakePart(0, 100, 3000, 200, 100)});
    doc->m_route = {CCut(2070, 0, 302, 302)};
    const CPlanEditResult r = Edit().PlacingControl();
    EXPECT_TRUE(r.repaintAll);
    EXPECT_PLACED(Part(0), 2800, 100, 200, 100);
    EXPECT_PLACED(Part(1), 100, 100, 200, 100);
    EXPECT_PLACED(Part(2), -200, -100, 200, 100);
    EXPECT_PLACED(Part(3), 100, 2070, 200, 100);
    EXPECT_FLOAT_EQ(rects[0].m_fLeft, 2800);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(doc->m_route.size(), 1u);
    EXPECT_TRUE(doc->m_bPartsChanged);
}

TEST_F(PlanEditing, FrameDeletesTheRouteAndNamesTheRepaintArea)
{
    Open(2800, 2070, {MakePart(0, 100, 100, 200, 100), MakePart(0, 500, 300, 200, 100)});
    Select({0, 1});
    CPlanEditResult r = Edit().AlignBottom();
    EXPECT_FALSE(r.repaintAll);  // no route: only where the parts were and are
    ASSERT_TRUE(r.repaint);
    EXPECT_FLOAT_EQ(r.repaint->m_fLeft, 100);
    EXPECT_FLOAT_EQ(r.repaint->m_fBottom, 100);
    EXPECT_FLOAT_EQ(r.repaint->m_fRight, 700);
    // The area joins old and new places: part 1 reached up to 400 before it was aligned to y 100,
    // and that strip must be redrawn too.
    EXPECT_FLOAT_EQ(r.repaint->m_fTop, 400);
    EXPECT_TRUE(doc->m_bPartsChanged);
    EXPECT_FALSE(doc->m_bRouteChanged);

    // Moving parts makes a route invalid, so it is deleted. Its lines can run anywhere on the
    // sheet, hence the full repaint.
    doc->m_route = {CCut(2070, 0, 302, 302)};
    r = Edit().ShiftUp();
    EXPECT_TRUE(r.repaintAll);
    EXPECT_TRUE(doc->m_route.empty());
    EXPECT_TRUE(doc->m_bRouteChanged);
}

// ---- undo and redo ----

TEST_F(PlanEditing, UndoRestoresACommandInOneStepAndRedoRepeatsIt)
{
    Open(2800, 2070, {MakePart(0, 100, 100, 200, 100), MakePart(0, 500, 300, 200, 100), MakePart(0, 900, 600, 200, 100)});
    fibre = {2, 2, 2};
    Select({0, 1, 2});
    EXPECT_FALSE(Edit().CanUndo());
    Edit().Rotate();
    // Kept as a copy, since redo has to bring back just these positions.
    const CCart rotated = doc->m_plan;
    // Cleared to show that undo counts as a change of its own and sets the flag again.
    doc->m_bPartsChanged = 0;
    ASSERT_TRUE(Edit().CanUndo());
    EXPECT_TRUE(Edit().Undo().repaintAll);
    EXPECT_PLACED(Part(0), 100, 100, 200, 100);
    EXPECT_PLACED(Part(1), 500, 300, 200, 100);
    EXPECT_PLACED(Part(2), 900, 600, 200, 100);
    // Undo has to restore the rectangles together with the plan.
    EXPECT_FLOAT_EQ(rects[2].m_fLeft, 900);
    EXPECT_TRUE(doc->m_bPartsChanged);
    EXPECT_FALSE(Edit().CanUndo());
    ASSERT_TRUE(Edit().CanRedo());
    Edit().Redo();
    for (int i = 0; i < 3; ++i) EXPECT_PLACED(Part(i), rotated.m_dtl[i].m_fX, rotated.m_dtl[i].m_fY, 100, 200);
    EXPECT_FALSE(Edit().CanRedo());
}

TEST_F(PlanEditing, UndoTwiceRedoOnceAndANewEditEndsRedo)
{
    Open(2800, 2070, {MakePart(0, 1000, 1000, 200, 100)});
    // Without trim the two shifts end at exactly x 0 and y 0.
    values.trimLeft = values.trimBottom = 0;
    Select({0});
    Edit().ShiftLeft();
    Edit().ShiftDown();
    Edit().Undo();
    Edit().Undo();
    EXPECT_PLACED(Part(0), 1000, 1000, 200, 100);
    Edit().Redo();
    EXPECT_PLACED(Part(0), 0, 1000, 200, 100);
    EXPECT_TRUE(Edit().CanRedo());  // the second move can still come back
    Edit().Undo();
    // A new edit cuts off the steps that were undone, because they started from positions that no
    // longer exist.
    Edit().ShiftRight();
    EXPECT_FALSE(Edit().CanRedo());
    // What remains is the group mark and one record. The position is the index of the last record
    // in effect, here 1.
    EXPECT_EQ(history.Count(), 2);
    EXPECT_EQ(history.Position(), 1);
}

// The records hold parts only, so a route deleted by an edit stays deleted after undo and has to
// be calculated again.
TEST_F(PlanEditing, UndoDoesNotBringBackTheRoute)
{
    Open(2800, 2070, {MakePart(0, 100, 100, 200, 100), MakePart(0, 500, 300, 200, 100)});
    doc->m_route = {CCut(2070, 0, 302, 302)};
    Select({0, 1});
    Edit().AlignLeft();
    Edit().Undo();
    EXPECT_TRUE(doc->m_route.empty());
}

// ---- the history's block ----

namespace {

// Part i starts at x = y = i, so the expected positions below are the index plus the moves made.
CCart PlanOf(int parts)
{
    std::vector<CDtl> d;
    for (int i = 0; i < parts; ++i) d.push_back(MakePart(0, float(i), float(i), 10, 10));
    return MakePlan(2800, 2070, d);
}

// Imitates one edit command: a mark, then for each part its state saved before it is moved. Saved
// after the move, undo would restore the new place.
void Group(CUndoHistory& h, CCart& plan, std::initializer_list<int> parts, float moveBy = 1)
{
    h.BeginUndoGroup();
    for (int p : parts) {
        h.SaveUndo(plan, p);
        plan.m_dtl[p].m_fX += moveBy;
    }
}

// Position -1 means that there is nothing left to undo; otherwise it is the index of a record
// within the count.
void ExpectInvariant(const CUndoHistory& h)
{
    EXPECT_GE(h.Count(), 0);
    EXPECT_LE(h.Count(), CUndoHistory::kRecords);
    EXPECT_GE(h.Position(), -1);
    EXPECT_LE(h.Position(), h.Count() - 1);
}

} // namespace

// The block holds 500 records. With 500 in use, the next group of two needs room, so the oldest
// group of three is dropped: 500 - 3 + 2 = 499.
TEST(UndoHistory, FullBlockDropsTheOldestWholeGroup)
{
    CCart plan = PlanOf(10);
    CUndoHistory h;
    // 166 groups of a mark and two records: 498 records.
    for (int g = 0; g < 166; ++g) Group(h, plan, {0, 1});
    Group(h, plan, {2});  // 500 exactly
    EXPECT_EQ(h.Count(), 500);
    Group(h, plan, {3});  // the first group goes
    EXPECT_EQ(h.Count(), 499);
    // The block must begin with a mark; half a group left at the start would undo just part of a
    // command.
    EXPECT_TRUE(h.Record(0).IsGroupMark());
    ExpectInvariant(h);
    // Everything kept can still be undone group by group.
    int undos = 0;
    while (h.CanUndo()) {
        h.Undo(plan);
        ExpectInvariant(h);
        ++undos;
    }
    // 166 groups and two more were added and one was dropped.
    EXPECT_EQ(undos, 167);
}

// A single group cannot make room by dropping older ones, so it loses its own oldest records. What
// is left must still count as one step, which a single undo uses up.
TEST(UndoHistory, GroupLargerThanTheBlockKeepsItsNewestRecords)
{
    CCart plan = PlanOf(300);
    CUndoHistory h;
    h.BeginUndoGroup();
    for (int i = 0; i < 600; ++i) h.SaveUndo(plan, i % 300);
    ExpectInvariant(h);
    EXPECT_LE(h.Count(), 500);
    h.Undo(plan);
    EXPECT_FALSE(h.CanUndo());
    ExpectInvariant(h);
}

TEST(UndoHistory, NewGroupAfterManyUndosOnAFullBlockStaysInBounds)
{
    CCart plan = PlanOf(10);
    CUndoHistory h;
    for (int g = 0; g < 250; ++g) Group(h, plan, {g % 10});  // 500 records
    ASSERT_EQ(h.Count(), 500);
    // Undoing 240 of 250 groups leaves 10 in effect, which is 20 records, and 480 waiting for
    // redo.
    for (int u = 0; u < 240; ++u) h.Undo(plan);
    const float x = plan.m_dtl[5].m_fX;
    Group(h, plan, {5});  // the redo tail goes first: nothing else is dropped
    ExpectInvariant(h);
    // 20 records plus the new mark and its record make 22. Dropping old groups before the redo
    // tail would have cost steps that can still be undone.
    EXPECT_EQ(h.Count(), 22);
    EXPECT_EQ(h.Position(), 21);
    h.Undo(plan);
    EXPECT_FLOAT_EQ(plan.m_dtl[5].m_fX, x);
    int undos = 0;
    while (h.CanUndo()) {
        h.Undo(plan);
        ++undos;
    }
    EXPECT_EQ(undos, 10);
}

TEST(UndoHistory, DroppingARecordsPartKeepsTheRestUndoable)
{
    CCart plan = PlanOf(3);
    CUndoHistory h;
    Group(h, plan, {0, 1}, 100);  // parts 0 and 1 move
    Group(h, plan, {1}, 100);     // part 1 only
    Group(h, plan, {2}, 100);     // part 2, then undone
    // Leaves the third group as a redo step, so the drop has to be right on both sides of the
    // position.
    h.Undo(plan);
    // Part 1 changed its size elsewhere: no record may bring the old one back.
    plan.m_dtl[1].m_fLength = 55;
    h.DropPartRecords({1});
    ExpectInvariant(h);
    // Seven records become four: the first group loses one of three, the second goes together with
    // its mark, and the third keeps its two.
    EXPECT_EQ(h.Count(), 4);  // group 1 with part 0, group 3 with part 2
    // The position moves down with the dropped records and again points at the last record of the
    // first group.
    EXPECT_EQ(h.Position(), 1);
    ASSERT_TRUE(h.CanRedo());
    h.Redo(plan);
    EXPECT_FLOAT_EQ(plan.m_dtl[2].m_fX, 102);
    h.Undo(plan);
    h.Undo(plan);
    EXPECT_FALSE(h.CanUndo());
    EXPECT_FLOAT_EQ(plan.m_dtl[0].m_fX, 0);
    // Part 1 keeps both moves, 1 + 100 + 100, since no record is left to take them back.
    EXPECT_FLOAT_EQ(plan.m_dtl[1].m_fX, 201);
    EXPECT_FLOAT_EQ(plan.m_dtl[1].m_fLength, 55);
}

TEST(UndoHistory, RecordOfAPartNoLongerOnThePlanIsSkipped)
{
    CCart plan = PlanOf(3);
    CUndoHistory h;
    Group(h, plan, {0, 2}, 10);
    plan.m_nAmDtl = 2;  // part 2 went
    // Undo returns the indexes of the parts it restored. Index 2 is now beyond the plan's part
    // count, so it is left out and the rest of the group is still restored.
    EXPECT_EQ(h.Undo(plan), std::vector<int>{0});
    EXPECT_FLOAT_EQ(plan.m_dtl[0].m_fX, 0);
}

TEST(UndoHistory, AnOrderChangeIsOneStepAmongTheMovesAndCanBeDroppedAlone)
{
    CCart plan = PlanOf(3);
    CUndoHistory h;
    Group(h, plan, {0});
    auto change = std::make_shared<CUndoOrderChange>();
    // The history shares ownership of the change, which keeps it alive for as long as its step can
    // be undone or redone.
    h.SaveOrderChange(change);
    Group(h, plan, {1});
    ExpectInvariant(h);
    // The next step to undo is the move of part 1, so no order change is reported until that move
    // is taken back.
    EXPECT_EQ(h.NextUndoOrderChange(), nullptr);
    h.Undo(plan);
    EXPECT_EQ(h.NextUndoOrderChange(), change.get());
    EXPECT_EQ(h.NextRedoOrderChange(), nullptr);
    h.Undo(plan);  // the history steps over the change, which its owner takes back
    EXPECT_EQ(h.NextRedoOrderChange(), change.get());
    EXPECT_EQ(h.NextUndoOrderChange(), nullptr);

    // Dropped from the middle: the move before it and the one after it stay,
    // in their order.
    h.DropNextRedo();
    ExpectInvariant(h);
    EXPECT_EQ(h.Count(), 4);
    // With the change dropped, redo goes straight from the move of part 0 to that of part 1.
    EXPECT_EQ(h.Redo(plan), std::vector<int>{1});
    EXPECT_FALSE(h.CanRedo());
    EXPECT_EQ(h.Undo(plan), std::vector<int>{1});
    EXPECT_EQ(h.Undo(plan), std::vector<int>{0});
    EXPECT_FALSE(h.CanUndo());

    // A new step drops the redo tail and what it held.
    h.SaveOrderChange(change);
    // Undone so that the change lies in the redo tail when the next group is added.
    h.Undo(plan);
    Group(h, plan, {2});
    // One owner is left, the variable in this test, so the history has released the change.
    EXPECT_EQ(change.use_count(), 1);
    EXPECT_FALSE(h.CanRedo());
}
