// The article dialogs' models on a database folder of their own: the article
// list, the article editor, adding an article to an order, the add-part
// number check, copying lines from other articles and edges of parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "CAddArticleModel.h"
#include "CAddFromArticlesModel.h"
#include "CAddPartModel.h"
#include "CArticleEditModel.h"
#include "CArticleListModel.h"
#include "CEdgesOfPartsModel.h"
#include "CScriptedPlatform.h"
#include "OrderEditTestSupport.h"
#include "TempDir.h"
#include "RcrStringIds.h"

namespace {

// Exercises the models behind the article dialogs without opening a window: where a user would
// answer, a callback or a scripted reply does so. The fixture gives each of its tests a temporary
// database folder, into which StoreArticle writes article files for the list and the add-from
// model to load again. Other tests build their order lines in memory. An expected message is
// registered before the call that raises it, and the checks then look at the model's lines, trees
// and names, or at the files left in the folder.
class Articles : public ::testing::Test {
protected:
    // The folder setting is written before the database is asked for access. EXPECT_TRUE is used
    // because gtest's fatal assertions cannot stand in a constructor.
    Articles()
    {
        platform.SetSetting("Settings", "PathDataBase", dir.Folder());
        EXPECT_TRUE(db.IsAccess());
        SetUpOrderCatalogue();
    }

    void StoreArticle(const std::string& name, const std::vector<COrder>& lines, const std::string& info = "")
    {
        CInfo header;
        // A failed write makes ASSERT_EQ leave only this helper; the calling test goes on.
        ASSERT_EQ(db.WriteOrderData(name, info, header, {}, lines, CDataBase::kModeArticle), 1);
    }

    // Members are destroyed in reverse order, so the database goes before its folder and the
    // platform goes last.
    CScriptedPlatform platform;
    TempDir dir;
    CDataBase db;
};

COrder Edged(const std::string& article, const std::string& number, std::array<int, 4> edges)
{
    COrder line = Line(article, number);
    // A negative entry means no edge. Index 0 is a real edging, so only the flag tells the two
    // apart: {300, -1, 0, -1} gives flags 1, 0, 1, 0 and indexes 300, 0, 0, 0.
    for (size_t k = 0; k < 4; ++k) {
        line.m_abEdge[k] = edges[k] >= 0;
        line.m_anEdge[k] = edges[k] >= 0 ? edges[k] : 0;
    }
    return line;
}

// ---- add part --------------------------------------------------------------

TEST(AddPartModel, NumberMustBeNewWithinTheLinesArticle)
{
    CScriptedPlatform platform;
    const std::vector<COrder> order = {Line("Desk", "7"), Line("Shelf", "8"), Line("- not in article -", "9"),
                                       Line("desk", "11")};  // the same article in other letters
    CAddPartModel m = CAddPartModel::FromLine(order[0]);
    EXPECT_EQ(m.m_strArticle, "Desk");
    EXPECT_TRUE(m.m_strNumber.empty());
    const struct {
        const char* number;
        int refusal;
    } cases[] = {
        {"", CAddPartModel::kMsgEmpty},
        {"7", CAddPartModel::kMsgTaken},        // same article
        {"8", 0},                               // another article
        {"11", CAddPartModel::kMsgTaken},       // same article, other letter case
        {"9", 0},                               // among the loose lines
        {"12345678", 0},                        // 8 characters
        {"123456789", CAddPartModel::kMsgTooLong},
        {"ЖЖЖЖЖЖЖЖ", 0},                        // 8 characters, 16 bytes
    };
    for (const auto& c : cases) {
        m.m_strNumber = c.number;
        EXPECT_EQ(m.Check(order), c.refusal) << c.number;
    }
    m.m_strNumber = "10";
    const COrder made = m.MakeLine(order[0]);
    EXPECT_EQ(made.m_szNumber, "10");
    EXPECT_EQ(made.m_szManufactured, "Desk");
}

// ---- add article -------------------------------------------------------------

TEST(AddArticleModel, NameClashProposesTheNextFreeNameAndAsksAgainWhileTaken)
{
    CScriptedPlatform platform;
    std::vector<std::string> asked;
    CAddArticleModel m({Line("Desk", "1")});
    const std::vector<std::string> order = {"- not in article -", "desk", "Desk_1", "Desk_3"};
    // The first answer keeps a taken name: the dialog comes back.
    std::vector<std::string> answers = {"DESK_3", "Table"};
    // The callback plays the dialog: it notes the proposed name, then overwrites it with the next
    // answer. Desk clashes with desk and Desk_1 is taken, so Desk_2 is proposed; the answer DESK_3
    // clashes with Desk_3, so the numbering goes on from that suffix to DESK_4. Table is free and
    // ends the questions.
    ASSERT_TRUE(m.ResolveName(order, [&](std::string& name) {
        asked.push_back(name);
        name = answers[asked.size() - 1];
        return true;
    }));
    EXPECT_EQ(m.m_strArticle, "Table");
    EXPECT_EQ(asked, (std::vector<std::string>{"Desk_2", "DESK_4"}));

    CAddArticleModel free({Line("Cupboard", "1")});
    EXPECT_TRUE(free.ResolveName(order, [](std::string&) {
        ADD_FAILURE() << "asked for a free name";
        return false;
    }));
    CAddArticleModel cancelled({Line("Desk", "1")});
    EXPECT_FALSE(cancelled.ResolveName(order, [](std::string&) { return false; }));
}

TEST(AddArticleModel, LinesGetTheMaterialAndTheReplacedEdgingAlsoAbove255)
{
    CScriptedPlatform platform;
    SetUpOrderCatalogue();
    // Edging 300 and 0 on several sides, 300 twice.
    CAddArticleModel m({Edged("Desk", "1", {300, -1, 0, -1}), Edged("Desk", "2", {-1, 300, -1, 2})});
    // Each index is listed once, in order of first use; sides without an edge add nothing. The new
    // list starts as a copy, and an entry there replaces the index at the same position in the old
    // list.
    EXPECT_EQ(m.m_arPrevEdge, (std::vector<int>{300, 0, 2}));
    EXPECT_EQ(m.m_arNewEdge, m.m_arPrevEdge);

    platform.ExpectMessage(CAddArticleModel::kMsgSelectMaterial);
    EXPECT_FALSE(m.TakeMaterial("Plywood"));
    EXPECT_TRUE(platform.AllExpectedShown());
    ASSERT_TRUE(m.TakeMaterial("MDF"));
    m.m_arNewEdge[0] = 2;  // 300 -> 2, on both sides that had it
    // Both 300 and 257 are above 255: kept in one byte they would turn into 44 and 1.
    m.m_arNewEdge[1] = 257;

    COrderEditVectors host;
    host.m_orderParts = {Line("- not in article -", "1")};
    std::vector<CManufactured> articles;
    m.AddTo(host, articles);
    ASSERT_EQ(articles.size(), 1u);
    EXPECT_EQ(articles[0].m_szName, "Desk");
    EXPECT_EQ(articles[0].m_nAmount, 1);
    ASSERT_EQ(host.m_orderParts.size(), 3u);
    const COrder& a = host.m_orderParts[1];
    const COrder& b = host.m_orderParts[2];
    EXPECT_EQ(a.m_nMaterial, 1);
    EXPECT_EQ(b.m_nMaterial, 1);
    EXPECT_EQ(a.m_anEdge[0], 2);
    EXPECT_EQ(a.m_anEdge[2], 257);
    EXPECT_EQ(b.m_anEdge[1], 2);
    EXPECT_EQ(b.m_anEdge[3], 2);
    // This side stores index 0 but has no edge, so replacing 0 by 257 must not switch it on.
    EXPECT_FALSE(b.m_abEdge[0]);
    // The number may repeat one of another article.
    EXPECT_EQ(a.m_szNumber, "1");
}

// ---- article list ----------------------------------------------------------

TEST_F(Articles, ListShowsInformationAndTellsAnUnreadableArticle)
{
    StoreArticle("beta", {Line("beta", "1")}, "second");
    StoreArticle("Alpha", {Line("Alpha", "1")}, "first");
    WriteFileBytes(dir.Path() / "Broken.kvi", "short");
    CArticleListModel m;
    platform.ExpectMessage(CArticleListModel::kMsgOpenFailed);
    m.LoadArticles();
    ASSERT_TRUE(platform.AllExpectedShown());
    EXPECT_NE(platform.Shown().back().text.find("Broken.kvi"), std::string::npos);
    m.SortArticles(0);
    // Letter case is ignored: a byte-wise order would put Broken before beta.
    EXPECT_EQ(m.m_arName, (std::vector<std::string>{"Alpha", "beta", "Broken"}));
    EXPECT_EQ(m.m_arInfo, (std::vector<std::string>{"first", "second", "Not dened"}));
    // The first header click sorts descending.
    m.SortArticles(0);
    EXPECT_EQ(m.m_arName.front(), "Broken");

    // Row 0 is now Broken. No must leave the file; Yes removes the file and its row, from the
    // names and the information alike.
    platform.ExpectMessage(CArticleListModel::kMsgDelete, IDNO);
    EXPECT_FALSE(m.Delete(0));
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "Broken.kvi"));
    platform.ExpectMessage(CArticleListModel::kMsgDelete, IDYES);
    EXPECT_TRUE(m.Delete(0));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "Broken.kvi"));
    EXPECT_EQ(m.m_arName, (std::vector<std::string>{"beta", "Alpha"}));
    EXPECT_EQ(m.m_arInfo.size(), 2u);
}

TEST_F(Articles, ListNameCheck)
{
    std::string name = "  Desk  ";
    // CheckName also changes the name in place: blanks at both ends go, and the text "List is
    // empty" counts as no name at all.
    EXPECT_TRUE(CArticleListModel::CheckName(name));
    EXPECT_EQ(name, "Desk");
    name = "List is empty";
    EXPECT_TRUE(CArticleListModel::CheckName(name));
    EXPECT_EQ(name, "");
    for (const char* bad : {"a|b", "a\"b", "a/b", "a?b"}) {
        name = bad;
        platform.ExpectMessage(StrId::MsgForbiddenChars);
        EXPECT_FALSE(CArticleListModel::CheckName(name)) << bad;
    }
    CArticleListModel m;
    m.m_bAddToOrder = 1;
    m.LoadArticles();
    EXPECT_TRUE(m.OnlyCancel());
}

// ---- article editor --------------------------------------------------------

TEST_F(Articles, EditorLinesCarryTheArticleAndNoMaterial)
{
    COrder old = Line("Old", "1");
    old.m_nMaterial = 1;
    CArticleEditModel m("Desk", {old, Line("Desk", "2")});
    COrderEditFields f = Fields("3");
    // An empty selection means a new line. The proposed next number follows the one just used, 3
    // to 4.
    const COrderEditOutcome added = m.Apply(f, {});
    ASSERT_TRUE(added.newLine);
    EXPECT_EQ(added.nextNumber, "4");
    ASSERT_EQ(m.m_lines.size(), 3u);
    EXPECT_EQ(m.m_lines[2].m_szManufactured, "Desk");
    EXPECT_EQ(m.m_lines[2].m_nMaterial, -1);

    // A number the article has: refused (191 + 192) when adding.
    platform.ExpectMessage(StrId::MsgNumberTaken);
    EXPECT_FALSE(m.Apply(Fields("2"), {}).changed);

    // Group change: the material is cleared too.
    m.m_askProperties = [](COrderEditProps& take) {
        EXPECT_TRUE(take.material);
        take.width = true;
        return true;
    };
    platform.ExpectMessage(StrId::MsgChangeSelected, IDOK);
    ASSERT_TRUE(m.Apply(Fields("x"), {0, 1}).changed);
    EXPECT_EQ(m.m_lines[0].m_nMaterial, -1);
    EXPECT_EQ(m.m_lines[0].m_szManufactured, "Desk");
    EXPECT_FLOAT_EQ(m.m_lines[0].m_fWidth, 400);
    EXPECT_FLOAT_EQ(m.m_lines[0].m_fLength, 600);  // not taken over
    EXPECT_TRUE(platform.AllExpectedShown());
}

TEST_F(Articles, EditorDeleteSortAndAddFrom)
{
    CArticleEditModel m("Desk", {Line("Desk", "1"), Line("Desk", "b"), Line("Desk", "3"), Line("Desk", "A")});
    platform.ExpectMessage(StrId::MsgDeletePart, IDCANCEL);
    EXPECT_FALSE(m.DeleteLines({1}));
    platform.ExpectMessage(StrId::MsgDeletePart, IDOK);
    // Both indexes refer to the list before the deletion. Removing 0 first and then 2 from the
    // shortened list would take out A instead of 3.
    ASSERT_TRUE(m.DeleteLines({0, 2}));
    ASSERT_EQ(m.m_lines.size(), 2u);
    EXPECT_EQ(m.m_lines[0].m_szNumber, "b");
    EXPECT_EQ(m.m_lines[1].m_szNumber, "A");

    m.SortLines(0);  // letter case ignored, ascending first
    EXPECT_EQ(m.m_lines[0].m_szNumber, "A");
    m.SortLines(0);
    EXPECT_EQ(m.m_lines[0].m_szNumber, "b");

    // Copied lines get numbers free in this article, counted from "1".
    m.m_lines.push_back(Line("Desk", "2"));
    COrder copied = Line("Shelf", "2");
    copied.m_fLength = 999;
    m.AddFrom({copied, copied, copied});
    // 2 was just added, so the three copies get 1, 3 and 4; their own number is dropped, their
    // size kept.
    ASSERT_EQ(m.m_lines.size(), 6u);
    EXPECT_EQ(m.m_lines[3].m_szNumber, "1");
    EXPECT_EQ(m.m_lines[4].m_szNumber, "3");
    EXPECT_EQ(m.m_lines[5].m_szNumber, "4");
    EXPECT_EQ(m.m_lines[5].m_szManufactured, "Desk");
    EXPECT_FLOAT_EQ(m.m_lines[5].m_fLength, 999);
}

TEST(ArticlePreview, KeepsTheProportionAndDrawsNothingWithoutSize)
{
    // A long narrow part reaches the right margin, a short wide one the top.
    CPreviewRect r = CArticleEditModel::Preview(1000, 100, 210, 110);
    // A margin of 5 leaves 200 x 100 to draw in. The scale is the smaller of 200 / 1000 and 100 /
    // 100, here 0.2, which gives 200 x 20 set into the lower left corner: top is 105 - 20 = 85.
    ASSERT_FALSE(r.empty);
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.bottom, 105);
    EXPECT_EQ(r.right, 205);
    EXPECT_EQ(r.top, 85);
    // Here the height decides: scale 0.1 gives 10 x 100, so right is 5 + 10 = 15.
    r = CArticleEditModel::Preview(100, 1000, 210, 110);
    EXPECT_EQ(r.top, 5);
    EXPECT_EQ(r.right, 15);
    EXPECT_TRUE(CArticleEditModel::Preview(0, 100, 210, 110).empty);
    EXPECT_TRUE(CArticleEditModel::Preview(100, 0, 210, 110).empty);
}

// ---- add from articles -------------------------------------------------------

TEST_F(Articles, AddFromSkipsAnUnreadableArticleAndMovesTickedLines)
{
    StoreArticle("A", {Line("A", "1"), Line("A", "2"), Line("A", "3")});
    WriteFileBytes(dir.Path() / "B.kvi", "damaged");
    StoreArticle("C", {Line("C", "1")});
    StoreArticle("Empty", {});
    CAddFromArticlesModel m;
    platform.ExpectMessage(CAddFromArticlesModel::kMsgNotRead);
    m.Load();
    ASSERT_TRUE(platform.AllExpectedShown());
    EXPECT_NE(platform.Shown().back().text.find("B"), std::string::npos);
    // B adds nothing, and in particular not the lines read before it. The
    // folder's listing order is the file system's.
    std::vector<std::string> names = m.m_basic.articles;
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "C", "Empty"}));
    ASSERT_EQ(m.m_basic.lines.size(), 4u);
    // The article names and the tree's top nodes run in parallel, so a name's position also finds
    // its node. Moves shift the positions, so they are looked up afresh.
    auto at = [&](const std::string& name) {
        return static_cast<size_t>(std::find(m.m_basic.articles.begin(), m.m_basic.articles.end(), name) -
                                   m.m_basic.articles.begin());
    };
    EXPECT_TRUE(m.m_basic.tree[at("Empty")].children.empty());

    // The middle part of A and the part of C.
    m.m_basic.tree[at("A")].children[1].ticked = true;
    m.m_basic.tree[at("C")].children[0].ticked = true;
    // Noted before the move, because C leaves the basic list with its only part. The selected
    // lines keep this order.
    const bool cFirst = at("C") < at("A");
    m.MoveChecked(true);
    ASSERT_EQ(m.SelectedLines().size(), 2u);
    EXPECT_EQ(m.SelectedLines()[cFirst ? 1 : 0].m_szNumber, "2");
    EXPECT_EQ(m.SelectedLines()[cFirst ? 0 : 1].m_szManufactured, "C");
    // C and the empty article left the basic list.
    EXPECT_EQ(m.m_basic.articles, (std::vector<std::string>{"A"}));
    ASSERT_EQ(m.m_basic.tree[0].children.size(), 2u);
    // A node's data is its line's index. With part 2 gone the indexes must be renumbered, or part
    // 3 would no longer lead to its line; the text begins with the part number, which allows the
    // check.
    for (const CCheckNode& n : m.m_basic.tree[0].children)
        EXPECT_EQ(m.m_basic.lines[static_cast<size_t>(n.data)].m_szNumber, n.text.substr(0, 1));

    // Ticking the article ticks all its parts; they join the existing node.
    m.m_basic.tree[0].ticked = true;
    // The tick set above is on the article node alone; AfterToggle carries it to the children,
    // with -1 saying that the article itself was toggled.
    CheckTree::AfterToggle(m.m_basic.tree, 0, -1);
    m.MoveChecked(true);
    EXPECT_TRUE(m.m_basic.tree.empty());
    // A sits behind C when C was listed first. It now has part 2 from the first move and 1 and 3
    // from this one.
    const size_t selA = cFirst ? 1 : 0;
    EXPECT_EQ(m.m_sel.tree[selA].text, "A");
    EXPECT_EQ(m.m_sel.tree[selA].children.size(), 3u);

    // Back: C reappears in the basic list.
    m.m_sel.tree[1 - selA].children[0].ticked = true;
    // False moves the other way. The basic list is empty by now, so C needs a new node there.
    m.MoveChecked(false);
    EXPECT_EQ(m.m_basic.articles, (std::vector<std::string>{"C"}));
    EXPECT_EQ(m.m_sel.articles, (std::vector<std::string>{"A"}));
    for (const CCheckNode& n : m.m_sel.tree[0].children)
        EXPECT_EQ(m.m_sel.lines[static_cast<size_t>(n.data)].m_szManufactured, "A");
}

TEST(CheckTree, ParentFollowsItsChildrenAndChildrenTheirParent)
{
    std::vector<CCheckNode> roots(1);
    roots[0].children.resize(2);
    roots[0].children[0].ticked = true;
    // The arguments name the root and the child that changed, -1 meaning the root itself. One
    // ticked child of two leaves the root clear; both tick it.
    CheckTree::AfterToggle(roots, 0, 0);
    EXPECT_FALSE(roots[0].ticked);
    roots[0].children[1].ticked = true;
    CheckTree::AfterToggle(roots, 0, 1);
    EXPECT_TRUE(roots[0].ticked);
    roots[0].ticked = false;
    CheckTree::AfterToggle(roots, 0, -1);
    EXPECT_TRUE(CheckTree::TickedData(roots).empty());
}

// ---- edges of parts ----------------------------------------------------------

TEST_F(Articles, EdgesAppliedToSeveralLines)
{
    std::vector<COrder> parts = {Edged("- not in article -", "1", {0, 0, 0, 0}), Edged("Desk", "1", {-1, 2, -1, -1}),
                                 Edged("Desk", "2", {7, -1, -1, -1}), Edged("Shelf", "1", {-1, -1, -1, -1})};
    CManufactured desk;
    desk.m_szName = "Desk";
    // The model works on the caller's lines, not on a copy: the changes made by Apply are read
    // back from parts below.
    CEdgesOfPartsModel m(true, {desk}, parts);
    KUnitSettings units;
    units.sizeDigits = 1;
    const std::vector<CCheckNode> tree = m.BuildTree(units);
    ASSERT_EQ(tree.size(), 2u);
    EXPECT_EQ(tree[0].text, "- not in article -");
    EXPECT_EQ(tree[1].children.size(), 2u);
    EXPECT_EQ(tree[1].children[0].text, "1 -  [600.0 x 300.0, Chipboard]");
    // Index 7 names no edging material: shown as no edge.
    EXPECT_EQ(m.SideEdges(2), (std::array<int, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(m.SideEdges(1), (std::array<int, 4>{-1, 2, -1, -1}));

    platform.ExpectMessage(CEdgesOfPartsModel::kMsgTickParts);
    EXPECT_FALSE(m.Apply({}, {0, -1, -1, -1}));
    // The selection holds indexes into parts, so 1 and 2 are the Desk lines. Side 0 gets edging 0,
    // and the -1 entries take the edges off the other sides.
    ASSERT_TRUE(m.Apply({1, 2}, {0, -1, -1, -1}));
    for (int i : {1, 2}) {
        const COrder& l = parts[static_cast<size_t>(i)];
        EXPECT_EQ(l.m_abEdge, (std::array<int32_t, 4>{1, 0, 0, 0}));
        EXPECT_EQ(l.m_anEdge[0], 0);
    }
    // With its flag cleared this index no longer means an edge, so code reading it must test
    // m_abEdge first.
    EXPECT_EQ(parts[1].m_anEdge[1], 2);  // the old index stays
    EXPECT_EQ(parts[0].m_abEdge, (std::array<int32_t, 4>{1, 1, 1, 1}));

    // From the article editor: no loose node, no material in the texts.
    CEdgesOfPartsModel art(false, {desk}, parts);
    const std::vector<CCheckNode> t = art.BuildTree(units);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].children[0].text, "1 -  [600.0 x 300.0]");
}

}  // namespace
