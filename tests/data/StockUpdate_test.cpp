// Lists and stock between workstations: a failed read keeps the last good
// list and nothing stores it, a busy file is waited for, a stock change is
// applied to the file as it is now, and the stock dialog's OK does not write
// over a file another workstation changed.
#include <chrono>
#include <set>
#include <thread>

#include "CEditDialogHooks.h"
#include "DbTestSupport.h"
#include "RcrStringIds.h"
#include "KPlatform.h"

namespace {

class StockUpdateTest : public DbTest {
protected:
    // A second workstation on the same folder (pDB while it lives).
    struct Other {
        explicit Other(const std::string& folder) { db.m_strPathDb = folder; }
        CDataBase db;
    };
};

TEST_F(StockUpdateTest, FailedReadKeepsTheListAndNoWriterStoresIt)
{
    struct Case {
        const char* file;
        int message;
        int (CDataBase::*read)();
        int (CDataBase::*write)();
        size_t (*count)(const CDataBase&);
    } cases[] = {
        {"material.kvf", StrId::MsgCannotOpenMaterials, &CDataBase::ReadMaterial, &CDataBase::WriteMaterial,
         [](const CDataBase& d) { return d.m_arMaterial.size(); }},
        {"edgetyp.kvf", StrId::MsgCannotOpenEdges, &CDataBase::ReadEdge, &CDataBase::WriteEdge,
         [](const CDataBase& d) { return d.m_arEdge.size(); }},
        {"sheet.kvf", StrId::MsgCannotOpenSheets, &CDataBase::ReadSheet, &CDataBase::WriteSheet,
         [](const CDataBase& d) { return d.m_arSheet.size(); }},
        {"waste.kvf", StrId::MsgCannotOpenRests, &CDataBase::ReadWaste, &CDataBase::WriteWaste,
         [](const CDataBase& d) { return d.m_arWaste.size(); }},
        {"namedtl.kvf", StrId::MsgCannotOpenPartNames, &CDataBase::ReadNameDtl, &CDataBase::WriteNameDtl,
         [](const CDataBase& d) { return d.m_arNameDtl.size(); }},
    };
    m_db.m_arMaterial = {CMaterial("Oak"), CMaterial("Pine")};
    m_db.m_arEdge = {CEdge("ABS", 1, 2), CEdge("PVC", 1, 2)};
    m_db.m_arSheet = {CSheet(2800, 2070, 16, 0, 0, 5), CSheet(2500, 1830, 18, 0, 1, 3)};
    CSheetWaste rest;
    rest.m_nNumber = 1;
    m_db.m_arWaste = {rest, rest};
    m_db.m_arNameDtl = {"Side", "Top"};
    for (const Case& c : cases) {
        ASSERT_EQ((m_db.*c.write)(), 1) << c.file;
        const std::string before = Read(c.file);
        {
            CForeignLock writer(File(c.file), true);
            // Busy elsewhere: said so, and the user cancels.
            m_platform.ExpectMessage(StrId::MsgFileBusyRetry, IDCANCEL);
            EXPECT_EQ((m_db.*c.read)(), 0) << c.file;
        }
        EXPECT_EQ(c.count(m_db), 2u) << c.file << ": the last good list stays in memory";
        m_platform.ExpectMessage(c.message);
        EXPECT_EQ((m_db.*c.write)(), 0) << c.file << ": a list from a failed read is not written";
        EXPECT_EQ(Read(c.file), before) << c.file;
        // A good read ends it.
        EXPECT_EQ((m_db.*c.read)(), 1) << c.file;
        EXPECT_EQ((m_db.*c.write)(), 1) << c.file;
        EXPECT_TRUE(m_platform.AllExpectedShown()) << c.file;
    }
}

TEST_F(StockUpdateTest, FolderGoneForAMomentIsAFailedReadNotAnEmptyList)
{
    m_db.m_arSheet = {CSheet(2800, 2070, 16, 0, 0, 5)};
    ASSERT_EQ(m_db.WriteSheet(), 1);
    const std::string folder = m_db.m_strPathDb;
    m_db.m_strPathDb = folder + "unmounted/";
    m_platform.ExpectMessage(StrId::MsgCannotOpenSheets);
    EXPECT_EQ(m_db.ReadSheet(), 0);
    EXPECT_EQ(m_db.m_arSheet.size(), 1u);
    m_db.m_strPathDb = folder;
    m_platform.ExpectMessage(StrId::MsgCannotOpenSheets);
    EXPECT_EQ(m_db.WriteSheet(), 0);
    EXPECT_EQ(Read("sheet.kvf").size(), 8u + 28);
}

TEST_F(StockUpdateTest, BusyFileIsWaitedForAMoment)
{
    CShortBusyWait wait(2000);
    m_db.m_arSheet = {CSheet(2800, 2070, 16, 0, 0, 5)};
    ASSERT_EQ(m_db.WriteSheet(), 1);
    auto lock = std::make_unique<CForeignLock>(File("sheet.kvf"), true);
    std::thread release([&lock] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        lock.reset();
    });
    m_db.m_arSheet.clear();
    EXPECT_EQ(m_db.ReadSheet(), 1);
    release.join();
    EXPECT_EQ(m_db.m_arSheet.size(), 1u);
    EXPECT_TRUE(m_platform.Shown().empty());
}

TEST_F(StockUpdateTest, ChangeAppliesToTheFileAsItIsNow)
{
    m_db.m_arSheet = {CSheet(2800, 2070, 16, 0, 0, 5)};
    ASSERT_EQ(m_db.WriteSheet(), 1);
    {
        Other other(m_db.m_strPathDb);
        ASSERT_EQ(other.db.ReadSheet(), 1);
        ASSERT_EQ(other.db.UpdateSheet([](std::vector<CSheet>& s) { s.push_back(CSheet(1000, 500, 16, 0, 0, 1)); }),
                  1);
    }
    // This workstation's copy is old; its change still lands on the new file.
    ASSERT_EQ(m_db.UpdateSheet([](std::vector<CSheet>& s) { s[0].m_nAmount -= 1; }), 1);
    ASSERT_EQ(m_db.m_arSheet.size(), 2u);
    EXPECT_EQ(m_db.m_arSheet[0].m_nAmount, 4);
    EXPECT_EQ(m_db.m_arSheet[1].m_fLength, 1000);
    m_db.m_arSheet.clear();
    ASSERT_EQ(m_db.ReadSheet(), 1);
    EXPECT_EQ(m_db.m_arSheet.size(), 2u);
}

// Storing what memory holds (the options do so before they open) must not
// put an unchanged old copy over another workstation's change.
TEST_F(StockUpdateTest, UnchangedStockIsNotWrittenBack)
{
    m_db.m_arSheet = {CSheet(2800, 2070, 16, 0, 0, 5)};
    ASSERT_EQ(m_db.WriteSheet(), 1);
    {
        Other other(m_db.m_strPathDb);
        ASSERT_EQ(other.db.UpdateSheet([](std::vector<CSheet>& s) { s[0].m_nAmount = 2; }), 1);
    }
    const std::string theirs = Read("sheet.kvf");
    EXPECT_EQ(m_db.WriteSheet(), 1);
    EXPECT_EQ(Read("sheet.kvf"), theirs);
    // A change of this workstation's to the list it read before theirs is
    // not written over theirs: the file is read again.
    m_db.m_arSheet[0].m_nAmount = 7;
    m_platform.ExpectMessage(StrId::MsgSheetsChangedElsewhere);
    EXPECT_EQ(m_db.WriteSheet(), 0);
    EXPECT_EQ(Read("sheet.kvf"), theirs);
    EXPECT_EQ(m_db.m_arSheet.at(0).m_nAmount, 2);
    m_db.m_arSheet[0].m_nAmount = 7;  // made again on the list read now, it is stored
    EXPECT_EQ(m_db.WriteSheet(), 1);
    EXPECT_NE(Read("sheet.kvf"), theirs);
    EXPECT_TRUE(m_platform.AllExpectedShown());
}

TEST_F(StockUpdateTest, DialogOkDoesNotOverwriteAChangedFile)
{
    m_db.m_arSheet = {CSheet(2800, 2070, 16, 0, 0, 5)};
    ASSERT_EQ(m_db.WriteSheet(), 1);
    m_db.m_arSheet[0].m_nAmount = 9;  // edited in the dialog
    EXPECT_EQ(m_db.WriteSheetIfUnchanged(), 1) << "nobody changed the file";
    {
        Other other(m_db.m_strPathDb);
        ASSERT_EQ(other.db.UpdateSheet([](std::vector<CSheet>& s) { s.push_back(CSheet(1000, 500, 16, 0, 0, 1)); }),
                  1);
        CSheetWaste rest;
        ASSERT_EQ(other.db.UpdateWaste([&rest](std::vector<CSheetWaste>& w) { w.push_back(rest); }), 1);
    }
    m_db.m_arSheet[0].m_nAmount = 1;
    const std::string theirs = Read("sheet.kvf");
    m_platform.ExpectMessage(StrId::MsgSheetsChangedElsewhere);
    EXPECT_EQ(m_db.WriteSheetIfUnchanged(), -1);
    EXPECT_EQ(Read("sheet.kvf"), theirs);
    ASSERT_EQ(m_db.m_arSheet.size(), 2u) << "read again";
    EXPECT_EQ(m_db.m_arSheet[0].m_nAmount, 9);
    EXPECT_EQ(m_platform.Shown().back().text.rfind("The file of sheets was changed at another workstation", 0),
              0u);
    // The rests the same way; this workstation never read the rest file.
    m_platform.ExpectMessage(StrId::MsgRestsChangedElsewhere);
    EXPECT_EQ(m_db.WriteWasteIfUnchanged(), -1);
    EXPECT_EQ(m_db.m_arWaste.size(), 1u);
}

// The sheet file busy when the dialog opens: its OK must not store the list
// it showed.
TEST_F(StockUpdateTest, SheetsDialogOkAfterAFailedReadKeepsTheFile)
{
    m_db.m_arSheet = {CSheet(2800, 2070, 16, 0, 0, 5), CSheet(2500, 1830, 18, 0, 1, 3)};
    ASSERT_EQ(m_db.WriteSheet(), 1);
    const std::string before = Read("sheet.kvf");
    m_db.m_arSheet.clear();
    const auto saved = EditDialogHooks().sheets;
    auto lock = std::make_unique<CForeignLock>(File("sheet.kvf"), true);
    EditDialogHooks().sheets = [&lock] {
        lock.reset();  // the other workstation is done while the dialog is open
        return IDOK;
    };
    m_platform.ExpectMessage(StrId::MsgFileBusyRetry, IDCANCEL);  // opening: busy, not read
    m_platform.ExpectMessage(StrId::MsgCannotOpenSheets);  // OK: not written
    m_db.EditSheet();
    EditDialogHooks().sheets = saved;
    EXPECT_EQ(Read("sheet.kvf"), before);
    EXPECT_TRUE(m_platform.AllExpectedShown());
    // The next dialog reads the file and may write it.
    EditDialogHooks().sheets = [] { return IDOK; };
    m_db.EditSheet();
    EditDialogHooks().sheets = saved;
    EXPECT_EQ(m_db.m_arSheet.size(), 2u);
    EXPECT_EQ(Read("sheet.kvf"), before);
}

// Two workstations, each reading, changing and writing the stock in a loop:
// every change must arrive.
TEST_F(StockUpdateTest, TwoWorkstationsLoseNoStockChange)
{
    constexpr int kRounds = 30;
    m_db.m_arSheet = {CSheet(2800, 2070, 16, 0, 0, 0)};
    ASSERT_EQ(m_db.WriteSheet(), 1);
    ASSERT_EQ(m_db.WriteWaste(), 1);
    const std::string folder = m_db.m_strPathDb;
    CWorkstations stations;
    for (int s = 0; s < 2; ++s) {
        stations.Start([folder] {
            DbSetBusyWait(10000);
            CDataBase db;
            db.m_strPathDb = folder;
            int failed = 0;
            for (int i = 0; i < kRounds; ++i) {
                // A change takes its time, as a user's does: without the lock
                // the other workstation writes in between.
                const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
                if (db.UpdateSheet([&](std::vector<CSheet>& sheets) {
                        pause();
                        ++sheets.at(0).m_nAmount;
                    }) != 1)
                    ++failed;
                if (db.UpdateWaste([&](std::vector<CSheetWaste>& rests) {
                        pause();
                        CSheetWaste rest;
                        rest.m_fLength = 500;
                        rest.m_nAmount = 1;
                        rest.m_nNumber = CDataBase::FreeRestNumber(rests);
                        rests.push_back(rest);
                    }) != 1)
                    ++failed;
            }
            return failed;
        });
    }
    EXPECT_EQ(stations.Run(), (std::vector<int>{0, 0}));
    ASSERT_EQ(m_db.ReadSheet(), 1);
    ASSERT_EQ(m_db.ReadWaste(), 1);
    ASSERT_EQ(m_db.m_arSheet.size(), 1u);
    EXPECT_EQ(m_db.m_arSheet[0].m_nAmount, 2 * kRounds) << "sheet changes lost";
    EXPECT_EQ(m_db.m_arWaste.size(), static_cast<size_t>(2 * kRounds)) << "rest changes lost";
    std::set<int> numbers;
    for (const CSheetWaste& w : m_db.m_arWaste) numbers.insert(w.m_nNumber);
    EXPECT_EQ(numbers.size(), m_db.m_arWaste.size());
}

}  // namespace
