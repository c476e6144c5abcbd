// The order editor's model: input limits, part numbers per article, adding,
// changing and group changes, deleting with the plans' line references
// lowered, the quantities after OK and everything as before after Cancel.
#include <gtest/gtest.h>

#include "CScriptedPlatform.h"
#include "OrderEditTestSupport.h"
#include "RcrStringIds.h"

namespace {

// Drives the order editor's model over an in-memory host and checks what its edits leave in the
// lines, plans, open plan windows and clipboard. The fixture fills the host and the article
// records, then calls Begin, the state that Restore later returns to. Tests then apply entries or
// delete lines and articles, with the answers to message boxes scripted beforehand on the
// platform, and finish with ApplyResult for OK or Restore for Cancel. Tests that put parts on
// plans before editing lines call Begin again, so that the starting state includes those plans.
const std::string kLoose = "- not in article -";

class OrderEdit : public ::testing::Test {
protected:
    // The order of these four lines matters: the tests address them by position, 0 being the loose
    // line, 1 and 2 the Table lines "1" and "2", and 3 the Chair line. The multiplicities 2 and 4
    // differ so that a quantity worked out with the wrong article shows up.
    void SetUp() override
    {
        SetUpOrderCatalogue();
        host.m_orderParts = {Line(kLoose, "1"), Line("Table", "1"), Line("Table", "2"), Line("Chair", "1")};
        model.m_arArticles = {{}, {}};
        model.m_arArticles[0].m_szName = "Table";
        model.m_arArticles[0].m_nAmount = 2;
        model.m_arArticles[1].m_szName = "Chair";
        model.m_arArticles[1].m_nAmount = 4;
        model.m_nOrderAmount = 1;
        model.Begin();
    }

    CScriptedPlatform platform;
    COrderEditVectors host;
    // The model works directly on the host's vectors, which is why the tests read results from
    // host. Members are built in declaration order, so host has to stay above model.
    COrderEditModel model{host};
};

TEST(OrderEditLimits, EachFieldRefusedWithItsMessageAndAcceptedAtItsLimit)
{
    // Every case starts from valid fields and spoils or shifts a value. Message 0 together with
    // field None means accepted. The lower limit of the sizes is exclusive (0.001 is refused,
    // 0.0011 passes for the length), while the upper ones are inclusive: 12000 for length and
    // width, 60 for thickness, 9999 for quantity. The last case spoils two fields to fix the order
    // of checking: the number is reported before the length.
    struct Case {
        const char* what;
        void (*change)(COrderEditFields&);
        int message;
        OrderEditField field;
    } cases[] = {
        {"valid", [](COrderEditFields&) {}, 0, OrderEditField::None},
        {"empty number", [](COrderEditFields& f) { f.number.clear(); }, 186, OrderEditField::Number},
        {"length 0.001", [](COrderEditFields& f) { f.length = 0.001f; }, 187, OrderEditField::Length},
        {"length 0", [](COrderEditFields& f) { f.length = 0; }, 187, OrderEditField::Length},
        {"length 0.0011", [](COrderEditFields& f) { f.length = 0.0011f; }, 0, OrderEditField::None},
        {"length 12000", [](COrderEditFields& f) { f.length = 12000; }, 0, OrderEditField::None},
        {"length 12000.5", [](COrderEditFields& f) { f.length = 12000.5f; }, 187, OrderEditField::Length},
        {"width 0.001", [](COrderEditFields& f) { f.width = 0.001f; }, 188, OrderEditField::Width},
        {"width 12000", [](COrderEditFields& f) { f.width = 12000; }, 0, OrderEditField::None},
        {"width -5", [](COrderEditFields& f) { f.width = -5; }, 188, OrderEditField::Width},
        {"thickness 60", [](COrderEditFields& f) { f.thick = 60; }, 0, OrderEditField::None},
        {"thickness 60.1", [](COrderEditFields& f) { f.thick = 60.1f; }, 189, OrderEditField::Thick},
        {"thickness 0.001", [](COrderEditFields& f) { f.thick = 0.001f; }, 189, OrderEditField::Thick},
        {"quantity 0", [](COrderEditFields& f) { f.quantity = 0; }, 190, OrderEditField::Quantity},
        {"quantity 1", [](COrderEditFields& f) { f.quantity = 1; }, 0, OrderEditField::None},
        {"quantity 9999", [](COrderEditFields& f) { f.quantity = 9999; }, 0, OrderEditField::None},
        {"quantity 10000", [](COrderEditFields& f) { f.quantity = 10000; }, 190, OrderEditField::Quantity},
        {"number first", [](COrderEditFields& f) { f.number.clear(); f.length = 0; }, 186, OrderEditField::Number},
    };
    for (const Case& c : cases) {
        // Fresh fields for every case keep one case's change from leaking into the next.
        COrderEditFields f = Fields("7");
        c.change(f);
        const auto [id, field] = COrderEditModel::LimitMessage(f);
        EXPECT_EQ(id, c.message) << c.what;
        EXPECT_EQ(field, c.field) << c.what;
    }
}

TEST_F(OrderEdit, RefusedEntryChangesNothingAndNamesItsField)
{
    const auto before = host.m_orderParts;
    COrderEditFields f = Fields("9");
    f.thick = 61;
    platform.ExpectMessage(StrId::MsgBadThickness);
    // An empty index list asks for a new line, so an accepted entry would have made the order one
    // line longer; the unchanged size below shows that nothing was appended.
    const COrderEditOutcome out = model.Apply(f, {}, kLoose);
    EXPECT_FALSE(out.changed);
    EXPECT_EQ(out.focus, OrderEditField::Thick);
    EXPECT_EQ(host.m_orderParts.size(), before.size());
    EXPECT_EQ(platform.Shown().at(0).caption, "Editing Order");
    EXPECT_EQ(platform.Shown().at(0).icon, MsgIcon::Exclamation);
}

TEST_F(OrderEdit, SameNumberAllowedInAnotherArticleButNotWithinOne)
{
    // "2" is taken only in Table: a loose line and a Chair line may use it.
    EXPECT_TRUE(model.Apply(Fields("2"), {}, kLoose).changed);
    EXPECT_TRUE(model.Apply(Fields("2"), {}, "Chair").changed);
    // A new Table line with number 1 is refused with 191 followed by 192.
    platform.ExpectMessage(StrId::MsgNumberTaken);
    // Taken after the two accepted additions, so it is 6 here and not the fixture's 4.
    const size_t count = host.m_orderParts.size();
    EXPECT_FALSE(model.Apply(Fields("1"), {}, "Table").changed);
    EXPECT_EQ(platform.Shown().back().text, LoadStr(StrId::MsgNumberTaken) + LoadStr(StrId::MsgSelectFirst));
    EXPECT_EQ(host.m_orderParts.size(), count);
    // Changing Table line "2" (index 2) to the number of Table line "1": 191 alone.
    platform.ExpectMessage(StrId::MsgNumberTaken);
    // A filled index list changes existing lines. The conflict is with index 1, and the message
    // leaves out the hint to select a line first, since one is already selected.
    EXPECT_FALSE(model.Apply(Fields("1"), {2}, "Table").changed);
    EXPECT_EQ(platform.Shown().back().text, LoadStr(StrId::MsgNumberTaken));
    // Keeping its own number is no conflict.
    platform.ExpectMessage(StrId::MsgChangeSelected, IDOK);
    // The line being changed is left out of the search for a taken number; otherwise no line could
    // be edited without renumbering it.
    EXPECT_TRUE(model.Apply(Fields("2"), {2}, "Table").changed);
}

// Checks how the fields turn into a stored line. The material name becomes its catalogue position,
// so "MDF" gives 1, and the line goes to the end of the order under the article passed to Apply.
TEST_F(OrderEdit, NewLineTakesEveryFieldAndTheNextNumberFollows)
{
    COrderEditFields f = Fields("A9");
    f.name = "Side";
    f.fibre = 2;
    // An edging value of -1 means no edging on that side, because 0 is a valid edging index. In
    // the line this splits into a flag and an index: side 0 gets flag 1 with index 0, side 2 gets
    // flag 1 with index 2.
    f.edges = {0, -1, 2, -1};
    const COrderEditOutcome out = model.Apply(f, {}, "Chair");
    ASSERT_TRUE(out.newLine);
    // The trailing number is counted up as a number and not as a character, so 9 carries over to
    // 10 and the leading letter stays.
    EXPECT_EQ(out.nextNumber, "A10");
    const COrder& line = host.m_orderParts.back();
    EXPECT_EQ(line.m_szManufactured, "Chair");
    EXPECT_EQ(line.m_szNumber, "A9");
    EXPECT_EQ(line.m_szName, "Side");
    EXPECT_FLOAT_EQ(line.m_fLength, 500);
    EXPECT_FLOAT_EQ(line.m_fWidth, 400);
    EXPECT_FLOAT_EQ(line.m_fThick, 18);
    EXPECT_EQ(line.m_nAmount, 2);
    EXPECT_EQ(line.m_byFibre, 2);
    EXPECT_EQ(line.m_nMaterial, 1);
    EXPECT_EQ(line.m_abEdge, (std::array<int32_t, 4>{1, 0, 1, 0}));
    EXPECT_EQ(line.m_anEdge[0], 0);
    EXPECT_EQ(line.m_anEdge[2], 2);
}

TEST_F(OrderEdit, MaterialThatNamesNoMaterialIsRefused)
{
    COrderEditFields f = Fields("5");
    f.material = "mdf";  // names are exact
    platform.ExpectMessage(StrId::MsgNoSuchMaterial);
    const COrderEditOutcome out = model.Apply(f, {}, kLoose);
    EXPECT_FALSE(out.changed);
    EXPECT_EQ(out.focus, OrderEditField::Material);
}

TEST_F(OrderEdit, StoredLineWithMaterialOutsideTheCatalogueIsRepairedToMaterialZero)
{
    // The catalogue holds two materials, so the valid positions are 0 and 1; 7 lies above them and
    // -1 below.
    host.m_orderParts[1].m_nMaterial = 7;
    host.m_orderParts[2].m_nMaterial = -1;
    EXPECT_TRUE(model.RepairMaterials());
    EXPECT_EQ(host.m_orderParts[1].m_nMaterial, 0);
    EXPECT_EQ(host.m_orderParts[2].m_nMaterial, 0);
    // The result tells whether a line had to be repaired, so a second pass over the repaired lines
    // returns false.
    EXPECT_FALSE(model.RepairMaterials());
}

TEST_F(OrderEdit, GroupChangeCopiesOnlyTheTickedProperties)
{
    host.m_orderParts[1].m_abEdge = {1, 1, 0, 0};
    host.m_orderParts[1].m_anEdge = {2, 2, 2, 2};
    bool materialOfferedTicked = false;
    // The callback receives the model's proposed ticks, which are recorded before being
    // overwritten. Returning true carries on with whatever ticks it leaves behind.
    model.m_askProperties = [&](COrderEditProps& take) {
        materialOfferedTicked = take.material && !take.length && !take.edges;
        take = {};
        take.length = true;
        take.edges = true;
        return true;
    };
    COrderEditFields f = Fields("99");
    f.name = "Shelf";
    f.material = "no such material";  // not ticked, so not looked at
    f.edges = {-1, 0, -1, -1};
    platform.ExpectMessage(StrId::MsgChangeSelected, IDOK);
    ASSERT_TRUE(model.Apply(f, {1, 2}, "Table").changed);
    EXPECT_TRUE(materialOfferedTicked);
    for (int i : {1, 2}) {
        const COrder& line = host.m_orderParts[static_cast<size_t>(i)];
        EXPECT_FLOAT_EQ(line.m_fLength, 500) << i;
        EXPECT_FLOAT_EQ(line.m_fWidth, 300) << i;
        EXPECT_FLOAT_EQ(line.m_fThick, 16) << i;
        EXPECT_EQ(line.m_nAmount, 1) << i;
        EXPECT_EQ(line.m_nMaterial, 0) << i;
        EXPECT_EQ(line.m_szNumber, i == 1 ? "1" : "2");
        EXPECT_EQ(line.m_szName, "");
        EXPECT_EQ(line.m_abEdge, (std::array<int32_t, 4>{0, 1, 0, 0}));
        EXPECT_EQ(line.m_anEdge[1], 0);
    }
    // A side that loses its edging keeps its former edging index.
    EXPECT_EQ(host.m_orderParts[1].m_anEdge[0], 2);
}

// A group change can be called off in two ways: the property callback returns false, or the
// question is answered with Cancel. Both must leave the lines alone.
TEST_F(OrderEdit, GroupChangeCancelledOrQuestionDeclinedChangesNothing)
{
    const auto before = host.m_orderParts;
    model.m_askProperties = [](COrderEditProps&) { return false; };
    platform.ExpectMessage(StrId::MsgChangeSelected, IDOK);
    EXPECT_FALSE(model.Apply(Fields("1"), {1, 2}, "Table").changed);
    platform.ExpectMessage(StrId::MsgChangeSelected, IDCANCEL);
    const COrderEditOutcome out = model.Apply(Fields("1"), {1, 2}, "Table");
    EXPECT_FALSE(out.changed);
    EXPECT_TRUE(out.clearSelection);
    // The fields carry length 500, so a line that had been changed would no longer show the
    // fixture's 600.
    for (size_t i = 0; i < before.size(); ++i) EXPECT_FLOAT_EQ(host.m_orderParts[i].m_fLength, 600);
}

TEST_F(OrderEdit, LineOnAPlanOrInAPlanWindowCanBeNeitherChangedNorDeleted)
{
    host.m_plans = {PlanOf({2})};
    CCart window = PlanOf({3});
    host.m_openPlans = {&window};
    model.Begin();
    platform.ExpectMessage(StrId::MsgPartNested);
    EXPECT_FALSE(model.Apply(Fields("1"), {1, 2}, "Table").changed);
    platform.ExpectMessage(StrId::MsgPartNested);
    EXPECT_TRUE(model.DeleteLines({3}).clearSelection);
    platform.ExpectMessage(StrId::MsgDeleteArticle, IDYES);
    platform.ExpectMessage(StrId::MsgPartNested);
    EXPECT_FALSE(model.DeleteArticle("Table").changed);
    EXPECT_EQ(host.m_orderParts.size(), 4u);
}

TEST_F(OrderEdit, DeletingLinesLowersThePlansReferencesAndEmptiesTheClipboard)
{
    host.m_orderParts.push_back(Line("Chair", "2"));  // 4
    host.m_plans = {PlanOf({3, 4, 3}), PlanOf({4})};
    CCart window = PlanOf({4, 3});
    host.m_openPlans = {&window};
    host.m_clip.m_arIndex = {3};
    host.m_clip.m_nCount = 1;
    model.Begin();
    platform.ExpectMessage(StrId::MsgDeletePart, IDYES);
    // Rows may come in any order (a sorted list): exactly these lines go.
    ASSERT_TRUE(model.DeleteLines({2, 0}).changed);
    ASSERT_EQ(host.m_orderParts.size(), 3u);
    EXPECT_EQ(host.m_orderParts[0].m_szNumber, "1");
    EXPECT_EQ(host.m_orderParts[0].m_szManufactured, "Table");
    EXPECT_EQ(host.m_orderParts[1].m_szManufactured, "Chair");
    EXPECT_EQ(PlanRefs(host.m_plans[0]), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(PlanRefs(host.m_plans[1]), (std::vector<int>{2}));
    EXPECT_EQ(PlanRefs(window), (std::vector<int>{2, 1}));
    EXPECT_EQ(host.m_clip.m_nCount, 0);
    EXPECT_TRUE(host.m_clip.m_arIndex.empty());
    CInfo header;
    std::vector<CManufactured> articles;
    // Line numbers inside the plans have changed, so the caller must write the plans along with
    // the lines; the returned true tells it so.
    EXPECT_TRUE(model.ApplyResult(header, articles)) << "renumbered plans must be stored";
}

TEST_F(OrderEdit, DeleteDeclinedClearsTheSelectionOnly)
{
    platform.ExpectMessage(StrId::MsgDeletePart, IDNO);
    EXPECT_TRUE(model.DeleteLines({1}).clearSelection);
    platform.ExpectMessage(StrId::MsgDeleteArticle, IDNO);
    EXPECT_FALSE(model.DeleteArticle("Table").changed);
    EXPECT_EQ(host.m_orderParts.size(), 4u);
}

TEST_F(OrderEdit, DeletingAnArticleTakesItsRecordAndLinesAndLeavesTheOthers)
{
    platform.ExpectMessage(StrId::MsgDeleteArticle, IDYES);
    ASSERT_TRUE(model.DeleteArticle("Table").changed);
    ASSERT_EQ(host.m_orderParts.size(), 2u);
    ASSERT_EQ(model.m_arArticles.size(), 1u);
    EXPECT_EQ(model.ArticleRows(), (std::vector<std::string>{kLoose, "Chair"}));
    // Table's record stood before Chair's, so this also shows that Chair keeps its own
    // multiplicity after the records move up.
    EXPECT_EQ(model.ArticleAmount("Chair"), 4);
    // The loose row removes the loose lines and no article record.
    platform.ExpectMessage(StrId::MsgDeleteArticle, IDYES);
    ASSERT_TRUE(model.DeleteArticle(kLoose).changed);
    ASSERT_EQ(host.m_orderParts.size(), 1u);
    EXPECT_EQ(host.m_orderParts[0].m_szManufactured, "Chair");
    EXPECT_EQ(model.m_arArticles.size(), 1u);
}

TEST_F(OrderEdit, ArticleNamesFollowOneRuleWithoutLetterCase)
{
    // A line "chair" belongs to the article "Chair": one row, its multiplicity.
    host.m_orderParts.push_back(Line("chair", "2"));
    const std::vector<std::string> rows = model.ArticleRows();
    EXPECT_EQ(rows, (std::vector<std::string>{kLoose, "Table", "Chair"}));
    // Adding up the lines of all rows catches a line that appears under no row or under two: the
    // five lines must give exactly five.
    size_t listed = 0;
    for (const std::string& row : rows) listed += model.LinesOf(row).size();
    EXPECT_EQ(listed, host.m_orderParts.size());
    EXPECT_TRUE(model.SetArticleAmount("chair", 3));
    EXPECT_EQ(model.ArticleAmount("Chair"), 3);
    EXPECT_EQ(model.ArticleAmount("CHAIR"), 3);
    EXPECT_EQ(model.ArticleAmount("stool"), 1);  // a name without record counts once
}

TEST_F(OrderEdit, LineInOtherLetterCaseGetsTheArticlesMultiplicity)
{
    // Order multiplicity 2, article "Desk" x3, a line "desk" of 4: 24 parts, not 8.
    model.m_arArticles.push_back(CManufactured());
    model.m_arArticles.back().m_szName = "Desk";
    model.m_arArticles.back().m_nAmount = 3;
    host.m_orderParts.push_back(Line("desk", "1"));
    host.m_orderParts.back().m_nAmount = 4;
    model.m_nOrderAmount = 2;
    CInfo header;
    std::vector<CManufactured> articles;
    // The desk line was added after Begin, yet it gets its quantities, because without plans OK
    // works them out for every line.
    model.ApplyResult(header, articles);
    EXPECT_EQ(host.m_orderParts.back().m_nAmAll, 24);
    EXPECT_EQ(host.m_orderParts.back().m_nAmRemain, 24);
}

TEST_F(OrderEdit, OrderMultiplicityBelowOneRefusedWhileEditable)
{
    model.m_nOrderAmount = 0;
    platform.ExpectMessage(StrId::MsgOrderAmount);
    EXPECT_FALSE(model.CheckOrderAmount());
    model.m_nOrderAmount = 150;  // stored above the arrows' range: accepted
    EXPECT_TRUE(model.CheckOrderAmount());
    // A plan without a single part is enough to count as an order with plans.
    host.m_plans = {PlanOf({})};
    model.m_nOrderAmount = 0;  // the field is disabled with plans: never blocks OK
    EXPECT_TRUE(model.CheckOrderAmount());
}

TEST_F(OrderEdit, WithoutPlansOkSetsRequiredAndRemainingOfEveryLine)
{
    model.m_nOrderAmount = 3;
    host.m_orderParts[1].m_nAmount = 5;
    CInfo header;
    std::vector<CManufactured> articles;
    EXPECT_FALSE(model.ApplyResult(header, articles));
    EXPECT_EQ(header.m_nAmount, 3);
    EXPECT_EQ(header.m_nAmManufactured, 2);
    // The header adds up the lines' own quantities, 8 here, before any multiplicity is applied.
    EXPECT_EQ(header.m_nAmDtl, 1 + 5 + 1 + 1);
    EXPECT_EQ(articles.size(), 2u);
    const int expected[] = {3, 5 * 3 * 2, 3 * 2, 3 * 4};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(host.m_orderParts[i].m_nAmAll, expected[i]) << i;
        EXPECT_EQ(host.m_orderParts[i].m_nAmRemain, expected[i]) << i;
    }
}

TEST_F(OrderEdit, WithPlansOnlyNewChangedAndClipboardLinesGetTheirRemainingQuantity)
{
    // Line 0: 5 pieces, 3 on a plan cut once and 2 in the clipboard (2 left).
    // Line 1 untouched with a deliberately odd remainder that must stay.
    host.m_orderParts[0].m_nAmount = 5;
    host.m_orderParts[0].m_nAmAll = 5;
    host.m_orderParts[0].m_nAmRemain = 2;
    // Working this line out afresh would give 1 * 1 * 2 = 2, so a remainder still at 1 after OK
    // proves that it was not touched.
    host.m_orderParts[1].m_nAmRemain = 1;
    host.m_orderParts[1].m_nAmAll = 2;
    host.m_orderParts[2].m_nAmRemain = 0;
    host.m_plans = {PlanOf({0, 0, 0})};
    host.m_clip.m_arIndex = {0, 0};
    host.m_clip.m_nCount = 2;
    model.Begin();
    // Change line 3 (Chair, quantity 1 -> 2) and add a line.
    platform.ExpectMessage(StrId::MsgChangeSelected, IDOK);
    ASSERT_TRUE(model.Apply(Fields("1"), {3}, "Chair").changed);
    ASSERT_TRUE(model.Apply(Fields("3"), {}, "Table").newLine);
    CInfo header;
    std::vector<CManufactured> articles;
    model.ApplyResult(header, articles);
    EXPECT_EQ(host.m_orderParts[0].m_nAmRemain, 2) << "parts on plans stay nested";
    EXPECT_EQ(host.m_orderParts[1].m_nAmRemain, 1);
    EXPECT_EQ(host.m_orderParts[2].m_nAmRemain, 0);
    // The changed line has quantity 2 in an article of multiplicity 4, and none of it is placed,
    // so 8 remain. The new Table line gives 2 * 2 = 4 in the same way.
    EXPECT_EQ(host.m_orderParts[3].m_nAmRemain, 2 * 4);
    EXPECT_EQ(host.m_orderParts[4].m_nAmRemain, 2 * 2);
}

TEST_F(OrderEdit, LineAddedAfterADeletionGetsItsRemainingQuantity)
{
    // One placed part on a plan of two sheets counts as two pieces, which PlacedCount reports at
    // the end.
    host.m_plans = {PlanOf({3}, 2)};
    host.m_orderParts[3].m_nAmount = 3;
    host.m_orderParts[3].m_nAmRemain = 1;  // two of three cut by the plan's two sheets
    model.Begin();
    platform.ExpectMessage(StrId::MsgDeletePart, IDYES);
    ASSERT_TRUE(model.DeleteLines({0}).changed);
    // The new line lands at index 3, below the count the order had.
    ASSERT_TRUE(model.Apply(Fields("8"), {}, kLoose).newLine);
    ASSERT_EQ(host.m_orderParts.size(), 4u);
    CInfo header;
    std::vector<CManufactured> articles;
    EXPECT_TRUE(model.ApplyResult(header, articles));
    EXPECT_EQ(host.m_orderParts[3].m_szNumber, "8");
    EXPECT_EQ(host.m_orderParts[3].m_nAmRemain, 2);
    EXPECT_EQ(host.m_orderParts[2].m_nAmRemain, 1);
    EXPECT_EQ(model.PlacedCount(2), 2);
}

TEST_F(OrderEdit, CancelRestoresLinesPlansWindowCopiesAndClipboard)
{
    host.m_orderParts.push_back(Line("Chair", "2"));
    host.m_plans = {PlanOf({4, 4})};
    CCart window = PlanOf({4});
    host.m_openPlans = {&window};
    host.m_clip.m_arIndex = {4};
    host.m_clip.m_nCount = 1;
    const auto lines = host.m_orderParts;
    model.Begin();
    platform.ExpectMessage(StrId::MsgDeletePart, IDYES);
    // This moves references from 4 to 2 and empties the clipboard, so Restore has more to bring
    // back than the lines.
    model.DeleteLines({0, 1});
    model.Apply(Fields("77"), {}, kLoose);
    platform.ExpectMessage(StrId::MsgChangeSelected, IDOK);
    // Number "1" is free in Table because its former owner was just deleted; index 0 is now
    // Table's line "2".
    model.Apply(Fields("1"), {0}, "Table");
    model.Restore();
    ASSERT_EQ(host.m_orderParts.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(host.m_orderParts[i].m_szNumber, lines[i].m_szNumber);
        EXPECT_EQ(host.m_orderParts[i].m_szManufactured, lines[i].m_szManufactured);
        EXPECT_FLOAT_EQ(host.m_orderParts[i].m_fLength, lines[i].m_fLength);
    }
    EXPECT_EQ(PlanRefs(host.m_plans[0]), (std::vector<int>{4, 4}));
    EXPECT_EQ(PlanRefs(window), (std::vector<int>{4}));
    EXPECT_EQ(host.m_clip.m_nCount, 1);
    EXPECT_EQ(host.m_clip.m_arIndex, (std::vector<uint16_t>{4}));
}

// Begin on an empty order must count as a valid starting state, so that Cancel removes the two
// added lines and does not keep them for want of something to restore.
TEST_F(OrderEdit, CancelOfANewOrderWithoutFileLeavesItEmpty)
{
    host.m_orderParts.clear();
    model.m_arArticles.clear();
    model.Begin();
    model.Apply(Fields("1"), {}, kLoose);
    model.Apply(Fields("2"), {}, kLoose);
    model.Restore();
    EXPECT_TRUE(host.m_orderParts.empty());
}

TEST(OrderEditRows, TextsAndTextOrder)
{
    CScriptedPlatform platform;
    SetUpOrderCatalogue();
    COrder line = Line("Table", "12", 7);
    line.m_nMaterial = 1;
    line.m_byFibre = 1;
    KUnitSettings units;
    units.sizeDigits = 1;
    units.thickDigits = 2;
    // The digits come from the settings passed in: thickness shows two decimals although the
    // catalogue is set to one. The quantity is padded on the left to five characters, so that
    // sorting it as text follows its value.
    EXPECT_EQ(COrderEditModel::RowTexts(line, units),
              (std::vector<std::string>{"12", "600.0", "300.0", "    7", "16.00", "Widthwise", "MDF"}));
    // The result lists source positions and ignores letter case. Equal texts keep their original
    // order in both directions: "A" at 1 stays before "a" at 2 even when descending, so the second
    // result is not the first one reversed.
    EXPECT_EQ(COrderEditModel::TextOrder({"b", "A", "a", "C"}, false), (std::vector<int>{1, 2, 0, 3}));
    EXPECT_EQ(COrderEditModel::TextOrder({"b", "A", "a", "C"}, true), (std::vector<int>{3, 0, 1, 2}));
}

}  // namespace
