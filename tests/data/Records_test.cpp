// Behaviour of the records: texts by code, sheet equality, areas, and the
// constructors that take their values from the parameter block.
#include <gtest/gtest.h>

#include <cmath>

#include "CDataBase.h"
#include "CScriptedPlatform.h"
#include "Records.h"
#include "korvbzf.h"

namespace {

// Restores the parts of the database object the tests change.
class RecordsTest : public ::testing::Test {
protected:
    // pDB is shared by the tests, so what one of them changes in it would reach the next. TearDown
    // runs after a failed ASSERT as well, so the values come back in either case.
    void SetUp() override
    {
        m_units = {pDB->m_nUnits, pDB->m_nUnitSize, pDB->m_nUnitSquare};
        m_materials = pDB->m_arMaterial;
    }
    void TearDown() override
    {
        pDB->m_nUnits = m_units[0];
        pDB->m_nUnitSize = m_units[1];
        pDB->m_nUnitSquare = m_units[2];
        pDB->m_arMaterial = m_materials;
    }
    CScriptedPlatform m_platform;

private:
    std::array<int32_t, 3> m_units{};
    std::vector<CMaterial> m_materials;
};

// The cutting values of the parameter block, copied field by field.
CMaterial blockValues()
{
    CMaterial m;
    m.m_fDistBorderTop = pDB->m_fDistBorderTop;
    m.m_fDistBorderBottom = pDB->m_fDistBorderBottom;
    m.m_fDistBorderLeft = pDB->m_fDistBorderLeft;
    m.m_fDistBorderRight = pDB->m_fDistBorderRight;
    m.m_fWidCut = pDB->m_fWidCut;
    m.m_bDifMin = pDB->m_bDifMin;
    m.m_fDifMin = pDB->m_fDifMin;
    m.m_bWidCutMin = pDB->m_bWidCutMin;
    m.m_fWidCutMin = pDB->m_fWidCutMin;
    m.m_nNestDirect = pDB->m_nNestDirect;
    m.m_bThroughCut = pDB->m_bThroughCut;
    m.m_bCutMax = pDB->m_bCutMax;
    m.m_fCutMax = pDB->m_fCutMax;
    return m;
}

// Distinct cutting values in the parameter block; the old ones come back after.
class CuttingBlock {
public:
    // The old values are taken in the initialiser list, before the body changes the block. The
    // measures all differ, so a constructor that mixes up two of them is caught. The edge
    // allowance is saved on its own because blockValues does not copy it.
    CuttingBlock() : m_saved(blockValues()), m_allowance(pDB->m_fEdgeAllowance)
    {
        const CMaterial distinct("", 0, 1.5f, 2.5f, 3.5f, 4.5f, 4.4f, 0.7f, 30.0f, 2, 1, 1, 2500.0f);
        load(distinct);
        pDB->m_fEdgeAllowance = 1.25f;
    }
    ~CuttingBlock()
    {
        load(m_saved);
        pDB->m_fEdgeAllowance = m_allowance;
    }
    CuttingBlock(const CuttingBlock&) = delete;
    CuttingBlock& operator=(const CuttingBlock&) = delete;

private:
    static void load(const CMaterial& m)
    {
        // GetMaterialParam takes a catalogue index, so the values are put at the end of the
        // catalogue, loaded from there and removed again. The existing entries keep their indices.
        // With two materials the temporary one has index 2.
        pDB->m_arMaterial.push_back(m);
        pDB->GetMaterialParam(static_cast<int>(pDB->m_arMaterial.size()) - 1);
        pDB->m_arMaterial.pop_back();
    }
    CMaterial m_saved;
    float m_allowance;
};

}  // namespace

TEST_F(RecordsTest, FibreTextsByCode)
{
    // The same code means different things in the two records: 0 and 1 have a text in both, 2 and
    // 3 in an order line alone. The other codes tried give an empty text, up to 255, the largest
    // value the order's byte can hold.
    struct Case {
        int code;
        const char* order;
        const char* sheet;
    } cases[] = {
        {0, "Lengthwise", "with fiber"}, {1, "Widthwise", "without fiber"},
        {2, "Any direction", ""},        {3, "Without fiber", ""},
        {4, "", ""},                     {255, "", ""},
    };
    for (const auto& c : cases) {
        COrder order;
        order.m_byFibre = static_cast<uint8_t>(c.code);
        EXPECT_EQ(order.GetFibreStr(), c.order) << c.code;
        CSheet sheet;
        sheet.m_nFibre = c.code;
        EXPECT_EQ(sheet.GetFibreStr(), c.sheet) << c.code;
    }
    // Tested for the sheet alone: its code is signed, while the order's cast to uint8_t would turn
    // -1 into 255, which the table covers.
    CSheet negative;
    negative.m_nFibre = -1;
    EXPECT_EQ(negative.GetFibreStr(), "");
}

TEST_F(RecordsTest, MaterialTextInsideAndOutsideTheCatalogue)
{
    pDB->m_arMaterial = {CMaterial("Oak"), CMaterial("Birch")};
    COrder order;
    CSheet sheet;
    for (int i : {0, 1}) {
        order.m_nMaterial = static_cast<int16_t>(i);
        sheet.m_nMaterial = i;
        EXPECT_EQ(order.GetMaterialStr(), pDB->m_arMaterial[static_cast<size_t>(i)].m_strName);
        EXPECT_EQ(sheet.GetMaterialStr(), pDB->m_arMaterial[static_cast<size_t>(i)].m_strName);
    }
    // 2 is the first index past the two entries. 30000 still fits int16_t, so both records are
    // asked for the same index.
    for (int i : {-1, 2, 30000}) {
        order.m_nMaterial = static_cast<int16_t>(i);
        sheet.m_nMaterial = i;
        EXPECT_EQ(order.GetMaterialStr(), "") << i;
        EXPECT_EQ(sheet.GetMaterialStr(), "") << i;
    }
}

// A loose part carries exactly the table's "not in article" text; any other
// article name, however close, is an article.
TEST_F(RecordsTest, LoosePartIsTheNotInArticleName)
{
    EXPECT_EQ(LooseArticleName(), "- not in article -");
    COrder line;
    line.m_szManufactured = LooseArticleName();
    EXPECT_TRUE(line.IsLoose());
    // The near misses are an empty name, a different word, a trailing space and a capital letter,
    // so the comparison may neither trim nor ignore case.
    for (const char* other : {"", "Kitchen", "- not in article - ", "- Not in article -"}) {
        line.m_szManufactured = other;
        EXPECT_FALSE(line.IsLoose()) << other;
        EXPECT_FALSE(IsLooseArticle(other)) << other;
    }
}

TEST(SheetEquality, QuantityIsNotCompared)
{
    EXPECT_TRUE(CSheet(2800, 2070, 18, 0, 3, 1) == CSheet(2800, 2070, 18, 0, 3, 40));
}

TEST(SheetEquality, SmallestDifferenceInAnyCompareFieldCounts)
{
    const CSheet base(2800, 2070, 18, 0, 3, 5);
    CSheet longer = base, wider = base, thicker = base, fibre = base, material = base;
    // nextafter gives the neighbouring float, about 2800.00024 for 2800, so equality has to be
    // exact and without tolerance. Each copy differs from base in one field, which pins a failure
    // to that field.
    longer.m_fLength = std::nextafter(base.m_fLength, 1e9f);
    wider.m_fWidth = std::nextafter(base.m_fWidth, 0.0f);
    thicker.m_fThick = std::nextafter(base.m_fThick, 1e9f);
    fibre.m_nFibre = 1;
    material.m_nMaterial = 4;
    for (const CSheet* other : {&longer, &wider, &thicker, &fibre, &material})
        EXPECT_FALSE(base == *other);
}

TEST_F(RecordsTest, SquareAllInTheAreaUnit)
{
    pDB->m_nUnits = kUnitsMetric;
    pDB->m_nUnitSize = 0;    // mm
    pDB->m_nUnitSquare = 2;  // sq.m
    // 2000 by 500 mm is 1,000,000 sq.mm or 1 sq.m, and 3 sheets make 3. With the area unit set to
    // sq.mm below, 20 * 5 * 2 stays 200.
    EXPECT_FLOAT_EQ(CSheet(2000, 500, 18, 0, 0, 3).SquareAll(), 3.0f);
    EXPECT_EQ(CSheet(2000, 500, 18, 0, 0, 0).SquareAll(), 0.0f);
    pDB->m_nUnitSquare = 0;  // sq.mm
    EXPECT_FLOAT_EQ(CSheet(20, 5, 18, 0, 0, 2).SquareAll(), 200.0f);
}

TEST(MaterialConstruction, NameOnlyTakesTheBlocksCuttingValues)
{
    // Has to exist before the material, whose constructor reads the block as it stands at that
    // moment.
    CuttingBlock block;
    const CMaterial m("Chipboard");
    EXPECT_EQ(m.m_strName, "Chipboard");
    EXPECT_EQ(m.m_fCost, 0.0f);
    EXPECT_EQ(m.m_fDistBorderTop, 1.5f);
    EXPECT_EQ(m.m_fDistBorderBottom, 2.5f);
    EXPECT_EQ(m.m_fDistBorderLeft, 3.5f);
    EXPECT_EQ(m.m_fDistBorderRight, 4.5f);
    EXPECT_EQ(m.m_fWidCut, 4.4f);
    EXPECT_EQ(m.m_bDifMin, 1);
    EXPECT_EQ(m.m_fDifMin, 0.7f);
    EXPECT_EQ(m.m_bWidCutMin, 1);
    EXPECT_EQ(m.m_fWidCutMin, 30.0f);
    EXPECT_EQ(m.m_nNestDirect, 2);
    EXPECT_EQ(m.m_bThroughCut, 1);
    EXPECT_EQ(m.m_bCutMax, 1);
    EXPECT_EQ(m.m_fCutMax, 2500.0f);
}

TEST(MaterialConstruction, SwitchesFollowThePositiveMinimums)
{
    // A switch goes on when its minimum is above zero: 1e-6f turns it on, while 0, -0.0f and -1
    // leave it off. The minimum itself is kept as given, even a negative one.
    struct Case {
        float difMin, widCutMin;
        int bDifMin, bWidCutMin;
    } cases[] = {{0, 0, 0, 0}, {0.5f, 0, 1, 0}, {0, 2, 0, 1}, {-1, 3, 0, 1}, {1e-6f, -0.0f, 1, 0}};
    for (const auto& c : cases) {
        const CMaterial m("MDF", 12.5f, 1, 2, 3, 4, 3.2f, c.difMin, c.widCutMin, 1, 0, 1, 1800);
        EXPECT_EQ(m.m_bDifMin, c.bDifMin) << c.difMin;
        EXPECT_EQ(m.m_fDifMin, c.difMin);
        EXPECT_EQ(m.m_bWidCutMin, c.bWidCutMin) << c.widCutMin;
        EXPECT_EQ(m.m_fWidCutMin, c.widCutMin);
        EXPECT_EQ(m.m_fCost, 12.5f);
        EXPECT_EQ(m.m_fDistBorderRight, 4.0f);
        EXPECT_EQ(m.m_fWidCut, 3.2f);
        EXPECT_EQ(m.m_nNestDirect, 1);
        EXPECT_EQ(m.m_bThroughCut, 0);
        EXPECT_EQ(m.m_bCutMax, 1);
        EXPECT_EQ(m.m_fCutMax, 1800.0f);
    }
}

TEST(EdgeConstruction, AllowanceFromTheBlockRunTimeTotalsZero)
{
    CuttingBlock block;
    const CEdge e("ABS 2 mm", 0.85f, 7.0f);
    EXPECT_EQ(e.m_strName, "ABS 2 mm");
    EXPECT_EQ(e.m_fCost, 0.85f);
    EXPECT_EQ(e.m_fReserved, 7.0f);
    EXPECT_EQ(e.m_fAllowance, 1.25f);
    EXPECT_EQ(e.m_fLength, 0.0f);
    EXPECT_EQ(e.m_nAmount, 0);
}

TEST(PlacedPart, InitMemberAndGetMember)
{
    CDtl d;
    d.InitMember(17, 600.5f, 300.25f, 1, 1);
    // The start values differ from the expected ones, so the checks show that GetMember writes
    // through all three pointers; the id comes back as the return value.
    float length = 0, width = 0;
    int rotate = 0;
    EXPECT_EQ(d.GetMember(&length, &width, &rotate), 17);
    EXPECT_EQ(length, 600.5f);
    EXPECT_EQ(width, 300.25f);
    EXPECT_EQ(rotate, 1);
    EXPECT_EQ(d.m_bFree, 1);
}
