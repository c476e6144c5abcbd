// What an import keeps: another workstation's stock changes made while it
// runs, and the prices and cutting values the catalogues already hold; and
// what it tells at its end.
#include <chrono>
#include <thread>

#include "ExchangeTestSupport.h"

namespace {

class ImportKeepsTest : public ExchangeTest {
protected:
    int Amount(const CSheet& kind)
    {
        EXPECT_EQ(m_db.ReadSheet(), 1);
        for (const CSheet& s : m_db.m_arSheet)
            if (s == kind) return s.m_nAmount;
        return 0;
    }
};

// One workstation books sheets of one kind while the other imports exchange
// files bringing sheets of another kind and rests: no change of either is lost.
TEST_F(ImportKeepsTest, ImportLosesNoBookingOfAnotherWorkstation)
{
    constexpr int kRounds = 30;
    const CSheet booked(2800, 2070, 16, 0, 0, 0);
    const CSheet imported(1000, 500, 18, 0, 0, 0);
    m_db.m_arMaterial = {CMaterial("Pine")};
    ASSERT_EQ(m_db.WriteMaterial(), 1);
    m_db.m_arSheet = {CSheet(2800, 2070, 16, 0, 0, kRounds)};
    ASSERT_EQ(m_db.WriteSheet(), 1);
    ASSERT_EQ(m_db.WriteWaste(), 1);
    CShortBusyWait wait(10000);
    const std::string folder = m_db.m_strPathDb;
    CWorkstations stations;
    stations.Start([folder] {
        CDataBase db;
        db.m_strPathDb = folder;
        int failed = 0;
        for (int i = 0; i < kRounds; ++i) {
            if (db.UpdateSheet([](std::vector<CSheet>& sheets) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    --sheets.at(0).m_nAmount;
                }) != 1)
                ++failed;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return failed;
    });
    std::thread gate([&stations] { EXPECT_EQ(stations.Run(), std::vector<int>{0}); });
    for (int i = 0; i < kRounds; ++i)
        ImportText("mat_begin\tPine\nsheet_begin\nsht\t1000\t500\t18\t0\t1\nrst\t400\t300\t18\t0\nsheet_end\n");
    gate.join();
    const int lostBookings = Amount(booked);
    const int lostImports = kRounds - Amount(imported);
    EXPECT_EQ(lostBookings, 0) << "bookings lost";
    EXPECT_EQ(lostImports, 0) << "imported sheets lost";
    ASSERT_EQ(m_db.ReadWaste(), 1);
    EXPECT_EQ(m_db.m_arWaste.size(), static_cast<size_t>(kRounds));
    RecordProperty("lost_changes", lostBookings + lostImports);
}

// A material and edging materials the catalogues hold keep their price,
// allowance and trims; only the cutting values the file gives change.
TEST_F(ImportKeepsTest, ExistingEntriesKeepWhatTheFileDoesNotGive)
{
    m_db.m_arMaterial = {CMaterial("Oak", 8.5f, 10, 11, 12, 13, 4, 0, 0, 0, 0, 0, 0)};
    ASSERT_EQ(m_db.WriteMaterial(), 1);
    CEdge abs("ABS", 0.6f, 0);
    abs.m_fAllowance = 30;
    m_db.m_arEdge = {abs};
    ASSERT_EQ(m_db.WriteEdge(), 1);
    ImportText("ord_begin\tFlat\t\t1\nmat_begin\tOak\n"
               "dtl\tA\t500\t400\t16\t0\t2\tABS\tPVC\tABS\t\tSide\n"
               "mat_end\nord_end\n"
               "mat_begin\tBirch\nmat_end\n"
               "param_begin\nwidth_cut\t3.2\nparam_end\n");
    ASSERT_EQ(m_db.ReadMaterial(), 1);
    ASSERT_EQ(m_db.ReadEdge(), 1);
    const CMaterial& oak = m_db.m_arMaterial.at(0);
    EXPECT_EQ(oak.m_strName, "Oak");
    EXPECT_FLOAT_EQ(oak.m_fCost, 8.5f);
    EXPECT_FLOAT_EQ(oak.m_fDistBorderTop, 10);
    EXPECT_FLOAT_EQ(oak.m_fDistBorderRight, 13);
    EXPECT_FLOAT_EQ(oak.m_fWidCut, 3.2f) << "given by the file";
    ASSERT_EQ(m_db.m_arMaterial.size(), 2u);
    EXPECT_EQ(m_db.m_arMaterial[1].m_strName, "Birch");
    EXPECT_FLOAT_EQ(m_db.m_arMaterial[1].m_fWidCut, 3.2f);
    ASSERT_EQ(m_db.m_arEdge.size(), 2u);
    EXPECT_FLOAT_EQ(m_db.m_arEdge[0].m_fCost, 0.6f);
    EXPECT_FLOAT_EQ(m_db.m_arEdge[0].m_fAllowance, 30);
    EXPECT_EQ(m_db.m_arEdge[1].m_strName, "PVC");
    const std::vector<COrder> lines = ReadLines("Flat");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].m_anEdge[0], 0);
    EXPECT_EQ(lines[0].m_anEdge[1], 1);
    EXPECT_EQ(lines[0].m_anEdge[2], 0);
    EXPECT_EQ(m_summary,
              "The import is finished. Stored:\nOrders: 1\nArticles: 0\nMaterials added: 1\n"
              "Materials with changed cutting values: 2\nEdging materials added: 1\n"
              "Sheets added to stock: 0\nRests added: 0");
}

// A stopped import still says what it stored before the refused line.
TEST_F(ImportKeepsTest, SummaryAfterARefusedLine)
{
    m_platform.ExpectMessage(StrId::MsgInvalidLine);
    ImportText("mat_begin\tPine\nsheet_begin\nsht\t1000\t500\t18\t0\t4\nsheet_end\nsht\t0\t0\t0\t0\t1\n");
    EXPECT_NE(m_summary.find("Materials added: 1\n"), std::string::npos) << m_summary;
    EXPECT_NE(m_summary.find("Sheets added to stock: 4\n"), std::string::npos) << m_summary;
    EXPECT_TRUE(m_platform.AllExpectedShown());
}

}  // namespace
