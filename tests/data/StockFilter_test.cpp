// The stock filter rule of the Sheets and Rests dialogs.
#include <gtest/gtest.h>

#include "CStockFilter.h"

namespace {

// Checks CStockFilter::Passes against single sheets, with no list or database involved. Three
// small builders each switch on one condition, so a table row shows the effect of that condition
// alone; a second test then combines two of them. The dimension bounds are strict, while thickness
// and fibre must match exactly.
struct FilterCase {
    const char* what;
    CStockFilter filter;
    CSheet item;
    bool passes;
};

CStockFilter ByDimension(float length, float width)
{
    CStockFilter f;
    f.m_bByDimension = 1;
    f.m_fLengthOver = length;
    f.m_fWidthOver = width;
    return f;
}

CStockFilter ByThick(float thick)
{
    CStockFilter f;
    f.m_bByThick = 1;
    f.m_fThick = thick;
    return f;
}

CStockFilter ByFibre(int fibre)
{
    // -1 stands for no entry chosen; with the switch on it matches neither fibre value used in the
    // table.
    CStockFilter f;
    f.m_bByFibre = 1;
    f.m_nFibre = fibre;
    return f;
}

TEST(StockFilterTest, Rule)
{
    // Bounds are tried at and just beyond their value. 16.0001f is a distinct float from 16, so
    // that row would catch a comparison with a tolerance. In the row with bounds 100 and 2500,
    // width 2000 is over the first but not the second, so swapped bounds would show.
    const FilterCase cases[] = {
        {"all off", CStockFilter::Defaults(), CSheet(10, 10, 3, 1, 0, 1), true},
        {"length equal to the bound fails", ByDimension(1500, 900), CSheet(1500, 1000, 16, 0, 0, 1), false},
        {"length just over passes", ByDimension(1500, 900), CSheet(1500.1f, 1000, 16, 0, 0, 1), true},
        {"both just over", ByDimension(1500, 900), CSheet(1500.5f, 900.5f, 16, 0, 0, 1), true},
        {"rest 2000x500 over 1500/400", ByDimension(1500, 400), CSheet(2000, 500, 16, 0, 0, 1), true},
        {"width equal to its bound fails", ByDimension(1500, 500), CSheet(2000, 500, 16, 0, 0, 1), false},
        {"width under its bound", ByDimension(1500, 900), CSheet(2000, 500, 16, 0, 0, 1), false},
        {"width is not compared with the length bound", ByDimension(100, 2500), CSheet(3000, 2000, 16, 0, 0, 1), false},
        {"thickness exactly", ByThick(16), CSheet(2000, 1000, 16, 0, 0, 1), true},
        {"thickness 16.0001 fails", ByThick(16), CSheet(2000, 1000, 16.0001f, 0, 0, 1), false},
        {"thickness 16.01 fails", ByThick(16), CSheet(2000, 1000, 16.01f, 0, 0, 1), false},
        {"fibre equal", ByFibre(1), CSheet(2000, 1000, 16, 1, 0, 1), true},
        {"fibre differs", ByFibre(0), CSheet(2000, 1000, 16, 1, 0, 1), false},
        {"fibre on, no entry chosen: nothing passes", ByFibre(-1), CSheet(2000, 1000, 16, 0, 0, 1), false},
        {"fibre on, no entry chosen, other fibre", ByFibre(-1), CSheet(2000, 1000, 16, 1, 0, 1), false},
    };
    for (const FilterCase& c : cases) EXPECT_EQ(c.filter.Passes(c.item), c.passes) << c.what;
}

TEST(StockFilterTest, AllConditionsMustHold)
{
    CStockFilter f = ByDimension(1000, 500);
    // The last two sheets each break one condition: 16 is not 18, and 900 is not over 1000.
    f.m_bByThick = 1;
    f.m_fThick = 18;
    EXPECT_TRUE(f.Passes(CSheet(2000, 1000, 18, 0, 0, 1)));
    EXPECT_FALSE(f.Passes(CSheet(2000, 1000, 16, 0, 0, 1)));
    EXPECT_FALSE(f.Passes(CSheet(900, 1000, 18, 0, 0, 1)));
}

TEST(StockFilterTest, DefaultsAndColour)
{
    const CStockFilter d = CStockFilter::Defaults();
    EXPECT_FALSE(d.AnyOn());
    EXPECT_EQ(d.m_nFibre, 0);
    EXPECT_EQ(d.m_fLengthOver, 1500.0f);
    EXPECT_EQ(d.m_fWidthOver, 900.0f);
    EXPECT_EQ(d.m_fThick, 16.0f);
    // AnyOn follows the switches, not the values: fibre 0 and bounds of 0 still count as on.
    EXPECT_TRUE(ByThick(16).AnyOn());
    EXPECT_TRUE(ByFibre(0).AnyOn());
    EXPECT_TRUE(ByDimension(0, 0).AnyOn());
}

}  // namespace
