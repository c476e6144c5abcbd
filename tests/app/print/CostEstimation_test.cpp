// The cost estimate without its window: money as 64-bit integers rounded
// once, the figures of a small order (areas less rests, edging, cut length),
// totals with the VAT they contain, the selection rule of the price fields,
// prices kept by catalogue index, nothing written after a change of
// database folder, and the invoice figures for the print job.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "CCostEstimationModel.h"
#include "CostFixture.h"
#include "CDataBase.h"
#include "CInvoice.h"
#include "CScriptedPlatform.h"
#include "CVornakApp.h"
#include "Money.h"
#include "TempDir.h"

namespace {

TEST(Money, RowCostsVatAndTypedAmounts)
{
    struct CostCase {
        double quantity;
        int64_t price;  // thousandths
        int64_t cost;   // hundredths
    };
    for (const CostCase& c : std::initializer_list<CostCase>{
             {2.5, 19990, 4998},       // 49.975 -> 49.98
             {1, 333, 33},             // 0.333 -> 0.33
             {1, 335, 34},             // halves away from zero
             {-1, 335, -34},
             {4.5, 12350, 5558},       // 55.575
             {1e6, 100000000, INT64_C(10000000000000)},  // far past 32 bits
         })
        EXPECT_EQ(Money::Cost(c.quantity, c.price), c.cost) << c.quantity << " x " << c.price;

    // Prices include VAT: the share contained in the total.
    struct VatCase {
        int64_t total;
        double percent;
        int64_t vat;
    };
    for (const VatCase& c : std::initializer_list<VatCase>{
             {12000, 20, 2000}, {11800, 18, 1800}, {12000, 0, 0}, {100, 20, 17}, {INT64_C(600000000000), 20,
                                                                                 INT64_C(100000000000)}})
        EXPECT_EQ(Money::VatShare(c.total, c.percent), c.vat) << c.total << " at " << c.percent;

    // A float price is taken at its nearest thousandth, not cut below it.
    EXPECT_EQ(Money::Thousandths(12.35f), 12350);
    EXPECT_EQ(Money::Thousandths(0.1f), 100);

    struct TextCase {
        const char* text;
        bool ok;
        int64_t hundredths;
    };
    for (const TextCase& c : std::initializer_list<TextCase>{{"12.345", true, 1235},
                                                             {"12.344999", true, 1234},
                                                             {" 15 ", true, 1500},
                                                             {"", true, 0},
                                                             {"-1.005", true, -101},
                                                             {".5", true, 50},
                                                             {"1e2", true, 10000},
                                                             {"abc", false, 0},
                                                             {"1.2.3", false, 0},
                                                             {"99999999999999999999999", false, 0}}) {
        int64_t v = 0;
        EXPECT_EQ(Money::ParseHundredths(c.text, &v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.hundredths) << c.text;
        }
    }
}

TEST_F(CostFixture, FiguresOfTheOrderAndTotalsWithVat)
{
    CCostEstimationModel m;
    m.Init(app, db);
    // Rests count once however many sheets: 2 x 2 - 0.5 + 1 = 4.5 sq.m.
    ASSERT_EQ(m.m_sheets.size(), 2u);
    EXPECT_EQ(m.m_sheets[0].index, 0);
    EXPECT_NEAR(m.m_sheets[0].quantity, 4.5, 1e-6);
    EXPECT_EQ(m.m_sheets[0].price, 12350);
    EXPECT_EQ(m.m_sheets[1].index, 1);
    EXPECT_NEAR(m.m_sheets[1].quantity, 1.0, 1e-6);
    ASSERT_EQ(m.m_edgings.size(), 1u);  // the unused edging has no row
    EXPECT_EQ(m.m_edgings[0].index, 1);
    EXPECT_NEAR(m.m_edgings[0].quantity, 2.0, 1e-6);
    EXPECT_EQ(m.m_edgings[0].price, 500);
    EXPECT_EQ(m.CutRate(), 1500);
    EXPECT_DOUBLE_EQ(m.CutLength(), 0);  // plans without parts have no cuts

    // 4.5 x 12.35 = 55.575 -> 55.58; 1 x 7.00; 2 x 0.50; 40 m x 1.50.
    m.m_nSheetSel = 1;
    m.SetSheetPrice(7000);
    m.SetCutLength(40);
    EXPECT_EQ(m.CutCost(), 6000);
    EXPECT_EQ(m.Total(), 5558 + 700 + 100 + 6000);
    EXPECT_EQ(m.Vat(20), Money::VatShare(12358, 20));
    EXPECT_EQ(m.Vat(20), 2060);  // 123.58 x 20 / 120 = 20.596...
    KUnitSettings units;
    units.squareDigits = 2;
    const CCostEstimationModel::RowTexts t = CCostEstimationModel::Texts(m.m_sheets[0], UnitKind::Square, units);
    EXPECT_EQ(t.name, "Oak");
    EXPECT_EQ(t.quantity, "      4.50");
    EXPECT_EQ(t.price, "   12.35");
    EXPECT_EQ(t.cost, "   55.58");

    // Three rows of 0.333 each: each shows 0.33 and the total is 0.99.
    CCostEstimationModel three;
    three.m_sheets = {{0, "a", 1, 333}, {1, "b", 1, 333}, {2, "c", 1, 333}};
    EXPECT_EQ(three.Total(), 99);
    EXPECT_EQ(CCostEstimationModel::Texts(three.m_sheets[0], UnitKind::Square, units).cost, "    0.33");
}

TEST_F(CostFixture, SelectingARowShowsItsPriceOrTakesTheField)
{
    CCostEstimationModel m;
    m.Init(app, db);
    struct Case {
        int row;
        int64_t field;
        int64_t shown;      // -1: the field keeps its text
        int64_t rowPrice;   // the row's price afterwards
    };
    // Row 0 has 12.35; row 1 none.
    for (const Case& c : std::initializer_list<Case>{{0, 15000, 12350, 12350},
                                                     {1, 0, -1, 0},
                                                     {1, 15000, -1, 15000},
                                                     {1, 9000, 15000, 15000},
                                                     {7, 9000, -1, -1}}) {
        EXPECT_EQ(m.SelectSheet(c.row, c.field), c.shown) << c.row;
        if (c.rowPrice >= 0) {
            EXPECT_EQ(m.m_nSheetSel, c.row);
            EXPECT_EQ(m.m_sheets[static_cast<size_t>(c.row)].price, c.rowPrice) << c.row;
        }
    }
    EXPECT_EQ(m.m_nSheetSel, 1);  // a row that is not there changes no selection
}

TEST_F(CostFixture, PricesAreKeptByIndexInBothSameNamedMaterials)
{
    CCostEstimationModel m;
    m.Init(app, db);
    m.m_sheets[0].price = 10005;  // kept to hundredths: 10.01
    m.m_sheets[1].price = 20000;
    m.m_edgings[0].price = 750;
    ASSERT_EQ(m.KeepPrices(db), CCostEstimationModel::Keep::Kept);
    // Read back from the files.
    db.m_arMaterial.clear();
    db.m_arEdge.clear();
    ASSERT_EQ(db.ReadMaterial(), 1);
    ASSERT_EQ(db.ReadEdge(), 1);
    ASSERT_EQ(db.m_arMaterial.size(), 3u);
    EXPECT_FLOAT_EQ(db.m_arMaterial[0].m_fCost, 10.01f);
    EXPECT_FLOAT_EQ(db.m_arMaterial[1].m_fCost, 20.0f);
    EXPECT_EQ(db.m_arMaterial[1].m_strName, "Oak");
    EXPECT_FLOAT_EQ(db.m_arMaterial[2].m_fCost, 0.0f);
    EXPECT_FLOAT_EQ(db.m_arEdge[1].m_fCost, 0.75f);
    // The next opening proposes the new prices.
    CCostEstimationModel again;
    again.Init(app, db);
    EXPECT_EQ(again.m_sheets[0].price, 10010);
    EXPECT_EQ(again.m_sheets[1].price, 20000);
}

TEST_F(CostFixture, NothingIsWrittenIntoAFolderChangedMeanwhile)
{
    CCostEstimationModel m;
    m.Init(app, db);
    m.m_sheets[0].price = 99000;
    // The options moved the database to another folder with its own catalogue.
    TempDir other;
    db.m_strPathDb = other.Folder();
    db.m_arMaterial = {CMaterial("Pine")};
    EXPECT_FALSE(m.SameFolder(db));
    EXPECT_EQ(m.KeepPrices(db), CCostEstimationModel::Keep::FolderChanged);
    EXPECT_TRUE(std::filesystem::is_empty(other.Path()));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
    EXPECT_FLOAT_EQ(db.m_arMaterial[0].m_fCost, 0.0f);
}

TEST_F(CostFixture, ComputedCutLengthAboveTheFieldRangeStaysAllowed)
{
    // One part on a sheet cut ten thousand times: far more than 10000 m.
    CCart plan = Sheet(2800, 2070, 10000, 0);
    CDtl& d = plan.m_dtl[plan.m_nAmDtl++];
    d.m_nId = 0;
    d.m_fLength = 1000;
    d.m_fWidth = 500;
    app.m_plans = {plan};
    app.m_routes.resize(1);
    CCostEstimationModel m;
    m.Init(app, db);
    ASSERT_GT(m.CutLength(), CCostEstimationModel::kMaxCutLength);
    EXPECT_DOUBLE_EQ(m.MaxCutLength(), m.CutLength());
    const double computed = m.CutLength();
    // The length as the field shows it, rounded either way, passes; a typed
    // length beyond it or below 0 does not.
    struct Case {
        double length;
        int digits;
        bool allowed;
    };
    for (const Case& c : std::initializer_list<Case>{{computed, 2, true},
                                                     {std::round(computed * 100) / 100, 2, true},
                                                     {std::round(computed), 0, true},
                                                     {computed + 0.02, 2, false},
                                                     {computed + 1000, 2, false},
                                                     {10000, 2, true},
                                                     {-0.01, 2, false}})
        EXPECT_EQ(m.CutLengthAllowed(c.length, c.digits), c.allowed) << c.length;
    EXPECT_EQ(m.CutCost(), Money::Cost(m.CutLength(), 1500));
    // An order within the range keeps the range.
    app.m_plans[0].m_nAmount = 1;
    m.Init(app, db);
    EXPECT_DOUBLE_EQ(m.MaxCutLength(), CCostEstimationModel::kMaxCutLength);
    EXPECT_TRUE(m.CutLengthAllowed(10000, 2));
    EXPECT_FALSE(m.CutLengthAllowed(10000.001, 2));
}

TEST_F(CostFixture, InvoiceFiguresAndTextsForPrinting)
{
    CCostEstimationModel m;
    m.Init(app, db);
    m.m_nDay = 3;
    m.m_nMonth = 4;
    m.m_nYear = 2027;
    m.m_strNumber = std::string(40, '7');
    m.m_strCustomer = std::string(60, 'c');
    const CInvoiceFigures f = m.Invoice(20);
    EXPECT_EQ(f.total, m.Total());
    EXPECT_EQ(f.vat, m.Vat(20));
    ASSERT_EQ(f.materials.size(), 2u);
    EXPECT_EQ(f.materials[0].cost, m.m_sheets[0].Cost());
    m.StoreCostTexts(db);
    EXPECT_EQ(db.m_szCostNumber, std::string(32, '7'));
    EXPECT_EQ(db.m_szCostCustomer, std::string(49, 'c'));
    // The page takes the names by index, the same-named ones included.
    const CInvoiceData d = MakeInvoiceData(f, db);
    ASSERT_EQ(d.materials.size(), 2u);
    EXPECT_EQ(d.materials[1].name, "Oak");
    EXPECT_EQ(d.edging[0].name, "Edge A");
    EXPECT_EQ(d.number, std::string(32, '7'));
}

}  // namespace

#include "COrderSpec.h"
#include "CPrintStyle.h"
#include "CVornakDocAppStore.h"

namespace {

// The invoice's cut length and the order specification's total mean the
// same length: every plan's route once per sheet, on plans of two materials
// with their own trims and kerfs, with the routes in memory or worked out.
TEST(CutLengthOfTheOrder, InvoiceAndOrderSpecificationAgree)
{
    CScriptedPlatform platform;
    CDataBase db;
    db.SetParamDefaults();
    CVornakApp app;
    db.m_arMaterial = {CMaterial("Oak", 1, 10, 10, 10, 10, 4.4f, 0, 0, 2, 0, 0, 0),
                       CMaterial("Birch", 1, 15, 5, 5, 15, 3.2f, 0, 0, 2, 0, 0, 0)};
    app.m_orderParts.resize(1);
    for (int p = 0; p < 4; ++p) {
        CCart plan;
        plan.m_fLength = 2800;
        plan.m_fWidth = 2070;
        plan.m_fThick = 16;
        plan.m_nAmount = p + 1;
        plan.m_nMaterial = p % 2;
        for (int i = 0; i < 6; ++i) {
            CDtl& d = plan.m_dtl[plan.m_nAmDtl++];
            d.m_fX = 20 + i * 420.5f;
            d.m_fY = 20;
            d.m_fLength = 400;
            d.m_fWidth = 300.5f + 10 * i;
        }
        app.m_plans.push_back(plan);
        app.m_routes.emplace_back();
    }
    for (bool routes : {false, true}) {
        SCOPED_TRACE(routes);
        if (routes)
            for (size_t k = 0; k < app.m_plans.size(); ++k) app.m_plans[k].CalcMar(&app.m_routes[k]);
        CCostEstimationModel model;
        model.Init(app, db);
        CVornakDocAppStore store(&app, &db);
        CPrintSource source;
        source.store = &store;
        source.planCount = static_cast<int>(app.m_plans.size());
        const COrderSpecData spec = GatherOrderSpec(source, CPrintStyle::Current(&app));
        EXPECT_GT(model.CutLength(), 0);
        EXPECT_DOUBLE_EQ(model.CutLength(), spec.cutLength);
    }
}

} // namespace
