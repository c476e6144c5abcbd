// The route of a plan always ends, whatever sizes a damaged plan carries, and
// a plan file with a part of no proper size is refused before any route.
#include <cmath>
#include <limits>
#include <random>

#include "DbTestSupport.h"
#include "RouteGeometry.h"
#include "RcrStringIds.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

CDtl Part(float x, float y, float length, float width)
{
    CDtl p;
    p.m_fX = x;
    p.m_fY = y;
    p.m_fLength = length;
    p.m_fWidth = width;
    return p;
}

RouteFragment Sheet(std::vector<CDtl> parts)
{
    RouteFragment f;
    f.right = 2800;
    f.top = 2070;
    f.minDim = 1;
    f.parts = std::move(parts);
    return f;
}

// A part reaching no further than half a kerf used to be cut at its far side
// forever.
TEST(RouteTermination, PartsOfNoProperSizeEndTheSplit)
{
    const float k = 4;
    const float sizes[] = {0, -5, k / 2, k / 4, 1e-30f, kNaN, kInf, -kInf};
    for (float bad : sizes) {
        for (int axis = 0; axis < 2; ++axis) {
            const CDtl odd = axis == 0 ? Part(100, 100, bad, 300) : Part(100, 100, 300, bad);
            std::vector<CCut> route;
            RouteSplitValues v;
            v.kerf = k;
            EXPECT_TRUE(SplitRouteFragment(Sheet({odd, Part(1000, 100, 500, 400)}), v, route))
                << bad << " on axis " << axis;
            EXPECT_LE(route.size(), 8u) << bad;
        }
    }
}

TEST(RouteTermination, RandomPlansWithDegenerateSizesAlwaysEnd)
{
    std::mt19937 rng(2812);
    std::uniform_real_distribution<float> pos(-50, 2900), len(1, 900), kerf(0, 8);
    const float odd[] = {0, -1, -300, 1e-7f, 1e-30f, 0.5f, 2, kNaN, kInf};
    for (int round = 0; round < 300; ++round) {
        std::vector<CDtl> parts;
        const int n = 1 + static_cast<int>(rng() % 40);
        for (int i = 0; i < n; ++i) {
            float l = len(rng), w = len(rng);
            if (rng() % 3 == 0) l = odd[rng() % std::size(odd)];
            if (rng() % 3 == 0) w = odd[rng() % std::size(odd)];
            parts.push_back(Part(pos(rng), pos(rng), l, w));
        }
        RouteSplitValues v;
        v.kerf = kerf(rng);
        v.nestDirect = static_cast<int>(rng() % 3);
        std::vector<CCut> route;
        // True: it ended by itself, not by its step budget.
        ASSERT_TRUE(SplitRouteFragment(Sheet(parts), v, route)) << "round " << round;
    }
}

class DamagedPlanFileTest : public DbTest {
protected:
    DamagedPlanFileTest() { m_db.m_strOrderName = "Kitchen"; }
};

TEST_F(DamagedPlanFileTest, PartSizeThatIsNotAFinitePositiveNumberIsReported)
{
    const float sizes[] = {0, -0.0f, -12, kNaN, kInf, -kInf};
    for (float bad : sizes) {
        for (int field = 0; field < 2; ++field) {
            CCart plan;
            plan.m_fLength = 2800;
            plan.m_fWidth = 2070;
            plan.m_nAmDtl = 2;
            plan.m_dtl[0] = Part(0, 0, 500, 400);
            plan.m_dtl[1] = field == 0 ? Part(600, 0, bad, 400) : Part(600, 0, 500, bad);
            ASSERT_EQ(m_db.WriteCart({CCart(), plan}), 1);
            m_db.m_infoOrder.m_nAmCart = 2;
            std::vector<CCart> read(3);
            m_platform.ExpectMessage(StrId::MsgCannotOpenPlans);
            EXPECT_EQ(m_db.ReadCart(read), 0) << bad << " in field " << field;
            EXPECT_TRUE(read.empty()) << "nothing to draw, measure or nest from";
            EXPECT_TRUE(m_platform.AllExpectedShown());
        }
    }
    // Sizes beyond the part count are not looked at; tiny ones are sizes.
    CCart sound;
    sound.m_nAmDtl = 1;
    sound.m_dtl[0] = Part(0, 0, 1e-30f, 400);
    sound.m_dtl[1] = Part(0, 0, kNaN, -1);
    ASSERT_EQ(m_db.WriteCart({sound}), 1);
    m_db.m_infoOrder.m_nAmCart = 1;
    std::vector<CCart> read;
    EXPECT_EQ(m_db.ReadCart(read), 1);
    ASSERT_EQ(read.size(), 1u);
    // Measuring it computes its route, which ends.
    std::vector<CCut> route;
    read[0].CalcCutLength(&route);
}

}  // namespace
