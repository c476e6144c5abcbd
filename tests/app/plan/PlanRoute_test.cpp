// The rest and cutting-route commands of the plan document: Calculate with
// and without a route, the recalculation question and the recalculate-route
// choice answered by a script, deleting for one plan and for all, and the
// enabling rules.
#include <gtest/gtest.h>

#include "CScriptedPlatform.h"
#include "CVornakDocData.h"
#include "PlanDocFakes.h"
#include "PlanParamsGuard.h"
#include "RcrStringIds.h"

namespace {

// Answers the recalculate-route dialog from a script.
struct CScriptedChooser : IRecalcRouteChooser {
    bool answer = true;
    // 0 calculates route and rests again, 1 deletes the rests and makes a new route.
    int choice = 0;
    std::vector<std::string> asked;
    bool ChooseRecalcRoute(const std::string& planNo, int& c) override
    {
        // Recorded before the answer is looked at, so a cancelled dialog counts as asked too.
        asked.push_back(planNo);
        // A cancel leaves the caller's variable as it was.
        if (answer) c = choice;
        return answer;
    }
};

struct PlanRoute : ::testing::Test {
    CScriptedPlatform platform;
    // Each test gets its own fixture, so the block starts with no trims, kerf 4 and minimums 100 x
    // 50, and is restored at the end. The two view flags are restored too but not preset; a test
    // that checks them sets them first.
    CPlanParamsGuard params;
    CFakeDocStore store;
    CFakeDocView view;
    CScriptedChooser chooser;
    // Declared last so that the documents are destroyed first, while the store, view and chooser
    // they were given still exist.
    std::vector<std::unique_ptr<CVornakDocData>> docs;

    // Plan `index` opened with one part 300 x 200 in the corner of a
    // 1000 x 500 sheet (or the parts given).
    CVornakDocData& Open(int index = 0, std::vector<CDtl> parts = {MakePart(0, 0, 0, 300, 200)})
    {
        // Opening a high index fills the gap with default plans: Open(4) on an empty store makes
        // five.
        if (static_cast<int>(store.plans.size()) <= index) store.plans.resize(index + 1);
        store.plans[index] = MakePlan(1000, 500, parts);
        store.plans[index].m_nMaterial = 999;  // not in the catalogue: the block keeps its values
        docs.push_back(std::make_unique<CVornakDocData>(store, index));
        docs.back()->SetView(&view);
        docs.back()->SetRouteChooser(&chooser);
        // The vector holds pointers, so this reference survives later calls of Open; clearing docs
        // ends it.
        return *docs.back();
    }
    std::vector<CVornakDocData*> All() const
    {
        std::vector<CVornakDocData*> all;
        for (const auto& d : docs) all.push_back(d.get());
        return all;
    }
};

// The route expected for the default part at kerf 4: centre lines half a kerf beyond its edges,
// 300 + 2 and 200 + 2.
const std::vector<CCut> kRoute = {CCut(500, 0, 302, 302), CCut(202, 202, 0, 302)};

// Written as left, bottom, right, top, which differs from the constructor's top, bottom, left,
// right: CCut(500, 300, 600, 700) gives "600,300,700,500 ". The space after every rectangle, the
// last included, belongs to the expected strings.
std::string Rects(const std::vector<CCut>& rs)
{
    std::string s;
    for (const CCut& r : rs)
        s += std::to_string(int(r.m_fLeft)) + "," + std::to_string(int(r.m_fBottom)) + "," +
             std::to_string(int(r.m_fRight)) + "," + std::to_string(int(r.m_fTop)) + " ";
    return s;
}

} // namespace

// ---- rests ----

TEST_F(PlanRoute, CalculateRestsComputesAMissingRouteAndKeepsTheRouteDisplay)
{
    CVornakDocData& doc = Open();
    pDB->m_bMarView = 0;
    pDB->m_bWasteView = 0;
    doc.OnCalculateRests();
    EXPECT_EQ(Rects(doc.m_route), Rects(kRoute));
    EXPECT_EQ(Rects(doc.m_rests), "0,204,300,500 304,0,1000,500 ");
    EXPECT_TRUE(doc.m_bRestsChanged);
    EXPECT_TRUE(doc.m_bRouteChanged);
    // The route was computed as a by-product, so its display stays off, while the display of the
    // rests is switched on.
    EXPECT_EQ(pDB->m_bMarView, 0);
    EXPECT_EQ(pDB->m_bWasteView, 1);
    EXPECT_GT(view.repaints, 0);
    EXPECT_TRUE(platform.Shown().empty());
}

TEST_F(PlanRoute, NoQualifyingRestLeavesTheFlag)
{
    CVornakDocData& doc = Open();
    doc.m_route = kRoute;
    // The larger rest is 696 x 500, so minimums of 800 x 600 leave none. With no rests before
    // either, neither the flag nor the view is touched.
    CPlanParamsGuard::Set(0, 4, 800, 600);
    doc.OnCalculateRests();
    EXPECT_TRUE(doc.m_rests.empty());
    EXPECT_FALSE(doc.m_bRestsChanged);
    EXPECT_EQ(view.repaints, 0);
}

TEST_F(PlanRoute, RecalculatingAwayEarlierRestsMarksThemChanged)
{
    // The stored rests must leave the stock on save when none are found now.
    CVornakDocData& doc = Open();
    doc.m_route = kRoute;
    doc.m_rests = {CCut(500, 204, 0, 300)};
    CPlanParamsGuard::Set(0, 4, 800, 600);
    doc.OnCalculateRests();
    EXPECT_TRUE(doc.m_rests.empty());
    EXPECT_TRUE(doc.m_bRestsChanged);
}

TEST_F(PlanRoute, IndicateAddsTheFreeRectangleAroundThePoint)
{
    CVornakDocData& doc = Open();
    EXPECT_TRUE(doc.CalcRestsInArea(600, 100));
    // The point has the part to its left and free sheet on the other sides, so the rectangle runs
    // from 300 + 4 to the sheet's edges.
    EXPECT_EQ(Rects(doc.m_rests), "304,0,1000,500 ");
    EXPECT_TRUE(doc.m_bRestsChanged);
    EXPECT_TRUE(doc.m_route.empty());  // the route is not touched
    EXPECT_FALSE(doc.CalcRestsInArea(600, 100));  // now inside that rest
    EXPECT_EQ(doc.m_rests.size(), 1u);
}

TEST_F(PlanRoute, DeleteRestsAsksUnlessQuiet)
{
    CVornakDocData& doc = Open();
    doc.m_rests = {CCut(500, 0, 304, 1000)};
    platform.ExpectMessage(StrId::MsgDeleteRests, IDNO);
    doc.OnDeleteRests();
    // Stops the test when nothing was shown, because the next lines index the list.
    ASSERT_EQ(platform.Shown().size(), 1u);
    EXPECT_EQ(platform.Shown()[0].text, "Delete rests?\nYou will not be able to undo this command.");
    EXPECT_EQ(platform.Shown()[0].caption, "Editing nesting plans");
    EXPECT_EQ(platform.Shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(doc.m_rests.size(), 1u);
    platform.ExpectMessage(StrId::MsgDeleteRests, IDYES);
    doc.OnDeleteRests();
    EXPECT_TRUE(doc.m_rests.empty());
    EXPECT_TRUE(doc.m_bRestsChanged);
}

TEST_F(PlanRoute, DeleteAllAsksOnceForThreePlans)
{
    Open(0).m_rests = {CCut(500, 0, 304, 1000)};
    Open(1).m_route = kRoute;
    Open(2).m_rests = {CCut(100, 0, 0, 100)};
    EXPECT_TRUE(CVornakDocData::AnyRests(All()));
    // One scripted answer serves the whole command, however many plans it covers.
    platform.ExpectMessage(StrId::MsgDeleteRests, IDYES);
    CVornakDocData::OnDeleteRestsAll(All());
    EXPECT_EQ(platform.Shown().size(), 1u);
    EXPECT_FALSE(CVornakDocData::AnyRests(All()));
    EXPECT_FALSE(docs[1]->m_bRestsChanged);  // it had none

    platform.ExpectMessage(StrId::MsgDeleteCuttingPlan, IDYES);
    CVornakDocData::OnDeleteRouteAll(All());
    // Shown keeps the messages of the whole test, so the second command brings the count to 2, not
    // 1.
    EXPECT_EQ(platform.Shown().size(), 2u);
    EXPECT_TRUE(docs[1]->m_route.empty());
    EXPECT_TRUE(docs[1]->m_bRouteChanged);
    EXPECT_FALSE(docs[0]->m_bRouteChanged);  // plans without a route are not flagged
    EXPECT_FALSE(docs[2]->m_bRouteChanged);
}

TEST_F(PlanRoute, EnablingRules)
{
    CVornakDocData& doc = Open();
    EXPECT_TRUE(doc.OnUpdateCalculateRests());
    EXPECT_TRUE(doc.OnUpdateCalculateRoute());
    EXPECT_FALSE(doc.OnUpdateDeleteRests());
    EXPECT_FALSE(doc.OnUpdateDeleteRoute());
    pDB->m_bWasteSave = 0;
    EXPECT_FALSE(doc.OnUpdateCalculateRests());
    EXPECT_FALSE(doc.OnUpdateIndicateRests());
    // Set back before the next plan is opened; otherwise the flag alone could explain its disabled
    // calculation.
    pDB->m_bWasteSave = 1;

    // A plan whose rests another order took keeps its rests and its route.
    store.rests = {MakeRest(1, store.orderName, 304, 0, 696, 500, "Hall")};
    CVornakDocData& frozen = Open(1);
    // Route and rests are filled in because an empty plan has its delete commands disabled anyway,
    // as checked above.
    frozen.m_route = kRoute;
    frozen.m_rests = {CCut(500, 0, 304, 1000)};
    EXPECT_FALSE(frozen.OnUpdateCalculateRests());
    EXPECT_FALSE(frozen.OnUpdateCalculateRoute());
    EXPECT_FALSE(frozen.OnUpdateDeleteRests());
    EXPECT_FALSE(frozen.OnUpdateDeleteRoute());
    // Nor does a command for all plan windows change it.
    platform.ExpectMessage(StrId::MsgDeleteRests, IDYES);
    // The answer is Yes, so what the plan keeps is due to its taken rests and not to a refusal.
    CVornakDocData::OnDeleteRestsAll(All());
    platform.ExpectMessage(StrId::MsgDeleteCuttingPlan, IDYES);
    CVornakDocData::OnDeleteRouteAll(All());
    EXPECT_EQ(frozen.m_rests.size(), 1u);
    EXPECT_EQ(frozen.m_route.size(), 2u);
}

// ---- cutting route ----

TEST_F(PlanRoute, NoRouteAndNoRestsComputesWithoutAQuestion)
{
    CVornakDocData& doc = Open(4);
    pDB->m_bMarView = 0;
    EXPECT_TRUE(doc.OnCalculateRoute());
    EXPECT_EQ(Rects(doc.m_route), Rects(kRoute));
    EXPECT_TRUE(doc.m_bRouteChanged);
    EXPECT_EQ(pDB->m_bMarView, 1);  // the new route is shown
    EXPECT_TRUE(platform.Shown().empty());
    EXPECT_TRUE(chooser.asked.empty());
}

TEST_F(PlanRoute, ExistingRouteAsksBeforeRecalculating)
{
    CVornakDocData& doc = Open(4);
    // A cut at 400 cannot be mistaken for the computed one at 302, so the test sees which route is
    // there.
    doc.m_route = {CCut(500, 0, 400, 400)};
    platform.ExpectMessage(StrId::CuttingPlanFor, IDNO);
    EXPECT_FALSE(doc.OnCalculateRoute());
    ASSERT_EQ(platform.Shown().size(), 1u);
    // Plans are numbered from 1 for the user: index 4 is plan 5.
    EXPECT_EQ(platform.Shown()[0].text, "Cutting plan for nesting plan 5 is already calculated. Recalculate?");
    EXPECT_EQ(platform.Shown()[0].icon, MsgIcon::Question);
    EXPECT_EQ(Rects(doc.m_route), "400,0,400,500 ");
    EXPECT_FALSE(doc.m_bRouteChanged);

    platform.ExpectMessage(StrId::CuttingPlanFor, IDYES);
    EXPECT_TRUE(doc.OnCalculateRoute());
    EXPECT_EQ(Rects(doc.m_route), Rects(kRoute));
}

struct ChoiceCase {
    const char* name;
    bool ok;
    int choice;
    const char* rests;
    // Also the expected state of the rests flag, since both accepted choices change the rests too.
    bool routeNew;
};

TEST_F(PlanRoute, RestsPresentTheChooserDecides)
{
    const std::vector<ChoiceCase> cases = {
        {"route and rests again", true, 0, "0,204,300,500 304,0,1000,500 ", true},
        {"delete rests, new route", true, 1, "", true},
        {"cancel changes nothing", false, 0, "600,300,700,500 ", false},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture. Without the clearing, asked would still hold the plan
        // numbers of earlier cases, and docs their documents.
        docs.clear();
        chooser.asked.clear();
        CVornakDocData& doc = Open(1);
        doc.m_route = {CCut(500, 0, 400, 400)};
        doc.m_rests = {CCut(500, 300, 600, 700)};
        chooser.answer = c.ok;
        chooser.choice = c.choice;
        doc.OnCalculateRoute();
        EXPECT_EQ(chooser.asked, std::vector<std::string>{"2"});
        EXPECT_TRUE(platform.Shown().empty());  // the dialog replaces the question
        EXPECT_EQ(Rects(doc.m_rests), c.rests);
        EXPECT_EQ(Rects(doc.m_route), c.routeNew ? Rects(kRoute) : "400,0,400,500 ");
        EXPECT_EQ(doc.m_bRestsChanged != 0, c.routeNew);
    }
}

TEST_F(PlanRoute, InvalidPlanGetsNoRoute)
{
    // The second part covers x 100..400, y 100..300 and so overlaps the first in x 100..300, y
    // 100..200.
    CVornakDocData& doc = Open(0, {MakePart(0, 0, 0, 300, 200), MakePart(0, 100, 100, 300, 200)});
    platform.ExpectMessage(StrId::MsgNoCuttingRoute, IDOK);
    EXPECT_FALSE(doc.OnCalculateRoute());
    ASSERT_EQ(platform.Shown().size(), 1u);
    EXPECT_EQ(platform.Shown()[0].text, "Some parts overlap the other ones.\nCannot calculate cutting route.");
    EXPECT_EQ(platform.Shown()[0].icon, MsgIcon::Information);
    EXPECT_NE(platform.Shown()[0].helpId, 0);
    EXPECT_TRUE(doc.m_route.empty());
    EXPECT_FALSE(doc.m_bRouteChanged);
}

TEST_F(PlanRoute, EmptyingAnOldRouteMarksItChanged)
{
    // A plan whose parts are all gone: the old route goes and the save must
    // know it.
    CVornakDocData& doc = Open(0, {});
    doc.m_route = kRoute;
    platform.ExpectMessage(StrId::CuttingPlanFor, IDYES);
    // An empty plan counts as calculated: the result is true with an empty route, whereas
    // overlapping parts give false.
    EXPECT_TRUE(doc.OnCalculateRoute());
    EXPECT_TRUE(doc.m_route.empty());
    EXPECT_TRUE(doc.m_bRouteChanged);
}

TEST_F(PlanRoute, DeleteRouteKeepsTheRests)
{
    CVornakDocData& doc = Open();
    doc.m_route = kRoute;
    doc.m_rests = {CCut(500, 0, 304, 1000)};
    platform.ExpectMessage(StrId::MsgDeleteCuttingPlan, IDNO);
    doc.OnDeleteRoute();
    EXPECT_EQ(doc.m_route.size(), 2u);
    platform.ExpectMessage(StrId::MsgDeleteCuttingPlan, IDYES);
    doc.OnDeleteRoute();
    EXPECT_TRUE(doc.m_route.empty());
    EXPECT_TRUE(doc.m_bRouteChanged);
    EXPECT_EQ(doc.m_rests.size(), 1u);
}

TEST_F(PlanRoute, CalculateAllGoesThroughEveryPlan)
{
    Open(0);
    // The old route differs from the expected one, so the check below shows that it was replaced.
    Open(1).m_route = {CCut(500, 0, 400, 400)};
    platform.ExpectMessage(StrId::CuttingPlanFor, IDYES);  // only the plan with a route asks
    CVornakDocData::OnCalculateRouteAll(All());
    EXPECT_EQ(platform.Shown().size(), 1u);
    for (const auto& d : docs) EXPECT_EQ(Rects(d->m_route), Rects(kRoute));
    // Each plan has a route by now, and its two cuts bound the same two rests as for a single
    // plan.
    CVornakDocData::OnCalculateRestsAll(All());
    for (const auto& d : docs) EXPECT_EQ(d->m_rests.size(), 2u);
}
