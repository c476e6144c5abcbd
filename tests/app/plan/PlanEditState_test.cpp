// The edit state of a plan document without a window: the part state from
// the plan and its lines, the selection, which edit commands it enables, and
// the edit commands, the mouse editing and undo run over it as the plan
// window forwards them.
#include <gtest/gtest.h>

#include "CMouseInterface.h"
#include "CPlanEdit.h"
#include "CPlanEditState.h"
#include "CPlanGeometry.h"
#include "CPlanMouse.h"
#include "CScriptedPlatform.h"
#include "CVornakDocData.h"
#include "CommandTable.h"
#include "PlanDocFakes.h"

namespace C = CommandId;

namespace {

// The fibre code decides whether a part may be turned: with 0 it may not, with 2 it may. The size
// matches the parts that the fixture places.
COrder FibreLine(uint8_t fibre)
{
    COrder o;
    o.m_szNumber = "1";
    o.m_fLength = 400;
    o.m_fWidth = 200;
    o.m_byFibre = fibre;
    return o;
}

// Answers the mouse controller with default values and swallows its output, so that the tests see
// just the changes to plan and selection.
struct NoHost : IPlanMouseHost {
    CPlanMouseValues MouseValues() const override { return {}; }
    void SetPrompt(const std::string&) override {}
    void SetCoordinates(const std::string&) override {}
    void SetCursor(PlanCursor) override {}
    void CaptureMouse(bool) override {}
    void RepaintDevice(const CPlanRect&) override {}
    void RepaintAll() override {}
    void ZoomToWindow(const KRect&) override {}
    void ZoomAtPoint(KPoint) override {}
};

struct PlanEditState : ::testing::Test {
    CScriptedPlatform platform;
    CFakeDocStore store;
    std::unique_ptr<CVornakDocData> doc;

    void SetUp() override
    {
        store.lines = {FibreLine(0), FibreLine(2)};
        store.plans = {MakePlan(1000, 500, {MakePart(0, 0, 0, 400, 200), MakePart(1, 500, 0, 400, 200),
                                            MakePart(7, 0, 300, 100, 100)})};  // line 7: none in the order
        doc = std::make_unique<CVornakDocData>(store, 0);
        // Opening a document leaves the part rectangles empty; they have to be synced before the
        // edit state is used.
        doc->m_edit.SyncParts(doc->m_plan, store);
    }
    CPlanEditState& E() { return doc->m_edit; }
};

} // namespace

TEST_F(PlanEditState, PartStateFollowsThePlanAndItsLines)
{
    ASSERT_EQ(E().m_partRects.size(), 3u);
    EXPECT_FLOAT_EQ(E().m_partRects[1].m_fLeft, 500);
    // Left 500 plus length 400; likewise the top of part 2 is 300 + 100 = 400.
    EXPECT_FLOAT_EQ(E().m_partRects[1].m_fRight, 900);
    EXPECT_FLOAT_EQ(E().m_partRects[2].m_fTop, 400);
    EXPECT_EQ(E().m_byFibre[0], 0);
    EXPECT_EQ(E().m_byFibre[1], 2);
    EXPECT_EQ(E().m_byFibre[2], 0) << "a part of no line has no fibre code";
    // Synced again after the plan lost a part.
    doc->m_plan.m_nAmDtl = 2;
    // A second sync must shrink the list, so that no rectangle remains for a removed part.
    E().SyncParts(doc->m_plan, store);
    EXPECT_EQ(E().m_partRects.size(), 2u);
}

// Shifting needs one selected part, aligning and combining need two, and rotating needs at least
// one that may be turned. Parts 0 and 1 together therefore enable rotation although part 0 itself
// cannot turn.
TEST_F(PlanEditState, SelectionEnablesTheEditCommands)
{
    struct Case {
        std::vector<int> selected;
        bool rotate, align, shift;
    } cases[] = {
        {{}, false, false, false},
        {{0}, false, false, true},  // lengthwise: no turn
        {{1}, true, false, true},
        {{0, 1}, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected.size());
        E().ClearSelection();
        int n = 0;
        // Numbers start at 1 because 0 means not selected.
        for (int part : c.selected) E().SetSelected(part, ++n);
        EXPECT_EQ(E().IsEnabled(C::Rotate, doc->m_plan), c.rotate);
        for (int id : {C::AlignTop, C::AlignRight, C::CombineVertically}) EXPECT_EQ(E().IsEnabled(id, doc->m_plan), c.align);
        for (int id : {C::ShiftUp, C::ShiftLeft}) EXPECT_EQ(E().IsEnabled(id, doc->m_plan), c.shift);
        EXPECT_EQ(E().IsEnabled(C::PartProperties, doc->m_plan), c.selected.size() == 1);
        EXPECT_EQ(E().SingleSelected(doc->m_plan), c.selected.size() == 1 ? c.selected[0] : -1);
        EXPECT_EQ(E().IsEnabled(C::RemoveParts, doc->m_plan), !c.selected.empty());
        EXPECT_FALSE(E().IsEnabled(C::EditUndo, doc->m_plan));
        EXPECT_FALSE(E().IsEnabled(C::ShowAll, doc->m_plan)) << "not an edit command";
    }
    // Reading outside 0..kMaxDtl - 1 gives 0, as for an unselected part, and writing there has no
    // effect.
    EXPECT_EQ(E().GetSelected(-1), 0);
    EXPECT_EQ(E().GetSelected(CCart::kMaxDtl), 0);
    E().SetSelected(CCart::kMaxDtl, 1);  // ignored
}

TEST_F(PlanEditState, EditsAndMouseMovesAreUndoneThroughTheDocumentsHistory)
{
    // Rotate part 1, then drag part 0 with the mouse: two groups.
    E().SetSelected(1, 1);
    // Part 1 belongs to the line with fibre code 2, so it turns and its length 400 and width 200
    // change places.
    ASSERT_TRUE(E().Editor(*doc, {}).Rotate().changed);
    EXPECT_FLOAT_EQ(doc->m_plan.m_dtl[1].m_fLength, 200);
    EXPECT_TRUE(E().IsEnabled(C::EditUndo, doc->m_plan));

    CPlanGeometry geo;
    geo.SetSheet(1000, 500);
    geo.SetPageMapping(1, 1001, 501);
    CMouseInterface mouse;
    NoHost host;
    const std::unique_ptr<CPlanMouse> ctl = E().Mouse(*doc, geo, mouse, host);
    // The point 100, 100 lies inside part 0, which covers 0..400 by 0..200, so the press picks up
    // that part.
    const CPlanPoint at = geo.PlanToDevice(100, 100);
    ctl->ButtonDown({at.x, at.y}, {});
    // With this mapping, 50 device units to the right move the part by 50 in the plan.
    ctl->MouseMove({at.x + 50, at.y});
    ctl->ButtonUp({at.x + 50, at.y}, {});
    EXPECT_FLOAT_EQ(doc->m_plan.m_dtl[0].m_fX, 50);
    EXPECT_EQ(E().GetSelected(0), 1) << "the press selected the part it moved";
    EXPECT_EQ(E().GetSelected(1), 0);

    // Undo goes backwards, so the drag is taken back before the rotation. The rectangles have to
    // follow the plan, as the next mouse press relies on them.
    ASSERT_TRUE(E().Editor(*doc, {}).Undo().changed);
    EXPECT_FLOAT_EQ(doc->m_plan.m_dtl[0].m_fX, 0);
    EXPECT_FLOAT_EQ(E().m_partRects[0].m_fLeft, 0);
    ASSERT_TRUE(E().Editor(*doc, {}).Undo().changed);
    EXPECT_FLOAT_EQ(doc->m_plan.m_dtl[1].m_fLength, 400);
    EXPECT_FALSE(E().IsEnabled(C::EditUndo, doc->m_plan));
    EXPECT_TRUE(E().IsEnabled(C::EditRedo, doc->m_plan));
    // Undoing everything does not clear the changed flag.
    EXPECT_TRUE(doc->m_bPartsChanged);

    // A plan opened again starts with nothing to undo.
    CVornakDocData again(store, 0);
    // The history belongs to one document and does not travel through the store, so the new
    // document has no redo either.
    EXPECT_FALSE(again.m_edit.IsEnabled(C::EditRedo, again.m_plan));
    EXPECT_TRUE(again.m_edit.m_partRects.empty());
}
