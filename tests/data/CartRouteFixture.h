/*
 * Puts known cutting values into the global database object and builds plans by hand for the route
 * and measure methods to work on. Plan gives a sheet only the material index 0 and the values are
 * found through pDB, so UseMaterial has to run before a route or a measure is computed. SetUp and
 * TearDown bracket each test because that object is shared. ExpectRoute compares a computed route
 * with cuts written by VCut and HCut.
 */
#pragma once
// Plans and cutting values for the route and measure tests. The database
// object's material catalogue and parameter block are set per test and put
// back afterwards.
#include <gtest/gtest.h>

#include <vector>

#include "CDataBase.h"
#include "Records.h"

// The defaults describe an untrimmed sheet with a kerf of 4. Brace lists fill the fields in this
// order, so {10, 20, 5, 15, 4, 2} means top 10, bottom 20, left 5, right 15.
struct CutValues {
    float top = 0, bottom = 0, left = 0, right = 0;
    float kerf = 4;
    int direct = 2;
};

class CartRouteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedMaterials = pDB->m_arMaterial;
        m_savedBlock = Block::Of(*pDB);
    }
    void TearDown() override
    {
        pDB->m_arMaterial = m_savedMaterials;
        m_savedBlock.To(*pDB);
    }

    // Material 0 of the catalogue with these cutting values.
    static void UseMaterial(const CutValues& v)
    {
        pDB->m_arMaterial.clear();
        pDB->m_arMaterial.emplace_back("Board", 0.0f, v.top, v.bottom, v.left, v.right, v.kerf, 0.0f, 0.0f,
                                       v.direct, 0, 0, 0.0f);
    }

    struct PartSpec {
        float x, y, l, w;
    };

    static CCart Plan(float length, float width, const std::vector<PartSpec>& parts, int waste = 0)
    {
        CCart c;
        c.m_fLength = length;
        c.m_fWidth = width;
        c.m_nMaterial = 0;
        c.m_bWaste = waste;
        c.m_nAmDtl = static_cast<int>(parts.size());
        for (size_t i = 0; i < parts.size(); ++i) {
            CDtl& d = c.m_dtl[i];
            // Ids follow the order of the list, so the first part has id 0; a test that needs
            // repeated ids overwrites them.
            d.m_nId = static_cast<int>(i);
            d.m_fX = parts[i].x;
            d.m_fY = parts[i].y;
            d.m_fLength = parts[i].l;
            d.m_fWidth = parts[i].w;
        }
        return c;
    }

    static std::vector<CCut> Route(const CCart& plan)
    {
        std::vector<CCut> route;
        plan.CalcMar(&route);
        return route;
    }

private:
    // The parts of the block these tests change.
    struct Block {
        float top, bottom, left, right, kerf;
        int direct, cutEdgeWaste, units, unitSize, unitCut, unitSquare;
        static Block Of(const CDataBase& d)
        {
            // The values must stand in the order the fields are declared, since a swap of two
            // floats would still compile. A further setting that tests change needs a field, a
            // value here and a line in To, or it leaks into later tests.
            return {d.m_fDistBorderTop, d.m_fDistBorderBottom, d.m_fDistBorderLeft, d.m_fDistBorderRight,
                    d.m_fWidCut,        d.m_nNestDirect,      d.m_bCutEdgeWaste,   d.m_nUnits,
                    d.m_nUnitSize,      d.m_nUnitCut,         d.m_nUnitSquare};
        }
        void To(CDataBase& d) const
        {
            d.m_fDistBorderTop = top;
            d.m_fDistBorderBottom = bottom;
            d.m_fDistBorderLeft = left;
            d.m_fDistBorderRight = right;
            d.m_fWidCut = kerf;
            d.m_nNestDirect = direct;
            d.m_bCutEdgeWaste = cutEdgeWaste;
            d.m_nUnits = units;
            d.m_nUnitSize = unitSize;
            d.m_nUnitCut = unitCut;
            d.m_nUnitSquare = unitSquare;
        }
    };
    std::vector<CMaterial> m_savedMaterials;
    Block m_savedBlock{};
};

// Cuts compared field by field with a little float slack.
inline void ExpectRoute(const std::vector<CCut>& actual, const std::vector<CCut>& expected)
{
    // A failed ASSERT leaves only this helper, which keeps the loop from indexing past the shorter
    // list; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE("cut " + std::to_string(i));
        EXPECT_NEAR(actual[i].m_fTop, expected[i].m_fTop, 1e-3);
        EXPECT_NEAR(actual[i].m_fBottom, expected[i].m_fBottom, 1e-3);
        EXPECT_NEAR(actual[i].m_fLeft, expected[i].m_fLeft, 1e-3);
        EXPECT_NEAR(actual[i].m_fRight, expected[i].m_fRight, 1e-3);
    }
}

// Cut constructors in reading order.
inline CCut VCut(float x, float y1, float y2) { return CCut(y2, y1, x, x); }
// The constructor takes top, bottom, left, right, so HCut(10, 0, 2500) has both top and bottom at
// 10.
inline CCut HCut(float y, float x1, float x2) { return CCut(y, y, x1, x2); }
