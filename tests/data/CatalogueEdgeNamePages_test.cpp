// The edging material and part-name pages of the Catalogues sheet and the
// rules of the edging properties: adding, the usage scans before deleting,
// Apply and Cancel, the ranges and "Set as Default".
#include "CEdgePageModel.h"
#include "CEdgePropsModel.h"
#include "DbTestSupport.h"
#include "RcrStringIds.h"

namespace {

// Drives the edging and part-name pages against real files in the database folder. Both pages work
// on the same m_db: Add and Delete change its arrays in memory, Apply writes them and Cancel reads
// the file back, which is why the constructor saves both catalogues first. Before deleting, a page
// looks through the order and article files for a use of the entry, and WriteLine supplies such
// files. Message boxes go through m_platform, so the expected message and its answer must be
// queued before the call that shows it.
class EdgeNamePagesTest : public DbTest {
protected:
    EdgeNamePagesTest() : m_edges(m_db), m_names(m_db)
    {
        // The order fixes the indexes that part lines refer to: ABS is 0, PVC is 1 and Melamine is
        // 2.
        for (const char* name : {"ABS 2 white", "PVC 0.4 oak", "Melamine"}) m_db.AddData(CEdge(name, 0, 0), false);
        for (const char* name : {"Side", "Shelf", "Door"}) m_db.AddData(std::string(name), false);
        m_db.WriteEdge();
        m_db.WriteNameDtl();
    }
    // One part line in an order (or article) file.
    void WriteLine(const std::string& file, unsigned mode, const COrder& line)
    {
        CInfo header;
        header.m_nAmount = 1;
        // A failed ASSERT leaves only this helper; the calling test would carry on without its
        // file.
        ASSERT_EQ(m_db.WriteOrderData(file, "", header, {}, {line}, mode), 1);
    }
    // Gives a filled-in part line; tests vary the name, or switch on edging through m_abEdge and
    // m_anEdge.
    static COrder Line(const char* name)
    {
        COrder line;
        line.m_szNumber = "1";
        line.m_szName = name;
        line.m_fLength = 500;
        line.m_fWidth = 300;
        line.m_fThick = 16;
        line.m_nAmount = 1;
        return line;
    }
    CEdgePageModel m_edges;
    CNamePageModel m_names;
};

TEST_F(EdgeNamePagesTest, NewEdgingTakesTheDefaultAllowanceSetLastAndCostZero)
{
    ASSERT_TRUE(CEdgePropsModel::SetDefault(2.5f, m_db));
    // Cleared in memory, so the 2.5 read next can only come from the parameter file.
    m_db.m_fEdgeAllowance = 0;
    m_db.ReadParam();
    EXPECT_FLOAT_EQ(m_db.m_fEdgeAllowance, 2.5f) << "the parameter file was written at once";
    // Blanks around the name are cut off, and the name as stored is returned so that the caller
    // can find the entry again.
    EXPECT_EQ(m_edges.Add("  ABS 1 black ", m_edges.Load()), "ABS 1 black");
    CEdge e;
    ASSERT_TRUE(m_edges.GetEdge("ABS 1 black", &e));
    EXPECT_FLOAT_EQ(e.m_fAllowance, 2.5f);
    EXPECT_FLOAT_EQ(e.m_fCost, 0);
    // An empty result means nothing was added. The refusal is silent, as the check for shown
    // messages confirms.
    EXPECT_EQ(m_edges.Add("melamine", m_edges.Load()), "") << "differs only in letter case";
    EXPECT_TRUE(m_platform.Shown().empty());
}

TEST_F(EdgeNamePagesTest, DeletedEdgingIsBlankedAndItsSlotReused)
{
    m_platform.ExpectMessage(StrId::MsgConfirmDeleteEdge, IDYES);
    ASSERT_TRUE(m_edges.Delete("PVC 0.4 oak"));
    EXPECT_EQ(m_db.m_arEdge.size(), 3u);
    // Part lines store an edging by index, so removing the slot would make Melamine lines point at
    // the wrong entry.
    EXPECT_EQ(m_db.GetDataIndex(CEdge("Melamine", 0, 0)), 2) << "later edgings keep their indexes";
    // The page list passes over blank slots, so its positions are not catalogue indexes.
    EXPECT_EQ(m_edges.Load(), (std::vector<std::string>{"ABS 2 white", "Melamine"}));
    m_edges.Add("Veneer", m_edges.Load());
    EXPECT_EQ(m_db.GetDataIndex(CEdge("Veneer", 0, 0)), 1);
    // Undoes both the deletion and Veneer, since neither had been written.
    m_edges.Cancel();
    EXPECT_EQ(m_db.m_arEdge[1].m_strName, "PVC 0.4 oak") << "Cancel read the file again";
}

TEST_F(EdgeNamePagesTest, EdgingDeletionCountsOnlySidesThatHaveEdging)
{
    COrder line = Line("Side");
    // m_abEdge says whether a side has edging and m_anEdge which one: sides 0 and 1 carry ABS,
    // index 0.
    line.m_abEdge = {1, 1, 0, 0};
    line.m_anEdge = {0, 0, 1, 0};  // side 2 carries index 1 but has no edging
    WriteLine("Kitchen", CDataBase::kModeOrder, line);
    m_platform.ExpectMessage(StrId::MsgEdgeUsedInOrder);
    EXPECT_FALSE(m_edges.Delete("ABS 2 white"));
    EXPECT_EQ(m_platform.Shown().back().text,
              "Cannot delete the specified edging material since it is used in an order (article)Kitchen");
    EXPECT_EQ(m_platform.Shown().back().caption, "Edging material");
    // Index 1 occurs only on a side without edging, so the user is asked to confirm instead of
    // being refused.
    m_platform.ExpectMessage(StrId::MsgConfirmDeleteEdge, IDYES);
    EXPECT_TRUE(m_edges.Delete("PVC 0.4 oak"));
}

TEST_F(EdgeNamePagesTest, EdgingDeletionRefusedByAnArticleOrAnUnreadableFile)
{
    COrder line = Line("Door");
    line.m_abEdge = {0, 0, 0, 1};
    // Only the last side has edging, index 2, which is Melamine; the scan has to reach all four
    // sides.
    line.m_anEdge = {0, 0, 0, 2};
    // Articles are searched as well as orders, and the refusal names the file that was found.
    WriteLine("Wardrobe", CDataBase::kModeArticle, line);
    m_platform.ExpectMessage(StrId::MsgEdgeUsedInOrder);
    EXPECT_FALSE(m_edges.Delete("Melamine"));
    EXPECT_NE(m_platform.Shown().back().text.find("Wardrobe"), std::string::npos);

    // A damaged order file may hold lines with this edging: it stays.
    Write("Broken.kvr", "dbvr");
    m_platform.AnswerAnyMessage(IDOK);  // what the reader says of the file
    // The scan cannot rule out a use in a file it fails to read, so the deletion is refused
    // without asking for confirmation.
    m_platform.ExpectMessage(StrId::MsgEdgeOrderUnreadable);
    EXPECT_FALSE(m_edges.Delete("PVC 0.4 oak"));
    EXPECT_NE(m_platform.Shown().back().text.find("Broken"), std::string::npos);
    EXPECT_EQ(m_db.m_arEdge[1].m_strName, "PVC 0.4 oak");
}

TEST_F(EdgeNamePagesTest, EdgingPropertiesAreStoredInPlaceAndWrittenByApply)
{
    CEdge e;
    ASSERT_TRUE(m_edges.GetEdge("Melamine", &e));
    EXPECT_FALSE(m_edges.GetEdge("Teak", &e));
    // Fetched again so that the edit starts from Melamine's values, whatever the failed lookup
    // left in e.
    ASSERT_TRUE(m_edges.GetEdge("Melamine", &e));
    e.m_fAllowance = 3;
    e.m_fCost = 1.2f;
    // The entry is found by its name and replaced, so the count stays at three.
    m_edges.StoreEdge(e);
    ASSERT_EQ(m_db.m_arEdge.size(), 3u);
    m_edges.Apply();
    // Reading again replaces the array, so the values checked below come from what Apply wrote.
    m_db.ReadEdge();
    EXPECT_FLOAT_EQ(m_db.m_arEdge[2].m_fAllowance, 3);
    EXPECT_FLOAT_EQ(m_db.m_arEdge[2].m_fCost, 1.2f);
}

TEST_F(EdgeNamePagesTest, PartNameInUseOnlyWithTheSameLetterCase)
{
    // Part lines hold the name as text, not an index, so the scan compares spelling; SHELF and
    // Shelf count as different names.
    WriteLine("Kitchen", CDataBase::kModeOrder, Line("SHELF"));
    m_platform.ExpectMessage(StrId::MsgConfirmDeleteName, IDYES);
    EXPECT_TRUE(m_names.Delete("Shelf")) << "another letter case does not count";
    EXPECT_EQ(m_names.Load(), (std::vector<std::string>{"Side", "Door"}));

    WriteLine("Hall", CDataBase::kModeArticle, Line("Door"));
    m_platform.ExpectMessage(StrId::MsgNameUsedInOrder);
    EXPECT_FALSE(m_names.Delete("Door"));
    EXPECT_EQ(m_platform.Shown().back().text, "The specified name already exists in the order (article) Hall");
    EXPECT_EQ(m_platform.Shown().back().caption, "Name of part");
}

TEST_F(EdgeNamePagesTest, PartNamesPassOverUnreadableFilesAndCancelRestoresTheFile)
{
    const std::string before = Read("namedtl.kvf");
    Write("Broken.kvr", "dbvr");
    // Covers whatever the reader says about the damaged file. For names such a file does not block
    // the deletion, unlike for edgings.
    m_platform.AnswerAnyMessage(IDOK);
    // An empty selection gets its own message and never reaches the confirmation.
    m_platform.ExpectMessage(StrId::MsgSelectItem);
    EXPECT_FALSE(m_names.Delete(""));
    m_platform.ExpectMessage(StrId::MsgConfirmDeleteName, IDYES);
    EXPECT_TRUE(m_names.Delete("Side"));
    EXPECT_TRUE(m_platform.AllExpectedShown());
    EXPECT_EQ(m_names.Add("Back", m_names.Load()), "Back");
    EXPECT_EQ(m_db.m_arNameDtl[0], "Back") << "the empty slot is taken";
    m_names.Cancel();
    EXPECT_EQ(m_names.Load(), (std::vector<std::string>{"Side", "Shelf", "Door"}));
    // Delete and Add left the file untouched byte for byte.
    EXPECT_EQ(Read("namedtl.kvf"), before);
    m_names.Add("Back", m_names.Load());
    m_names.Apply();
    m_db.ReadNameDtl();
    // After Cancel there is no empty slot, so this time Back is appended at the end.
    EXPECT_EQ(m_db.m_arNameDtl.back(), "Back");
}

// One pair of values, the field that fails first and its message; kNone goes with message 0.
struct EdgeRangeCase {
    float allowance, cost;
    CEdgePropsModel::Field failed;
    int message;
};

TEST(EdgePropsTest, RangeChecks)
{
    using M = CEdgePropsModel;
    // Both limits of the allowance, 0 and 100, are accepted, and 0.01 beyond either is refused. As
    // a float 99999999 rounds to 100000000, so that is the price really tested.
    const EdgeRangeCase cases[] = {
        {0, 0, M::kNone, 0},          {100, 99999999.0f, M::kNone, 0}, {2.5f, 1.75f, M::kNone, 0},
        {-0.01f, 0, M::kAllowance, StrId::MsgBadAllowance}, {100.01f, 0, M::kAllowance, StrId::MsgBadAllowance}, {1, -1, M::kCost, StrId::MsgBadPrice},
        {1, 1e9f, M::kCost, StrId::MsgBadPrice},   {-1, -1, M::kAllowance, StrId::MsgBadAllowance},  // the first failure only
    };
    for (const EdgeRangeCase& c : cases) {
        // Starts at 0, so an accepted pair must leave it without a message.
        int message = 0;
        EXPECT_EQ(M::CheckRanges(c.allowance, c.cost, &message), c.failed) << c.allowance << " / " << c.cost;
        EXPECT_EQ(message, c.message);
    }
}

TEST_F(EdgeNamePagesTest, SetAsDefaultRefusesAnAllowanceOutOfRange)
{
    // A valid value that differs from the refused -2, so an overwrite would show.
    m_db.m_fEdgeAllowance = 1;
    int message = 0;
    EXPECT_FALSE(CEdgePropsModel::SetDefault(-2, m_db, &message));
    EXPECT_EQ(message, StrId::MsgBadAllowance);
    EXPECT_FLOAT_EQ(m_db.m_fEdgeAllowance, 1);
}

}  // namespace
