// Two workstations over one folder and the lock files of its list files: a
// failure is told once the lock is let go, a held lock is told as a busy
// file (not one that cannot be opened), and no lock file stays behind.
#include <signal.h>

#include <chrono>
#include <thread>

#include "DbTestSupport.h"
#include "FileFaults.h"
#include "KPlatform.h"
#include "RcrStringIds.h"

namespace {

// A one-way signal between the processes of a test.
class CSignal {
public:
    CSignal() { EXPECT_EQ(::pipe(m_fd), 0); }
    ~CSignal()
    {
        for (int fd : m_fd) ::close(fd);
    }
    void Give() { EXPECT_EQ(::write(m_fd[1], "x", 1), 1); }
    void Wait()
    {
        char c;
        while (::read(m_fd[0], &c, 1) < 0) {
        }
    }

private:
    int m_fd[2] = {-1, -1};
};

// The other workstation's user: each message stays up until the test lets it go.
class CMessageUp : public CScriptedPlatform {
public:
    CMessageUp(CSignal& up, CSignal& go) : m_up(up), m_go(go) {}
    int ShowMessage(const KMessage& message) override
    {
        m_ids.push_back(message.stringId);
        m_up.Give();
        m_go.Wait();
        return IDOK;
    }
    std::vector<int> m_ids;

private:
    CSignal& m_up;
    CSignal& m_go;
};

class LockSpanTest : public DbTest {
protected:
    LockSpanTest()
    {
        m_db.m_arSheet = {CSheet(2800, 2070, 16, 0, 0, 10)};
        EXPECT_EQ(m_db.WriteSheet(), 1);
    }
    // The booking every workstation makes here: one sheet taken.
    static int TakeOne(CDataBase& db)
    {
        return db.UpdateSheet([](std::vector<CSheet>& sheets) { --sheets.at(0).m_nAmount; });
    }
    int InFile()
    {
        EXPECT_EQ(m_db.ReadSheet(), 1);
        return m_db.m_arSheet.empty() ? -1 : m_db.m_arSheet[0].m_nAmount;
    }
    std::vector<std::string> LockFiles() const
    {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path()))
            if (entry.path().extension() == ".lck") found.push_back(entry.path().filename().string());
        return found;
    }
};

// A write failing at one workstation: its message is up while the other
// workstation books a sheet, which goes through untold.
TEST_F(LockSpanTest, FailureIsToldAfterTheLockIsLetGo)
{
    CSignal up, go;
    const pid_t pid = ::fork();
    if (pid == 0) {
        CMessageUp user(up, go);
        int result;
        {
            CFileFault fault(FileFault::Rename);
            result = TakeOne(m_db);
        }
        ::_exit(result == 0 && user.m_ids == std::vector<int>{StrId::MsgWriteFailed} ? 0 : 1);
    }
    up.Wait();  // the failure's message is up at the other workstation
    EXPECT_EQ(TakeOne(m_db), 1);
    EXPECT_TRUE(m_platform.Shown().empty());
    go.Give();
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(InFile(), 9);
}

// A lock held by a live or a stopped holder: the change is not made, the user
// is told the file is busy and may try again; after the holder is gone the
// retry goes through.
TEST_F(LockSpanTest, HeldLockIsToldAsBusyAndOfferedAgain)
{
    for (const bool stopped : {false, true}) {
        CSignal taken, go;
        const pid_t pid = ::fork();
        if (pid == 0) {
            CDbUpdateLock lock(m_db.DbPath("sheet.kvf"));
            const bool ok = lock.Take() == DbStatus::Ok;
            taken.Give();
            go.Wait();
            ::_exit(ok ? 0 : 1);
        }
        taken.Wait();
        if (stopped) ::kill(pid, SIGSTOP);
        m_platform.ClearShown();
        m_platform.ExpectMessage(StrId::MsgFileBusyRetry, IDCANCEL);
        EXPECT_EQ(TakeOne(m_db), 0) << "stopped " << stopped;
        EXPECT_EQ(m_platform.ShownIds(), std::vector<int>{StrId::MsgFileBusyRetry}) << "stopped " << stopped;
        EXPECT_NE(m_platform.Shown().at(0).text.find("sheet.kvf"), std::string::npos);
        if (stopped) ::kill(pid, SIGCONT);
        go.Give();
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(InFile(), 10);
    // Retry once the holder let go.
    {
        auto holder = std::make_unique<CForeignLock>(File("sheet.kvf.lck"), true);
        std::thread release([&holder] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            holder.reset();
        });
        CShortBusyWait wait(20);
        m_platform.ClearShown();
        m_platform.ExpectMessage(StrId::MsgFileBusyRetry, IDRETRY);
        m_platform.AnswerAnyMessage(IDRETRY);
        const int result = TakeOne(m_db);
        release.join();
        EXPECT_EQ(result, 1);
        for (int id : m_platform.ShownIds()) EXPECT_EQ(id, StrId::MsgFileBusyRetry);
    }
    EXPECT_EQ(InFile(), 9);
}

// No lock file stays in the folder after a change, and one that another
// process holds is never removed.
TEST_F(LockSpanTest, LockFilesGoWithTheirHolder)
{
    EXPECT_EQ(TakeOne(m_db), 1);
    m_db.m_arMaterial = {CMaterial("Oak")};
    EXPECT_EQ(m_db.WriteMaterial(), 1);
    EXPECT_EQ(m_db.UpdateEdge([](std::vector<CEdge>& list) { list.emplace_back("ABS", 0, 0); }), 1);
    m_db.m_strOrderName = "Kitchen";
    EXPECT_EQ(m_db.WriteCart(std::vector<CCart>(1)), 1);
    EXPECT_EQ(m_db.WriteCart(CCart(), 0), 1);
    EXPECT_EQ(LockFiles(), std::vector<std::string>{});

    // Held elsewhere: kept, and the holder still excludes a taker.
    WriteFileBytes(File("sheet.kvf.lck"), "");
    {
        CForeignLock holder(File("sheet.kvf.lck"), true);
        DbRemoveLockFile(m_db.DbPath("sheet.kvf"));
        EXPECT_TRUE(std::filesystem::exists(File("sheet.kvf.lck")));
        CDbUpdateLock taker(m_db.DbPath("sheet.kvf"));
        EXPECT_EQ(taker.Take(), DbStatus::Locked);
    }
    DbRemoveLockFile(m_db.DbPath("sheet.kvf"));
    EXPECT_FALSE(std::filesystem::exists(File("sheet.kvf.lck")));
}

// Workstations taking and letting go of one lock file in a loop, each removing
// it as it lets go: never two holders at once.
TEST_F(LockSpanTest, RemovedLockFilesNeverLetTwoHoldersIn)
{
    constexpr int kRounds = 40;
    m_db.m_arSheet = {CSheet(2800, 2070, 16, 0, 0, 3 * kRounds)};
    ASSERT_EQ(m_db.WriteSheet(), 1);
    const std::string folder = m_db.m_strPathDb;
    CWorkstations stations;
    for (int s = 0; s < 3; ++s) {
        stations.Start([folder] {
            DbSetBusyWait(10000);
            CDataBase db;
            db.m_strPathDb = folder;
            int failed = 0;
            for (int i = 0; i < kRounds; ++i)
                if (TakeOne(db) != 1) ++failed;
            return failed;
        });
    }
    EXPECT_EQ(stations.Run(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(InFile(), 0) << "bookings lost";
    EXPECT_EQ(LockFiles(), std::vector<std::string>{});
}

}  // namespace

namespace {

CSheetWaste RestOf(int number, int plan, const std::string& order, const std::string& reservedBy = {})
{
    CSheetWaste rest;
    rest.m_fLength = 500 + number;
    rest.m_fWidth = 300;
    rest.m_fThick = 16;
    rest.m_nAmount = 1;
    rest.m_nNumber = number;
    rest.m_nCart = plan;
    rest.m_szOrder = order;
    rest.m_szOrderUse = reservedBy;
    return rest;
}

// A command that changed the stock in memory (deleting plans gives sheets
// back, drops the rests they produced and renumbers later plans' rests)
// stores its own changes over the file as another workstation left it.
TEST_F(LockSpanTest, CommittedChangesMeetAnotherWorkstationsChanges)
{
    const CSheet a(2800, 2070, 16, 0, 0, 5), b(2500, 1830, 18, 0, 1, 1);
    m_db.m_arSheet = {a};
    m_db.m_arWaste = {RestOf(1, 0, "Kitchen"), RestOf(2, 1, "Kitchen"), RestOf(3, -1, "")};
    ASSERT_EQ(m_db.WriteSheet(), 1);
    ASSERT_EQ(m_db.WriteWaste(), 1);
    const std::vector<CSheet> sheetsBefore = m_db.m_arSheet;
    const std::vector<CSheetWaste> restsBefore = m_db.m_arWaste;
    {
        // Meanwhile at the other workstation: one sheet booked, a new kind
        // stocked, rest 3 reserved, rest 4 stored.
        CDataBase other;
        other.m_strPathDb = m_db.m_strPathDb;
        ASSERT_EQ(other.UpdateSheet([&](std::vector<CSheet>& s) {
            --s.at(0).m_nAmount;
            s.push_back(b);
        }), 1);
        ASSERT_EQ(other.UpdateWaste([](std::vector<CSheetWaste>& r) {
            r.at(2).m_szOrderUse = "Hall";
            r.push_back(RestOf(4, 0, "Hall"));
        }), 1);
    }
    // Here: plan 0 deleted in memory.
    m_db.m_arSheet[0].m_nAmount += 2;
    m_db.m_arWaste = {RestOf(2, 0, "Kitchen"), RestOf(3, -1, "")};
    EXPECT_EQ(m_db.CommitSheetChange(sheetsBefore), 1);
    EXPECT_EQ(m_db.CommitWasteChange(restsBefore), 1);
    ASSERT_EQ(m_db.ReadSheet(), 1);
    ASSERT_EQ(m_db.m_arSheet.size(), 2u);
    EXPECT_EQ(m_db.m_arSheet[0].m_nAmount, 6);
    EXPECT_EQ(m_db.m_arSheet[1].m_nAmount, 1);
    ASSERT_EQ(m_db.ReadWaste(), 1);
    ASSERT_EQ(m_db.m_arWaste.size(), 3u);
    EXPECT_EQ(m_db.m_arWaste[0].m_nNumber, 2);
    EXPECT_EQ(m_db.m_arWaste[0].m_nCart, 0);
    EXPECT_EQ(m_db.m_arWaste[1].m_nNumber, 3);
    EXPECT_EQ(m_db.m_arWaste[1].m_szOrderUse, "Hall");
    EXPECT_EQ(m_db.m_arWaste[2].m_nNumber, 4);
    EXPECT_TRUE(m_platform.Shown().empty());
}

}  // namespace

namespace {

// A catalogue list read here, then changed at another workstation: writing
// the list read earlier is refused and the file read again, for every list.
TEST_F(LockSpanTest, AListReadEarlierIsNotWrittenOverAChangeElsewhere)
{
    m_db.m_arMaterial = {CMaterial("Oak")};
    m_db.m_arEdge = {CEdge("ABS", 0.6f, 0)};
    m_db.m_arNameDtl = {"Side"};
    ASSERT_EQ(m_db.WriteMaterial(), 1);
    ASSERT_EQ(m_db.WriteEdge(), 1);
    ASSERT_EQ(m_db.WriteNameDtl(), 1);
    {
        CDataBase other;
        other.m_strPathDb = m_db.m_strPathDb;
        ASSERT_EQ(other.UpdateMaterial([](std::vector<CMaterial>& l) { l.at(0).m_fCost = 8.5f; }), 1);
        ASSERT_EQ(other.UpdateEdge([](std::vector<CEdge>& l) { l.at(0).m_fAllowance = 30; }), 1);
        ASSERT_EQ(other.UpdateNameDtl([](std::vector<std::string>& l) { l.push_back("Top"); }), 1);
    }
    const std::string materials = Read("material.kvf"), edges = Read("edgetyp.kvf"), names = Read("namedtl.kvf");
    m_db.m_arMaterial.emplace_back("Pine");
    m_db.m_arEdge.emplace_back("PVC", 0, 0);
    m_db.m_arNameDtl.push_back("Back");
    m_platform.ExpectMessage(StrId::MsgMaterialsChangedElsewhere);
    EXPECT_EQ(m_db.WriteMaterial(), 0);
    m_platform.ExpectMessage(StrId::MsgEdgesChangedElsewhere);
    EXPECT_EQ(m_db.WriteEdge(), 0);
    m_platform.ExpectMessage(StrId::MsgPartNamesChangedElsewhere);
    EXPECT_EQ(m_db.WriteNameDtl(), 0);
    EXPECT_TRUE(m_platform.AllExpectedShown());
    EXPECT_EQ(Read("material.kvf"), materials);
    EXPECT_EQ(Read("edgetyp.kvf"), edges);
    EXPECT_EQ(Read("namedtl.kvf"), names);
    ASSERT_EQ(m_db.m_arMaterial.size(), 1u);
    EXPECT_FLOAT_EQ(m_db.m_arMaterial[0].m_fCost, 8.5f);
    EXPECT_FLOAT_EQ(m_db.m_arEdge.at(0).m_fAllowance, 30);
    EXPECT_EQ(m_db.m_arNameDtl, (std::vector<std::string>{"Side", "Top"}));
}

}  // namespace
