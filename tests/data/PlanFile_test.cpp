// The plan file of the current order and the route storage.
#include <signal.h>

#include <cmath>
#include <random>

#include "DbTestSupport.h"
#include "RcrStringIds.h"

namespace {

// The order name set in the constructor decides the file names: plans go to Kitchen.pln and routes
// to Kitchen.kvc. A plan record takes 13252 bytes: 48 before the parts, 300 parts of 44 bytes, and
// 4 for the last field.
class PlanFileTest : public DbTest {
protected:
    PlanFileTest()
    {
        m_db.m_strOrderName = "Kitchen";
    }
    // The stock number and amount follow n, so plans stored in the wrong order or at a wrong
    // offset are noticed. Fractions such as 700.5 and 200.25 are exact in binary, which lets the
    // tests compare them for equality.
    static CCart Plan(int n)
    {
        CCart c;
        c.m_nStock = n;
        c.m_nAmount = 1 + n;
        c.m_fLength = 2800;
        c.m_fWidth = 2070;
        c.m_fThick = 16;
        c.m_nMaterial = n % 3;
        c.m_nAmDtl = 2;
        c.m_fUse = 81.5f;
        c.m_dtl[0].InitMember(0, 700.5f, 300, 1, 0);
        c.m_dtl[1].InitMember(1, 400, 200.25f, 0, 0);
        c.m_dtl[1].m_fX = 701;
        c.m_dtl[1].m_fY = 10;
        c.m_bWaste = n == 2 ? 5 : 0;
        return c;
    }
    // The expected bytes come from the record's own ToImage, so comparisons with them check where
    // and how completely a plan is stored, not the layout within the record.
    std::string Image(const CCart& c)
    {
        std::string s(CCart::kImageSize, '\0');
        c.ToImage(reinterpret_cast<uint8_t*>(s.data()));
        return s;
    }
};

TEST_F(PlanFileTest, SeveralPlansRoundTrip)
{
    std::vector<CCart> plans = {Plan(0), Plan(1), Plan(2)};
    ASSERT_EQ(m_db.WriteCart(plans), 1);
    const std::string file = Read("Kitchen.pln");
    ASSERT_EQ(file.size(), 8u + 3 * 13252);
    EXPECT_EQ(file.substr(0, 8), Golden().Header().str());
    EXPECT_EQ(file.substr(8 + 13252, 13252), Image(plans[1]));

    // ReadCart takes the number of plans from the order header, so the count has to be set before
    // reading.
    m_db.m_infoOrder.m_nAmCart = 3;
    // The seven entries put in beforehand must be replaced, not added to: three remain.
    std::vector<CCart> read(7);
    ASSERT_EQ(m_db.ReadCart(read), 1);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[2].m_bWaste, 5);
    EXPECT_EQ(read[1].m_nAmount, 2);
    EXPECT_EQ(read[1].m_dtl[0].m_fLength, 700.5f);
    EXPECT_EQ(read[1].m_dtl[1].m_fWidth, 200.25f);
    EXPECT_EQ(read[1].m_dtl[1].m_fX, 701);
}

TEST_F(PlanFileTest, HeaderCountAndFileSizeBothLimitTheReading)
{
    std::vector<CCart> plans = {Plan(0), Plan(1), Plan(2), Plan(3)};
    ASSERT_EQ(m_db.WriteCart(plans), 1);
    std::vector<CCart> read;
    m_db.m_infoOrder.m_nAmCart = 2;
    m_db.ReadCart(read);
    EXPECT_EQ(read.size(), 2u);

    // Three whole records and 100 bytes of a fourth remain. The header asks for 5, the file holds
    // 3, and the incomplete record is dropped.
    Write("Kitchen.pln", Read("Kitchen.pln").substr(0, 8 + 3 * 13252 + 100));
    m_db.m_infoOrder.m_nAmCart = 5;
    m_db.ReadCart(read);
    EXPECT_EQ(read.size(), 3u);
}

TEST_F(PlanFileTest, DamagedPartCountIsClamped)
{
    Golden g;
    // The part count sits at offset 32 of the record. The 300 entries filled next run from 48 to
    // 48 + 300 * 44 = 13248, so a count of 5000 would lead far past the record.
    g.Header().I32(8 + 32, 5000).Size(8 + 13252);
    for (size_t i = 0; i < 300; ++i) g.F32(8 + 48 + i * 44 + 8, 10).F32(8 + 48 + i * 44 + 12, 10);
    Write("Kitchen.pln", g.str());
    m_db.m_infoOrder.m_nAmCart = 1;
    std::vector<CCart> read;
    ASSERT_EQ(m_db.ReadCart(read), 1);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].m_nAmDtl, 300);
}

TEST_F(PlanFileTest, NoPlanFileIsNoPlans)
{
    m_db.m_infoOrder.m_nAmCart = 4;
    std::vector<CCart> read(2);
    // A missing file is a valid state with result 1. Both the list and the header's count are
    // emptied so that they agree afterwards.
    EXPECT_EQ(m_db.ReadCart(read), 1);
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(m_db.m_infoOrder.m_nAmCart, 0);
}

TEST_F(PlanFileTest, WritingFewerPlansCutsTheFile)
{
    ASSERT_EQ(m_db.WriteCart({Plan(0), Plan(1), Plan(2), Plan(3), Plan(4)}), 1);
    ASSERT_EQ(m_db.WriteCart({Plan(0), Plan(1), Plan(2)}), 1);
    EXPECT_EQ(Read("Kitchen.pln").size(), 8u + 3 * 13252);
    // An empty list still writes a file, holding nothing but the 8-byte header.
    ASSERT_EQ(m_db.WriteCart(std::vector<CCart>{}), 1);
    EXPECT_EQ(Read("Kitchen.pln"), Golden().Header().str());
}

TEST_F(PlanFileTest, OnePlanIsRewrittenInPlace)
{
    ASSERT_EQ(m_db.WriteCart({Plan(0), Plan(1), Plan(2), Plan(3)}), 1);
    const std::string before = Read("Kitchen.pln");
    CCart changed = Plan(2);
    changed.m_dtl[0].m_fX = 55;
    changed.m_nAmount = 9;
    ASSERT_EQ(m_db.WriteCart(changed, 2), 1);
    const std::string after = Read("Kitchen.pln");
    ASSERT_EQ(after.size(), before.size());
    // Plan 2 starts behind the header and two records. The three comparisons below cover the file
    // without a gap: what lies before the plan, the plan itself, and plan 3 behind it.
    const size_t at = 8 + 2 * 13252;
    EXPECT_EQ(at, 26512u);
    EXPECT_EQ(after.substr(0, at), before.substr(0, at));
    EXPECT_EQ(after.substr(at, 13252), Image(changed));
    EXPECT_EQ(after.substr(at + 13252), before.substr(at + 13252));
}

TEST_F(PlanFileTest, FailedSinglePlanWriteLeavesTheFileWhole)
{
    ASSERT_EQ(m_db.WriteCart({Plan(0), Plan(1), Plan(2)}), 1);
    const std::string before = Read("Kitchen.pln");
    std::filesystem::create_directory(File("Kitchen.pln.tmp"));  // the copy cannot be made
    m_platform.ExpectMessage(StrId::MsgCannotCreateFile);
    EXPECT_EQ(m_db.WriteCart(Plan(5), 1), 0);
    EXPECT_EQ(Read("Kitchen.pln"), before);
}

// A write killed at any moment leaves the old or the new plan whole, never a
// new header with old parts; the other plans stay byte for byte.
TEST_F(PlanFileTest, KilledSinglePlanWriteLeavesTheOldOrTheNewPlan)
{
    ASSERT_EQ(m_db.WriteCart({Plan(0), Plan(1), Plan(2)}), 1);
    const std::string header = Read("Kitchen.pln").substr(0, 8);
    CCart changed = Plan(1);
    changed.m_nStock = 77;
    changed.m_dtl[0].m_fLength = 123;
    changed.m_dtl[1].m_fX = 900;
    const std::string oldImage = Image(Plan(1));
    const std::string newImage = Image(changed);
    // The fixed seed repeats the sequence of delays, but where a kill lands still depends on the
    // machine's timing.
    std::mt19937 rng(28);
    int seenNew = 0;
    for (int round = 0; round < 30; ++round) {
        // Restores the known three plans. A killed child may have left its temporary file behind,
        // and this write has to succeed in spite of it.
        ASSERT_EQ(m_db.WriteCart({Plan(0), Plan(1), Plan(2)}), 1);
        const pid_t pid = ::fork();
        if (pid == 0) {
            // The child must not return into the test framework, so it writes until it is killed.
            // Alternating the two versions of plan 1 lets the kill hit a change in either
            // direction.
            for (;;) {
                m_db.WriteCart(changed, 1);
                m_db.WriteCart(Plan(1), 1);
            }
        }
        ::usleep(200 + rng() % 3000);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        // The parent waits 200 to 3199 microseconds, kills the child and collects it with waitpid,
        // so nobody is writing when the file is read here.
        const std::string now = Read("Kitchen.pln");
        // The size is asserted first because substr throws when its start lies beyond the end of
        // the string.
        ASSERT_EQ(now.size(), 8 + 3 * CCart::kImageSize) << "round " << round;
        EXPECT_EQ(now.substr(0, 8), header);
        EXPECT_EQ(now.substr(8, CCart::kImageSize), Image(Plan(0)));
        EXPECT_EQ(now.substr(8 + 2 * CCart::kImageSize), Image(Plan(2)));
        const std::string one = now.substr(8 + CCart::kImageSize, CCart::kImageSize);
        EXPECT_TRUE(one == oldImage || one == newImage) << "torn plan in round " << round;
        seenNew += one == newImage;
    }
    // Recorded and not checked, since chance decides how many rounds end with the new plan.
    RecordProperty("rounds_with_the_new_plan", seenNew);
}

TEST_F(PlanFileTest, OnePlanWithoutAPlanFile)
{
    // Index 1 would leave a hole where plan 0 belongs, so the write is refused without a message
    // and without creating a file. Index 0 needs nothing before it and starts a new file.
    EXPECT_EQ(m_db.WriteCart(Plan(1), 1), 0);
    EXPECT_FALSE(std::filesystem::exists(File("Kitchen.pln")));
    EXPECT_TRUE(m_platform.Shown().empty());
    ASSERT_EQ(m_db.WriteCart(Plan(0), 0), 1);
    EXPECT_EQ(Read("Kitchen.pln").substr(0, 8), Golden().Header().str());
    m_db.m_infoOrder.m_nAmCart = 1;
    std::vector<CCart> read;
    m_db.ReadCart(read);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].m_nStock, 0);
}

TEST_F(PlanFileTest, PlanFileBusyElsewhere)
{
    ASSERT_EQ(m_db.WriteCart({Plan(0)}), 1);
    CForeignLock lock(File("Kitchen.pln"), true);
    // The write offers a retry, and the answer IDCANCEL ends it with 0. Reading reports its own
    // message and also returns 0, whereas a missing file gives 1.
    m_platform.ExpectMessage(StrId::MsgFileBusyRetry, IDCANCEL);
    EXPECT_EQ(m_db.WriteCart(Plan(0), 0), 0);
    m_platform.ExpectMessage(StrId::MsgCannotOpenPlans);
    std::vector<CCart> read;
    EXPECT_EQ(m_db.ReadCart(read), 0);
}

TEST_F(PlanFileTest, RouteListFollowsTheOrderHeader)
{
    CInfo header;
    header.m_nAmCart = 4;
    ASSERT_EQ(m_db.WriteOrderData("Kitchen", "", header, {}, {}, 0), 1);
    // Starts with two routes of three cuts, so the read has to change the number of routes to the
    // header's 4 and also empty the old ones.
    CRouteList routes(2, std::vector<CCut>(3));
    EXPECT_EQ(m_db.ReadMar(routes), 1);
    ASSERT_EQ(routes.size(), 4u);
    for (const auto& r : routes) EXPECT_TRUE(r.empty());

    EXPECT_EQ(m_db.CreateFileMar(routes, 2), 1);
    EXPECT_EQ(routes.size(), 4u) << "never shrinks";
    m_db.CreateFileMar(routes, 6);
    EXPECT_EQ(routes.size(), 6u);

    // Without an order of this name there is no header to take a count from: the result is 0 and
    // the list is cleared.
    m_db.m_strOrderName = "Missing";
    EXPECT_EQ(m_db.ReadMar(routes), 0);
    EXPECT_TRUE(routes.empty());
}

// The plan file holds exactly each plan's record image, whatever its
// entries hold: empty ones, negative zeros, values past the part count.
TEST_F(PlanFileTest, WholeFileWriteStoresEachPlansImage)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> size(1, 3000);
    std::vector<CCart> plans(5);
    for (size_t i = 0; i < plans.size(); ++i) {
        CCart& c = plans[i];
        c.m_nStock = static_cast<int>(i);
        c.m_nAmount = 2;
        c.m_fLength = 2800;
        c.m_fWidth = 2070;
        // Gives 0, 70, 140, 210 and 280 parts, from an empty plan to one close to the limit of
        // 300.
        c.m_nAmDtl = static_cast<int>(i * 70);
        for (int k = 0; k < c.m_nAmDtl; ++k)
            c.m_dtl[static_cast<size_t>(k)].InitMember(k, size(rng), size(rng), k % 2, 0);
    }
    // Entry 200 lies past this plan's 70 parts. Negative zero compares equal to zero, so a test
    // for emptiness by value would lose its sign bit.
    plans[1].m_dtl[200].m_fX = -0.0f;                 // all bits but the sign zero
    plans[2].m_dtl[299].m_bWaste = 3;                 // past the part count
    // NaN is unequal even to itself, so this value can be verified by its bytes but not by
    // comparing fields.
    plans[3].m_dtl[0].m_fY = std::nanf("");
    // Set after the loop above, which would otherwise index the 300 part entries up to 399.
    plans[4].m_nAmDtl = 400;                          // clamped when stored
    ASSERT_EQ(m_db.WriteCart(plans), 1);
    std::string expected = Read("Kitchen.pln").substr(0, 8);
    for (const CCart& c : plans) {
        std::string image(CCart::kImageSize, '\0');
        c.ToImage(reinterpret_cast<uint8_t*>(image.data()));
        expected += image;
    }
    EXPECT_TRUE(Read("Kitchen.pln") == expected);
}

TEST_F(PlanFileTest, RouteFileSlots)
{
    CRouteList routes(2);
    // Cut i carries i as its first two values, so the last one kept can be recognised by its 599.
    for (int i = 0; i < 650; ++i) routes[0].emplace_back(1.0f * i, 1.0f * i, 0, 100);
    routes[1] = {CCut(5, 5, 1, 2)};
    ASSERT_EQ(m_db.WriteMar(routes), 1);
    EXPECT_EQ(routes[0].size(), 600u) << "a route keeps at most 600 cuts";
    const std::string file = Read("Kitchen.kvc");
    // A slot is a 4-byte count and room for 600 cuts of 20 bytes, 12004 in all. The last slot is
    // stored only as far as it is used: 4 + 20 bytes for one cut.
    ASSERT_EQ(file.size(), 12004u + 4 + 20);
    EXPECT_EQ(I32At(file, 0), 600);
    EXPECT_EQ(F32At(file, 4 + 20 * 599 + 4), 599.0f);
    EXPECT_EQ(I32At(file, 12004), 1);
    EXPECT_EQ(F32At(file, 12004 + 4 + 16), 2.0f);

    routes[1].push_back(CCut(7, 7, 0, 9));
    // Rewrites slot 1 alone, now with two cuts. Slot 0 must keep its bytes, and index 2 below is
    // refused because the list has two routes.
    ASSERT_EQ(m_db.WriteMar(routes, 1), 1);
    const std::string after = Read("Kitchen.kvc");
    EXPECT_EQ(after.substr(0, 12004), file.substr(0, 12004));
    EXPECT_EQ(I32At(after, 12004), 2);
    EXPECT_EQ(m_db.WriteMar(routes, 2), 0);

    // Without a route file the slots before it are zeros.
    std::filesystem::remove(File("Kitchen.kvc"));
    ASSERT_EQ(m_db.WriteMar(routes, 1), 1);
    const std::string fresh = Read("Kitchen.kvc");
    ASSERT_EQ(fresh.size(), 12004u + 4 + 2 * 20);
    // A zero slot has a count of 0, so it stands for a route without cuts.
    EXPECT_EQ(fresh.substr(0, 12004), std::string(12004, '\0'));
    EXPECT_EQ(fresh.substr(12004), after.substr(12004, 4 + 2 * 20));
}

}  // namespace
