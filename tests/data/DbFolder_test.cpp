// The database folder setting and the version header.
#include "DbTestSupport.h"

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

namespace {

// Each case runs on a new object whose folder and access value are preset, so both a change and
// the lack of one can be seen. Success leaves m_byAccess at 40 and replaces the path, while
// failure sets m_byAccess to 0 and keeps the path.
TEST(DbFolder, OnlyAnExistingFolderGivesAccess)
{
    CScriptedPlatform platform;
    TempDir dir;
    // A regular file that does exist: its case shows that existing is not enough, the setting has
    // to name a folder.
    WriteFileBytes(dir.Path() / "plain.txt", "x");
    const std::string good = dir.Path().string();
    struct Case {
        std::string setting;
        bool access;
        std::string path;  // m_strPathDb afterwards
    } cases[] = {
        {good, true, good + "/"},
        {good + "/", true, good + "/"},
        {good + "//", true, good + "/"},
        {good + "/missing", false, "/previous/"},
        {good + "/plain.txt", false, "/previous/"},
        {"", false, "/previous/"},
    };
    for (const Case& c : cases) {
        CDataBase db;
        db.m_strPathDb = "/previous/";
        db.m_byAccess = 40;
        platform.SetSetting("Settings", "PathDataBase", c.setting);
        EXPECT_EQ(db.IsAccess(), c.access) << c.setting;
        EXPECT_EQ(db.m_byAccess, c.access ? 40 : 0) << c.setting;
        EXPECT_EQ(db.m_strPathDb, c.path) << c.setting;
    }
}

TEST(DbFolder, ChosenFolderIsStoredWithOneTrailingSlash)
{
    CScriptedPlatform platform;
    TempDir dir;
    CDataBase db;
    platform.AnswerFolder(dir.Path().string());
    EXPECT_TRUE(db.SetPathDb());
    EXPECT_EQ(platform.GetSetting("Settings", "PathDataBase", ""), dir.Folder());
    EXPECT_EQ(db.m_strPathDb, dir.Folder());
    EXPECT_EQ(db.m_byAccess, 40);
}

TEST(DbFolder, CancelledChoiceChangesNothing)
{
    CScriptedPlatform platform;
    CDataBase db;
    // A recognisable value, so that storing the empty answer over it would show in the last check.
    platform.SetSetting("Settings", "PathDataBase", "/nowhere/");
    platform.AnswerFolder("");
    EXPECT_FALSE(db.SetPathDb());
    EXPECT_EQ(platform.GetSetting("Settings", "PathDataBase", ""), "/nowhere/");
}

TEST(DbFolder, ChosenFolderThatVanishedGivesNoAccess)
{
    CScriptedPlatform platform;
    CDataBase db;
    // A chosen folder has to exist just as a stored one does; otherwise the call fails and access
    // drops to 0.
    platform.AnswerFolder("/no/such/folder");
    EXPECT_FALSE(db.SetPathDb());
    EXPECT_EQ(db.m_byAccess, 0);
}

// A header is the four characters "dbvr" and a little-endian 32-bit version, so 410 (0x19A) is
// stored as 9A 01 00 00. A wrong tag, even one differing only in case, or too few bytes gives 405
// and not an error, so that result alone does not prove a header was there.
TEST(DbFolder, VersionHeader)
{
    struct Case {
        std::string bytes;
        int version;
    } cases[] = {
        {Golden().Header(0, 410).str(), 410},
        {Golden().Header(0, 411).str(), 411},
        {Golden().Header(0, 405).str(), 405},
        {"dbvX" + Golden().I32(0, 410).str(), 405},
        {"Dbvr" + Golden().I32(0, 410).str(), 405},
        {"dbv", 405},
        {"", 405},
        {"dbvr\x9a\x01", 405},  // no whole version word
    };
    for (const Case& c : cases) {
        const Bytes b = ToBytes(c.bytes);
        CByteReader reader(b);
        EXPECT_EQ(CDataBase::GetFileVersion(reader), c.version) << c.bytes;
    }
    // What is written has to equal the default Golden header byte for byte: eight bytes, version
    // 410. Raising the written version means changing that default as well.
    Bytes out;
    CByteWriter writer(out);
    CDataBase::SetFileVersion(writer);
    EXPECT_EQ(out, Golden().Header().bytes());
}

TEST(DbFolder, SecondObjectGivesPDBBack)
{
    // The earlier value is remembered, not assumed to be null. The inner scope ends the second
    // object's life before the last check, which shows that its destructor puts the pointer back.
    CDataBase* before = pDB;
    {
        CDataBase second;
        EXPECT_EQ(pDB, &second);
    }
    EXPECT_EQ(pDB, before);
}

}  // namespace

namespace {

// Temporary files a killed write left are removed at the start, but only the
// program's own, and never one a writer still holds.
class TemporariesTest : public DbTest {};

TEST_F(TemporariesTest, StartRemovesTemporariesLeftByKilledWrites)
{
    // Every file gets one byte, the lock file too. That is why sheet.kvf.lck stays here, while the
    // empty one in StartRemovesFreeLockFiles is removed.
    for (const char* name : {"sheet.kvf.tmp", "Kitchen.pln.tmp", "Kitchen.kvr.tmp", "waste.kvf.tmp",
                             "notes.txt.tmp", "photo.tmp", "sheet.kvf.lck"})
        Write(name, "x");
    // The lock belongs to its own open file description, so it conflicts even with locks this same
    // process tries to take. It has to live until DataBaseInit has returned, or waste.kvf.tmp
    // would count as abandoned.
    CForeignLock writer(File("waste.kvf.tmp"), true);
    m_db.DataBaseInit();
    for (const char* gone : {"sheet.kvf.tmp", "Kitchen.pln.tmp", "Kitchen.kvr.tmp"})
        EXPECT_FALSE(std::filesystem::exists(File(gone))) << gone;
    for (const char* kept : {"waste.kvf.tmp", "notes.txt.tmp", "photo.tmp", "sheet.kvf.lck"})
        EXPECT_TRUE(std::filesystem::exists(File(kept))) << kept;
}

// Empty lock files older versions left are removed at the start, unless
// another workstation holds one.
TEST_F(TemporariesTest, StartRemovesFreeLockFiles)
{
    for (const char* name : {"sheet.kvf.lck", "Kitchen.pln.lck", "waste.kvf.lck"}) Write(name, "");
    CForeignLock holder(File("waste.kvf.lck"), true);
    m_db.DataBaseInit();
    EXPECT_FALSE(std::filesystem::exists(File("sheet.kvf.lck")));
    EXPECT_FALSE(std::filesystem::exists(File("Kitchen.pln.lck")));
    EXPECT_TRUE(std::filesystem::exists(File("waste.kvf.lck")));
}

}  // namespace

// The start warns when nothing can be stored in the folder: the probe tells a
// folder files can be written in from one they cannot (here, files may not
// grow at all), and leaves nothing behind.
TEST(DbFolder, WriteProbeTellsAWritableFolderAndLeavesNothing)
{
    TempDir dir;
    int error = 0;
    EXPECT_TRUE(DbCanWriteFolder(dir.Folder(), error));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
    EXPECT_FALSE(DbCanWriteFolder(dir.Folder() + "missing/", error));
    EXPECT_EQ(error, ENOENT);

    struct sigaction ignore {}, old {};
    // Writing past the size limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored the write fails with EFBIG instead, so this has to come before the limit is
    // lowered.
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &old);
    struct rlimit limit {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    struct rlimit none = limit;
    // Only the soft limit drops to 0. The hard limit stays, which lets an unprivileged process
    // raise the soft one again afterwards.
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
    error = 0;
    // The result is kept and checked only after limit and signal are restored, so the reporting of
    // a failed check is not itself subject to the limit.
    const bool writable = DbCanWriteFolder(dir.Folder(), error);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::sigaction(SIGXFSZ, &old, nullptr);
    EXPECT_FALSE(writable);
    EXPECT_EQ(error, EFBIG);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}
