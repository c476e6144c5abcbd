// Order, article and plan files of the older format, built by hand from the
// old layouts, are converted on reading and rewritten in the current one.
#include "DbTestSupport.h"
#include "RcrStringIds.h"

namespace {

using ConvertOrderTest = DbTest;

// An old part line (sizes as whole numbers).
void OldLine(Golden& g, size_t at, const std::string& article, const std::string& name, int32_t length,
             int32_t width, int32_t thick)
{
    // Offsets are relative to the start of a 168-byte line. Each field gets a value of its own
    // where possible, so that a misplaced read shows up in the checks.
    g.Text(at + 4, article).Text(at + 37, "7").Text(at + 61, name);
    g.I32(at + 96, length).I32(at + 100, width).I32(at + 104, thick);
    g.U16(at + 108, 3).U8(at + 112, 2).U16(at + 116, 4).I32(at + 120, 1);
    // The edge numbers are 32-bit values from offset 140, so +12 is the fourth, checked later as
    // m_anEdge[3].
    g.I32(at + 124, 1).I32(at + 140 + 12, 6).I32(at + 156, 0x5A5A).I32(at + 160, 3).I32(at + 164, 6);
}

TEST_F(ConvertOrderTest, OldOrderIsConvertedAndRewritten)
{
    // A 224-byte header, one article of 44 bytes and two lines of 168 make 604 bytes. The
    // rewritten order has the same size, since whole numbers and floats both take four bytes.
    Golden g(224 + 44 + 2 * 168);
    // The word at 68 is the number of article records that follow the header. The 405 at 220 marks
    // the old layout, and the rewrite replaces it with 410.
    g.Text(4, "old info").I32(56, 2).I32(60, 1).I32(68, 1).I32(76, 1500000000).I32(220, 405);
    g.Text(224 + 4, "Table").I32(224 + 40, 2);
    OldLine(g, 224 + 44, "Table", "Top", 1200, 800, 18);
    // The article name of this line is a fixed marker in single-byte codes, which the conversion
    // replaces with "- not in article -".
    OldLine(g, 224 + 44 + 168, "- \xed\xe5 \xe2 \xe8\xe7\xe4\xe5\xeb\xe8\xe8 -", "Leg", 700, 50, 50);
    Write("Old.kvr", g.str());

    ASSERT_EQ(m_db.ReadOrderData("Old", 0), 1);
    EXPECT_EQ(m_db.GetOrderData(), "old info");
    ASSERT_EQ(m_db.m_arReadManufactured.size(), 1u);
    EXPECT_EQ(m_db.m_arReadManufactured[0].m_nAmount, 2);
    ASSERT_EQ(m_db.m_arReadOrder.size(), 2u);
    const COrder& top = m_db.m_arReadOrder[0];
    EXPECT_EQ(top.m_szManufactured, "Table");
    EXPECT_EQ(top.m_szNumber, "7");
    EXPECT_EQ(top.m_fLength, 1200.0f);
    EXPECT_EQ(top.m_fWidth, 800.0f);
    EXPECT_EQ(top.m_fThick, 18.0f);
    EXPECT_EQ(top.m_nAmount, 3);
    EXPECT_EQ(top.m_byFibre, 2);
    EXPECT_EQ(top.m_nMaterial, 4);
    EXPECT_EQ(top.m_abEdge[0], 1);
    EXPECT_EQ(top.m_anEdge[3], 6);
    EXPECT_EQ(top.m_nReserved156, 0x5A5A);
    EXPECT_EQ(top.m_nAmRemain, 3);
    EXPECT_EQ(top.m_nAmAll, 6);
    EXPECT_EQ(m_db.m_arReadOrder[1].m_szManufactured, "- not in article -");

    const std::string file = Read("Old.kvr");
    ASSERT_EQ(file.size(), g.bytes().size());
    EXPECT_EQ(I32At(file, 220), 410);
    EXPECT_EQ(I32At(file, 56), 2) << "plan count kept";
    EXPECT_EQ(I32At(file, 76), 1500000000);
    EXPECT_EQ(F32At(file, 224 + 44 + 96), 1200.0f);
    EXPECT_EQ(F32At(file, 224 + 44 + 168 + 104), 50.0f);
    // The new marker has 18 characters, two more than the old one, so byte 19 checks that the
    // terminator moved along with it.
    EXPECT_EQ(file.substr(224 + 44 + 168 + 4, 19), "- not in article -" + std::string(1, '\0'));

    ASSERT_EQ(m_db.ReadOrderData("Old", 0), 1) << "now read without conversion";
    EXPECT_EQ(Read("Old.kvr"), file);
}

TEST_F(ConvertOrderTest, OldArticleLinesTakeTheArticleName)
{
    // An article file has no article records: the count at 68 is not set and the lines start right
    // after the header.
    Golden g(224 + 2 * 168);
    g.I32(220, 405);
    OldLine(g, 224, "Cupboard", "Side", 720, 560, 16);
    OldLine(g, 224 + 168, "Shelf unit", "Back", 700, 500, 4);
    Write("Door.kvi", g.str());
    ASSERT_EQ(m_db.ReadOrderData("Door", 1), 1);
    ASSERT_EQ(m_db.m_arReadOrder.size(), 2u);
    // The names stored in the lines, "Cupboard" and "Shelf unit", give way to the name of the
    // file.
    for (const COrder& line : m_db.m_arReadOrder) EXPECT_EQ(line.m_szManufactured, "Door");
    // "Door" is shorter than the "Shelf unit" it replaces, so the terminator has to be written
    // too, or the old tail would remain part of the name.
    EXPECT_EQ(Read("Door.kvi").substr(224 + 168 + 4, 5), std::string("Door") + '\0');
}

TEST_F(ConvertOrderTest, OldOrderWithCutArticlesIsNotRewritten)
{
    // The header announces two articles, 88 bytes, but only 64 follow: one whole record and 20
    // bytes. The first is still read, yet the result is 0 and the file stays untouched, so no data
    // is lost by rewriting a partial read.
    Golden g(224 + 44 + 20);
    g.I32(68, 2).I32(220, 405).Text(224 + 4, "One");
    Write("Cut.kvr", g.str());
    EXPECT_EQ(m_db.ReadOrderData("Cut", 0), 0);
    EXPECT_EQ(m_db.m_arReadManufactured.size(), 1u);
    EXPECT_EQ(Read("Cut.kvr"), g.str());
}

TEST_F(ConvertOrderTest, FailedRewriteLeavesTheOldOrder)
{
    Golden g(224 + 168);
    g.I32(220, 405);
    OldLine(g, 224, "A", "B", 100, 100, 16);
    Write("Keep.kvr", g.str());
    // Blocks the temporary file of the rewrite with a directory of the same name.
    std::filesystem::create_directory(File("Keep.kvr.tmp"));
    m_platform.ExpectMessage(StrId::MsgCannotCreateFile);
    EXPECT_EQ(m_db.ReadOrderData("Keep", 0), 0);
    EXPECT_EQ(Read("Keep.kvr"), g.str());
}

// An old plan record: 13248 bytes, sizes as whole numbers, no reserved word.
void OldPlan(Golden& g, size_t at, int32_t placed, int32_t stock)
{
    g.I32(at + 4, stock).I32(at + 8, 2).I32(at + 12, 2750).I32(at + 16, 1830).I32(at + 20, 16);
    g.I32(at + 24, 1).I32(at + 28, 3).I32(at + 32, placed).F32(at + 36, 77.5f).F32(at + 40, 12.25f);
    for (int32_t j = 0; j < 6; ++j) {
        // Placed parts are 44 bytes each and start at 44. Six are always filled in, whatever
        // placed says, so that a test can look at entries past the count.
        const size_t d = at + 44 + 44 * static_cast<size_t>(j);
        g.I32(d + 4, j).I32(d + 8, 500 + j).I32(d + 12, 300).F32(d + 16, 10.5f * j).F32(d + 20, 2.5f);
        g.I32(d + 36, 1);
    }
    g.I32(at + 13244, 8);
}

TEST_F(ConvertOrderTest, OldPlanFileIsConvertedAsFarAsTheOrderCounts)
{
    m_db.m_strOrderName = "Hall";
    // ReadCart takes the file name from the current order and the number of plans from its header.
    // The file holds three plans, the order counts two, and the third is dropped from the rewrite
    // as well.
    m_db.m_infoOrder.m_nAmCart = 2;
    Golden g(3 * 13248);
    // The stock number is set to the plan's position, so m_nStock tells which record was read.
    for (int i = 0; i < 3; ++i) OldPlan(g, 13248 * static_cast<size_t>(i), 5, i);
    Write("Hall.pln", g.str());

    std::vector<CCart> plans;
    ASSERT_EQ(m_db.ReadCart(plans), 1);
    ASSERT_EQ(plans.size(), 2u);
    const CCart& p = plans[1];
    EXPECT_EQ(p.m_nStock, 1);
    EXPECT_EQ(p.m_nAmount, 2);
    EXPECT_EQ(p.m_fLength, 2750.0f);
    EXPECT_EQ(p.m_fWidth, 1830.0f);
    EXPECT_EQ(p.m_fThick, 16.0f);
    EXPECT_EQ(p.m_nFibre, 1);
    EXPECT_EQ(p.m_nMaterial, 3);
    EXPECT_EQ(p.m_nAmDtl, 5);
    EXPECT_EQ(p.m_fUse, 77.5f);
    EXPECT_EQ(p.m_fCutLength, 12.25f);
    EXPECT_EQ(p.m_nReserved44, 0);
    EXPECT_EQ(p.m_dtl[4].m_nId, 4);
    EXPECT_EQ(p.m_dtl[4].m_fLength, 504.0f);
    EXPECT_EQ(p.m_dtl[4].m_fWidth, 300.0f);
    EXPECT_EQ(p.m_dtl[4].m_fX, 42.0f);
    EXPECT_EQ(p.m_dtl[4].m_fY, 2.5f);
    EXPECT_EQ(p.m_dtl[4].m_bRotate, 1);
    EXPECT_EQ(p.m_bWaste, 8);

    const std::string file = Read("Hall.pln");
    // Each plan grows from 13248 to 13252 bytes by one zero word at 44. What follows moves by
    // four: the parts start at 48, and the last word goes from 13244 to 13248.
    ASSERT_EQ(file.size(), 8u + 2 * 13252);
    EXPECT_EQ(file.substr(0, 8), Golden().Header().str());
    EXPECT_EQ(F32At(file, 8 + 13252 + 12), 2750.0f);
    EXPECT_EQ(I32At(file, 8 + 13252 + 44), 0);
    EXPECT_EQ(F32At(file, 8 + 13252 + 48 + 44 * 4 + 8), 504.0f);
    EXPECT_EQ(I32At(file, 8 + 13252 + 13248), 8);

    plans.clear();
    ASSERT_EQ(m_db.ReadCart(plans), 1);
    EXPECT_EQ(plans.size(), 2u);
}

TEST_F(ConvertOrderTest, OldPlanFileShorterThanTheCount)
{
    m_db.m_strOrderName = "Hall";
    m_db.m_infoOrder.m_nAmCart = 2;
    // The order counts two plans but only one is whole. Unlike an order with cut articles, this
    // succeeds and the file is rewritten with the one plan.
    Golden g(13248 + 100);
    OldPlan(g, 0, 5, 0);
    Write("Hall.pln", g.str());
    std::vector<CCart> plans;
    ASSERT_EQ(m_db.ReadCart(plans), 1);
    EXPECT_EQ(plans.size(), 1u);
    EXPECT_EQ(Read("Hall.pln").size(), 8u + 13252);
}

TEST_F(ConvertOrderTest, OnlyThePlacedPartsAreConverted)
{
    m_db.m_strOrderName = "Hall";
    m_db.m_infoOrder.m_nAmCart = 1;
    Golden g(13248);
    // Two parts are placed, so index 1 is the last one converted. Index 3 holds the whole number
    // 503, which must not turn up as the float 503.
    OldPlan(g, 0, 2, 0);
    Write("Hall.pln", g.str());
    std::vector<CCart> plans;
    ASSERT_EQ(m_db.ReadCart(plans), 1);
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(plans[0].m_dtl[1].m_fLength, 501.0f);
    EXPECT_NE(plans[0].m_dtl[3].m_fLength, 503.0f) << "entries past the count carry no meaning";
}

}  // namespace
