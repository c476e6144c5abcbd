// Materials available: which materials are listed and in what order, the
// rows and totals of one material, money summed in cents, the print list.
#include <gtest/gtest.h>

#include "CMaterialsAvailableModel.h"
#include "OrderStatusTestSupport.h"

namespace {

class MaterialsAvailable : public ::testing::Test {
protected:
    void SetUp() override
    {
        CMaterial chip("chipboard");  // lower case: after every capital
        chip.m_fCost = 12.5f;
        base.db.m_arMaterial = {chip, CMaterial("MDF"), CMaterial("Oak"), CMaterial("Birch"), CMaterial("Zebrano")};
        base.db.m_arSheet = {CSheet(2800, 2070, 16, 0, 0, 2), CSheet(2000, 1000, 16, 0, 1, 0),
                             CSheet(2440, 1220, 18, 0, 0, 1)};
        base.db.m_arWaste = {OrderStatusDatabase::Rest(7, 1000, 500, 0), OrderStatusDatabase::Rest(8, 800, 400, 2),
                             OrderStatusDatabase::Rest(9, 600, 300, 3, "Kitchen"),
                             OrderStatusDatabase::Rest(12, 500, 500, 0)};
        base.db.m_arWaste[3].m_nAmount = 0;  // counted as one rest
        base.db.m_szEntCurrency = "EUR";
    }

    OrderStatusDatabase base;
    CMaterialsAvailableModel model;
};

TEST_F(MaterialsAvailable, ListsStockedMaterialsByNameLeavingReservedRestsOut)
{
    ASSERT_TRUE(model.Init());
    // MDF has only a sheet of quantity 0, Oak only a free rest; Birch only a
    // reserved rest and Zebrano nothing.
    EXPECT_EQ(model.m_materials, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(model.m_nMaterial, 1);
}

TEST_F(MaterialsAvailable, NothingInStockListsNothing)
{
    base.db.m_arSheet.clear();
    base.db.m_arWaste = {OrderStatusDatabase::Rest(9, 600, 300, 0, "Kitchen")};
    EXPECT_FALSE(model.Init());
    EXPECT_TRUE(model.m_materials.empty());
    EXPECT_TRUE(model.m_rows.empty());
}

TEST_F(MaterialsAvailable, RowsAndTotalsOfOneMaterial)
{
    model.FillList(0);
    ASSERT_EQ(model.m_rows.size(), 4u);
    const auto& r = model.m_rows;
    EXPECT_EQ(r[0].type, "Sheet");
    EXPECT_EQ(r[0].size, "2800 x 2070 x 16.0");
    EXPECT_EQ(r[0].QuantityText(), "2");
    EXPECT_EQ(r[0].AreaText(), "11.59");  // 2 x 5.796 sq.m
    EXPECT_EQ(r[0].CostText(), "  144.90");
    EXPECT_EQ(r[1].size, "2440 x 1220 x 18.0");
    EXPECT_EQ(r[2].type, "Rest    7");
    EXPECT_EQ(r[2].AreaText(), "0.50");
    EXPECT_EQ(r[2].CostText(), "    6.25");
    EXPECT_EQ(r[3].type, "Rest   12");
    EXPECT_EQ(r[3].QuantityText(), "1");
    EXPECT_EQ(r[3].AreaText(), "0.00");  // the area is of the stored quantity
    const auto& t = model.m_totals;
    EXPECT_EQ(t.sheetCount, 3);
    EXPECT_NEAR(t.sheetArea, 14.57, 1e-4);     // 11.592 + 2.9768
    EXPECT_EQ(t.sheetCents, 14490 + 3721);    // 144.90 + 37.21
    EXPECT_EQ(t.restCount, 2);
    EXPECT_NEAR(t.restArea, 0.5, 1e-4);
    EXPECT_EQ(t.restCents, 625);
}

TEST_F(MaterialsAvailable, EmptySheetAndFreeMaterialShowNoValue)
{
    model.FillList(1);  // MDF: one sheet of quantity 0, cost 0
    ASSERT_EQ(model.m_rows.size(), 1u);
    EXPECT_EQ(model.m_rows[0].QuantityText(), "0");
    EXPECT_EQ(model.m_rows[0].AreaText(), "0.00");
    EXPECT_EQ(model.m_rows[0].CostText(), "");
    model.FillList(2);  // Oak: a rest, cost 0
    ASSERT_EQ(model.m_rows.size(), 1u);
    EXPECT_EQ(model.m_rows[0].CostText(), "");
    EXPECT_EQ(model.m_totals.restCents, 0);
    EXPECT_EQ(CMaterialsAvailableModel::MoneyText(model.m_totals.restCents), "    0.00");
}

TEST_F(MaterialsAvailable, MoneyIsSummedInWholeCentsWithoutLoss)
{
    // Forty sheets of 123456.78 each: a float sum would be off by whole units.
    base.db.m_arMaterial[0].m_fCost = 123456.78f;
    base.db.m_arSheet.assign(40, CSheet(1000, 1000, 16, 0, 0, 1));
    base.db.m_arWaste.clear();
    model.FillList(0);
    ASSERT_EQ(model.m_rows.size(), 40u);
    EXPECT_EQ(model.m_rows[0].cents, 12345678);
    EXPECT_EQ(model.m_totals.sheetCents, 40LL * 12345678);
    EXPECT_EQ(CMaterialsAvailableModel::MoneyText(model.m_totals.sheetCents), "4938271.20");
    // Beyond what 32 bits hold.
    EXPECT_EQ(CMaterialsAvailableModel::MoneyText(987654321012LL), "9876543210.12");
    EXPECT_EQ(CMaterialsAvailableModel::MoneyText(-5), "   -0.05");
}

TEST_F(MaterialsAvailable, ColumnTitlesAndPrintListInListOrder)
{
    const auto titles = CMaterialsAvailableModel::ColumnTitles();
    EXPECT_EQ(titles, (std::vector<std::string>{"Type", "Size, mm", "Q-ty", "Square, sq.m", "Cost, EUR"}));
    ASSERT_TRUE(model.Init());
    EXPECT_EQ(model.PrintList({0, 2}), (std::vector<uint32_t>{1, 0}));
    EXPECT_EQ(model.PrintList({0, 1, 2}), (std::vector<uint32_t>{1, 2, 0}));
    EXPECT_TRUE(model.PrintList({}).empty());
}

TEST_F(MaterialsAvailable, ReportReadsAnyMaterialWithoutChangingTheShownOne)
{
    ASSERT_TRUE(model.Init());
    const auto report = model.Report(0);
    EXPECT_EQ(report.name, "chipboard");
    EXPECT_EQ(report.rows.size(), 4u);
    EXPECT_EQ(report.totals.sheetCount, 3);
    EXPECT_EQ(model.m_nMaterial, 1);
    EXPECT_EQ(model.m_rows.size(), 1u);
}

}  // namespace
