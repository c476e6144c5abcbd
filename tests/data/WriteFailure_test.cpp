// Every writer that replaces a whole database file, made to fail inside the
// write: it reports the failure, the user is told, the old file keeps its
// bytes and no temporary file is left behind.
#include <optional>

#include "DbTestSupport.h"
#include "FileFaults.h"
#include "RcrStringIds.h"

namespace {

// A table of writers is run against three injected faults, and one test judges them all by the
// same checks. For each pair it empties both folders, lets the entry's prepare step put the old
// file and the new data in place, remembers the bytes, and only then arms the fault around the
// write step. All entries share the fixture's single m_db, and data set by one entry is not reset
// for the next, so a prepare step has to set whatever its write relies on.
COrder Line(const std::string& name)
{
    COrder o;
    o.m_szManufactured = "Table";
    o.m_szName = name;
    o.m_fLength = 700;
    o.m_fWidth = 300;
    o.m_fThick = 16;
    o.m_nAmount = 2;
    return o;
}

// The parts share one size and are told apart by their index. The count in m_nAmDtl must agree
// with the entries filled, and `parts` must fit m_dtl, as the loop does not check it.
CCart Plan(int parts)
{
    CCart c;
    c.m_fLength = 2800;
    c.m_fWidth = 2070;
    c.m_nAmDtl = parts;
    for (int i = 0; i < parts; ++i) c.m_dtl[static_cast<size_t>(i)].InitMember(i, 300, 200, 1, 0);
    return c;
}

CSheetWaste Rest(int number)
{
    CSheetWaste w;
    w.m_fLength = 900;
    w.m_fWidth = 400;
    w.m_nAmount = 1;
    w.m_nNumber = number;
    w.m_szOrder = "Kitchen";
    return w;
}

// Puts the bytes on disk without going through the database's own writers, so a file can have the
// older layout. The path and the name are joined as they are, so m_strPathDb has to end with a
// separator.
void WriteRaw(const CDataBase& db, const std::string& name, const Golden& g)
{
    WriteFileBytes(db.m_strPathDb + name, g.str());
}

// A whole-file writer: `prepare` leaves the file as it was before (or no
// file) and the data the writer is to write; `write` runs it and returns its
// result, which is `failed` when it reports the failure.
struct Writer {
    const char* name;
    const char* file;
    bool inWorkingDir;  // the parameter file; the others are in the database folder
    // A plain function pointer, so the lambdas in the table cannot capture anything. It returns
    // void because the ASSERT macros leave the enclosing function with a bare return.
    void (*prepare)(CDataBase& db);
    int (*write)(CDataBase& db);
    // ReadParam reports the failed write as -1, the other calls in the table as 0.
    int failed;
};

const Writer kWriters[] = {
    {"parameters", "param.kvf", true,
     [](CDataBase& db) {
         // The folder is empty at this point, so this read also creates param.kvf with the
         // defaults, which then serves as the old file.
         ASSERT_EQ(db.ReadParam(), 0);
         db.m_nPrintScale = 50;
     },
     [](CDataBase& db) { return db.WriteParam(); }, 0},
    {"parameter defaults for a missing file", "param.kvf", true, [](CDataBase&) {},
     [](CDataBase& db) { return db.ReadParam(); }, -1},
    {"parameters converted from the older format", "param.kvf", true,
     [](CDataBase&) { WriteFileBytes("param.kvf", Golden(508).I32(64, 10).I32(88, 1).str()); },
     [](CDataBase& db) { return db.ReadParam(); }, -1},
    {"materials", "material.kvf", false,
     [](CDataBase& db) {
         // One material goes to the file and the second is added in memory only, so the new bytes
         // would differ from the old. Without a difference the final comparison could not tell a
         // kept file from a replaced one.
         db.m_arMaterial = {CMaterial("Chipboard")};
         ASSERT_EQ(db.WriteMaterial(), 1);
         db.m_arMaterial.emplace_back("MDF");
     },
     [](CDataBase& db) { return db.WriteMaterial(); }, 0},
    {"materials converted from the older format", "material.kvf", false,
     [](CDataBase& db) { WriteRaw(db, "material.kvf", Golden(601).Text(0, "Chipboard").I32(41, 10)); },
     [](CDataBase& db) { return db.ReadMaterial(); }, 0},
    {"edgings", "edgetyp.kvf", false,
     [](CDataBase& db) {
         db.m_arEdge = {CEdge("Melamine", 0.8f, 0)};
         ASSERT_EQ(db.WriteEdge(), 1);
         db.m_arEdge.emplace_back("ABS", 1.5f, 0);
     },
     [](CDataBase& db) { return db.WriteEdge(); }, 0},
    {"sheets", "sheet.kvf", false,
     [](CDataBase& db) {
         db.m_arSheet = {CSheet(2800, 2070, 16, 0, 0, 5)};
         ASSERT_EQ(db.WriteSheet(), 1);
         db.m_arSheet[0].m_nAmount = 4;
     },
     [](CDataBase& db) { return db.WriteSheet(); }, 0},
    {"rests", "waste.kvf", false,
     [](CDataBase& db) {
         db.m_arWaste = {Rest(1)};
         ASSERT_EQ(db.WriteWaste(), 1);
         db.m_arWaste.push_back(Rest(2));
     },
     [](CDataBase& db) { return db.WriteWaste(); }, 0},
    {"part names", "namedtl.kvf", false,
     [](CDataBase& db) {
         db.m_arNameDtl = {"Door"};
         ASSERT_EQ(db.WriteNameDtl(), 1);
         db.m_arNameDtl.push_back("Shelf");
     },
     [](CDataBase& db) { return db.WriteNameDtl(); }, 0},
    {"order", "Kitchen.kvr", false,
     [](CDataBase& db) {
         CInfo header;
         ASSERT_EQ(db.WriteOrderData("Kitchen", "v1", header, {}, {Line("Top")}, CDataBase::kModeOrder), 1);
     },
     [](CDataBase& db) {
         CInfo header;
         return db.WriteOrderData("Kitchen", "v2", header, {}, {Line("Top"), Line("Leg")}, CDataBase::kModeOrder);
     },
     0},
    {"article", "Table.kvi", false,
     [](CDataBase& db) {
         CInfo header;
         ASSERT_EQ(db.WriteOrderData("Table", "v1", header, {}, {Line("Top")}, CDataBase::kModeArticle), 1);
     },
     [](CDataBase& db) {
         CInfo header;
         return db.WriteOrderData("Table", "v2", header, {}, {Line("Top"), Line("Leg")}, CDataBase::kModeArticle);
     },
     0},
    {"order converted from the older format", "Old.kvr", false,
     [](CDataBase& db) {
         // Offsets written as 224 + n fall into the second part of the image: "Top" goes to 285
         // and the two sizes to 320 and 324, within the total of 392.
         Golden g(224 + 168);
         g.Text(4, "old").I32(220, 405).Text(224 + 61, "Top").I32(224 + 96, 700).I32(224 + 100, 300);
         WriteRaw(db, "Old.kvr", g);
     },
     [](CDataBase& db) { return db.ReadOrderData("Old", CDataBase::kModeOrder); }, 0},
    {"plans", "Kitchen.pln", false,
     [](CDataBase& db) {
         // The plan file is named after the current order, here Kitchen.pln, so the name has to be
         // set before WriteCart runs.
         db.m_strOrderName = "Kitchen";
         ASSERT_EQ(db.WriteCart(std::vector<CCart>{Plan(2)}), 1);
     },
     [](CDataBase& db) { return db.WriteCart(std::vector<CCart>{Plan(3), Plan(1)}); }, 0},
    {"first plan without a plan file", "Kitchen.pln", false,
     [](CDataBase& db) { db.m_strOrderName = "Kitchen"; },
     [](CDataBase& db) { return db.WriteCart(Plan(2), 0); }, 0},
    {"plans converted from the older format", "Kitchen.pln", false,
     [](CDataBase& db) {
         db.m_strOrderName = "Kitchen";
         db.m_infoOrder.m_nAmCart = 1;
         WriteRaw(db, "Kitchen.pln", Golden(13248).I32(12, 2800).I32(16, 2070).I32(32, 1).I32(44 + 8, 300));
     },
     [](CDataBase& db) {
         std::vector<CCart> plans;
         // The read is the writer here: it has to replace the file it converted, and it returns 0
         // when that replacement fails.
         return db.ReadCart(plans);
     },
     0},
    {"routes", "Kitchen.kvc", false,
     [](CDataBase& db) {
         db.m_strOrderName = "Kitchen";
         CRouteList routes = {{CCut(5, 5, 0, 100)}};
         ASSERT_EQ(db.WriteMar(routes), 1);
     },
     [](CDataBase& db) {
         CRouteList routes = {{CCut(5, 5, 0, 100), CCut(0, 100, 7, 7)}, {CCut(1, 1, 0, 50)}};
         return db.WriteMar(routes);
     },
     0},
    {"one route", "Kitchen.kvc", false,
     [](CDataBase& db) {
         db.m_strOrderName = "Kitchen";
         CRouteList routes = {{CCut(5, 5, 0, 100)}, {CCut(1, 1, 0, 50)}};
         ASSERT_EQ(db.WriteMar(routes), 1);
     },
     [](CDataBase& db) {
         // The empty first entry only puts the long route at index 1, the one to be written. 400
         // cuts take the place of the single cut prepared there.
         CRouteList routes = {{}, std::vector<CCut>(400, CCut(0, 100, 7, 7))};
         return db.WriteMar(routes, 1);
     },
     0},
};

class WriteFailureTest : public DbTest {
protected:
    std::filesystem::path PathOf(const Writer& w) const { return (w.inWorkingDir ? m_work.Path() : m_dir.Path()) / w.file; }
    // A missing file gives nullopt, which is not equal to an empty file. For an entry without an
    // old file the comparison therefore demands that the failed write created none.
    std::optional<std::string> Contents(const Writer& w) const
    {
        if (!std::filesystem::exists(PathOf(w))) return std::nullopt;
        return ReadFileBytes(PathOf(w));
    }
    // Each writer starts from empty folders.
    void Clear() const
    {
        for (const TempDir* dir : {&m_dir, &m_work})
            for (const auto& entry : std::filesystem::directory_iterator(dir->Path())) std::filesystem::remove_all(entry);
    }
    // Returns names and not a count, so that a failed check shows which file was left.
    std::vector<std::string> Temporaries() const
    {
        std::vector<std::string> names;
        for (const TempDir* dir : {&m_dir, &m_work})
            for (const auto& entry : std::filesystem::directory_iterator(dir->Path()))
                if (entry.path().extension() == ".tmp") names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(WriteFailureTest, FailureInsideTheWriteIsReportedAndKeepsTheOldFile)
{
    for (FileFault fault : {FileFault::SizeLimit, FileFault::Flush, FileFault::Rename}) {
        for (const Writer& w : kWriters) {
            SCOPED_TRACE(std::string(w.name) + ", " + FileFaultName(fault));
            Clear();
            w.prepare(m_db);
            // An ASSERT that fails in prepare leaves only that function, so the test has to stop
            // here itself.
            ASSERT_FALSE(HasFatalFailure());
            const std::optional<std::string> before = Contents(w);
            // Drops whatever prepare caused to be shown, so that the list checked below covers the
            // write alone.
            m_platform.ClearShown();
            m_platform.ExpectMessage(StrId::MsgWriteFailed);
            int result;
            {
                // The fault lasts as long as this block, so the checks after it read the disk
                // undisturbed.
                CFileFault failing(fault);
                result = w.write(m_db);
            }
            EXPECT_EQ(result, w.failed);
            EXPECT_TRUE(m_platform.AllExpectedShown());
            // The check above proves that the message came; this one proves that it came once and
            // alone.
            EXPECT_EQ(m_platform.ShownIds(), std::vector<int>{StrId::MsgWriteFailed});
            EXPECT_TRUE(Contents(w) == before) << "the old file was changed";
            EXPECT_EQ(Temporaries(), std::vector<std::string>{});
        }
    }
}

}  // namespace
