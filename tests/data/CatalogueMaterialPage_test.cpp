// The material page of the Catalogues sheet: adding, blanking, the usage scan
// before deleting, properties, OK/Apply/Cancel, and the EditRef entry.
#include "CEditDialogHooks.h"
#include "CMaterialPageModel.h"
#include "DbTestSupport.h"
#include "RcrStringIds.h"

namespace {

// Starts each test with five materials held both in memory and in material.kvf, so Cancel has a
// file to go back to. Their indexes run from Oak 0 to Beech 4; orders and stock refer to a
// material by that number, so the order of names matters.
class MaterialPageTest : public DbTest {
protected:
    MaterialPageTest() : m_page(m_db)
    {
        for (const char* name : {"Oak", "Pine", "Birch", "Ash", "Beech"}) m_db.AddData(CMaterial(name), false);
        m_db.WriteMaterial();
    }
    // Stores a one-line order or article, as mode says, whose part uses the material with that
    // index. A failed ASSERT here ends only this helper, not the calling test.
    void WriteOrder(const std::string& name, int material, unsigned mode)
    {
        COrder line;
        line.m_szNumber = "1";
        line.m_fLength = 500;
        line.m_fWidth = 300;
        line.m_fThick = 16;
        line.m_nAmount = 1;
        line.m_nMaterial = static_cast<int16_t>(material);
        CInfo header;
        header.m_nAmount = 1;
        ASSERT_EQ(m_db.WriteOrderData(name, "", header, {}, {line}, mode), 1);
    }
    // The names passed to Add as the rows on display. No test updates this list, so after a
    // deletion Load() is passed instead.
    std::vector<std::string> m_rows{"Oak", "Pine", "Birch", "Ash", "Beech"};
    CMaterialPageModel m_page;
};

TEST_F(MaterialPageTest, AddTrimsBlanksAndRefusesACaseVariant)
{
    EXPECT_EQ(m_page.Add("  Walnut  ", m_rows), "Walnut");
    // The seeded entries take 0 to 4 and none is blank, so the new one is appended at 5.
    EXPECT_EQ(m_db.GetDataIndex(CMaterial("Walnut")), 5);
    EXPECT_EQ(m_page.Add("oak", m_rows), "") << "differs only in letter case";
    EXPECT_EQ(m_page.Add("   ", m_rows), "");
    EXPECT_EQ(m_db.m_arMaterial.size(), 6u);
    EXPECT_TRUE(m_platform.Shown().empty()) << "refused silently";
}

TEST_F(MaterialPageTest, DeletingBlanksTheEntryAndTheNextAddTakesItsIndex)
{
    m_platform.ExpectMessage(StrId::MsgConfirmDeleteMaterial, IDYES);
    ASSERT_TRUE(m_page.Delete("Birch"));
    // The count stays at five because only the name is emptied. Removing the element would move
    // Ash from 3 to 2, and stored orders and stock would then point at the wrong material.
    EXPECT_EQ(m_db.m_arMaterial.size(), 5u);
    EXPECT_EQ(m_db.m_arMaterial[2].m_strName, "");
    EXPECT_EQ(m_db.GetDataIndex(CMaterial("Ash")), 3) << "later materials keep their indexes";
    // Load leaves out the blank entry, so from here a row position is not an index: Ash is row 2
    // but index 3.
    EXPECT_EQ(m_page.Load(), (std::vector<std::string>{"Oak", "Pine", "Ash", "Beech"}));
    m_page.Apply();
    EXPECT_EQ(Read("material.kvf").size(), 8u + 5 * 601) << "the file keeps five entries";
    m_page.Add("Walnut", m_page.Load());
    EXPECT_EQ(m_db.GetDataIndex(CMaterial("Walnut")), 2);
}

TEST_F(MaterialPageTest, DeleteNeedsASelectionAndAConfirmation)
{
    m_platform.ExpectMessage(StrId::MsgSelectItem);
    EXPECT_FALSE(m_page.Delete(""));
    m_platform.ExpectMessage(StrId::MsgConfirmDeleteMaterial, IDNO);
    EXPECT_FALSE(m_page.Delete("Oak"));
    EXPECT_EQ(m_db.m_arMaterial[0].m_strName, "Oak");
    EXPECT_EQ(m_platform.Shown().back().caption, "Material");
}

TEST_F(MaterialPageTest, DeletionRefusedWhileAStoredOrderUsesTheMaterial)
{
    WriteOrder("Kitchen", 1, CDataBase::kModeOrder);
    // The usage scan runs before the confirmation, so only the refusal is scripted.
    m_platform.ExpectMessage(StrId::MsgMaterialUsedInOrder);
    EXPECT_FALSE(m_page.Delete("Pine"));
    EXPECT_EQ(m_platform.Shown().back().text,
              "Cannot delete the specified material since it is used in an order (article)  Kitchen");
    EXPECT_EQ(m_db.m_arMaterial[1].m_strName, "Pine");
    // Another material of the same catalogue may go.
    m_platform.ExpectMessage(StrId::MsgConfirmDeleteMaterial, IDYES);
    EXPECT_TRUE(m_page.Delete("Ash"));
}

TEST_F(MaterialPageTest, DeletionRefusedWhileOnlyAnArticleUsesIt)
{
    // Index 4 is Beech. No order uses it, so the refusal shows that the scan covers articles too.
    WriteOrder("Shelf", 4, CDataBase::kModeArticle);
    m_platform.ExpectMessage(StrId::MsgMaterialUsedInOrder);
    EXPECT_FALSE(m_page.Delete("Beech"));
    EXPECT_NE(m_platform.Shown().back().text.find("Shelf"), std::string::npos);
}

TEST_F(MaterialPageTest, DeletionRefusedWhenAnOrderFileCannotBeRead)
{
    // A damaged order file (shorter than its header) may hold lines of this
    // material: the material stays, and the user learns which file it was.
    Write("Broken.kvr", "dbvr");
    // Any message on the way is accepted; the test pins down only the last one.
    m_platform.AnswerAnyMessage(IDOK);
    EXPECT_FALSE(m_page.Delete("Oak"));
    ASSERT_FALSE(m_platform.Shown().empty());
    EXPECT_EQ(m_platform.Shown().back().stringId, StrId::MsgMaterialOrderUnreadable);
    EXPECT_NE(m_platform.Shown().back().text.find("Broken"), std::string::npos);
    EXPECT_EQ(m_db.m_arMaterial[0].m_strName, "Oak");
}

TEST_F(MaterialPageTest, DeletionRefusedByAStockSheetOfQuantityZeroOrARest)
{
    // Material 3 is Ash and the last argument, the amount, is 0. An empty stock entry still holds
    // the index, so it blocks the deletion.
    m_db.AddData(CSheet(2000, 1000, 16, 0, 3, 0), false);
    m_platform.ExpectMessage(StrId::MsgMaterialUsedInStock);
    EXPECT_FALSE(m_page.Delete("Ash"));
    CSheetWaste rest;
    rest.m_fLength = 500;
    rest.m_fWidth = 400;
    rest.m_fThick = 16;
    rest.m_nAmount = 1;
    rest.m_nNumber = 1;
    // Beech is used by no sheet, only by this rest, so the second refusal has to come from the
    // rests.
    rest.m_nMaterial = 4;
    m_db.AddData(rest, false);
    m_platform.ExpectMessage(StrId::MsgMaterialUsedInStock);
    EXPECT_FALSE(m_page.Delete("Beech"));
}

TEST_F(MaterialPageTest, PropertiesAreStoredInPlaceAndCancelRestoresTheFile)
{
    CMaterial m;
    ASSERT_TRUE(m_page.GetMaterial("Pine", &m));
    EXPECT_FALSE(m_page.GetMaterial("Teak", &m));
    // Relies on the failed lookup of Teak having left m filled with Pine.
    m.m_fCost = 12.5f;
    m.m_fWidCut = 3;
    // Changes the entry in memory only; the file still has cost 0 until Apply, which is what lets
    // Cancel undo it.
    m_page.StoreMaterial(m);
    EXPECT_EQ(m_db.m_arMaterial[1].m_fCost, 12.5f);
    m_page.Cancel();
    EXPECT_EQ(m_db.m_arMaterial[1].m_fCost, 0) << "Cancel re-reads the file";
    m_page.StoreMaterial(m);
    m_page.Apply();
    m_page.Cancel();
    EXPECT_EQ(m_db.m_arMaterial[1].m_fCost, 12.5f) << "what Apply wrote stays";
}

TEST_F(MaterialPageTest, EditRefRunsTheInstalledSheet)
{
    // The hooks are shared beyond this test and the lambda refers to its local variables, so the
    // previous set must be put back before the test returns.
    CEditDialogHooks saved = EditDialogHooks();
    int seenPage = -1, seenMode = -1;
    EditDialogHooks().refBook = [&](int page, int mode) {
        seenPage = page;
        seenMode = mode;
        return IDCANCEL;
    };
    EXPECT_EQ(m_db.EditRef(2, 1), IDCANCEL);
    EXPECT_EQ(seenPage, 2);
    EXPECT_EQ(seenMode, 1);
    EditDialogHooks().refBook = nullptr;
    EXPECT_EQ(m_db.EditRef(0, 0), IDCANCEL) << "no sheet: nothing changed";
    EditDialogHooks() = saved;
}

}  // namespace
