// Routes of random guillotine plans, checked by the independent validator.
// Plans are made the way a panel saw divides a sheet: a rectangle is cut in
// two (one kerf between the pieces), or holds one part at its lower-left
// corner, or stays waste; so every plan can be cut.
#include <algorithm>
#include <bit>
#include <cfloat>
#include <random>

#include "CartRouteFixture.h"
#include "RouteValidator.h"

namespace {

struct RandomPlan {
    CCart plan;
    CutValues values;
};

class PlanMaker {
public:
    explicit PlanMaker(unsigned seed) : m_rng(seed) {}

    RandomPlan Make()
    {
        RandomPlan r;
        static const float kKerfs[] = {0, 2, 3.2f, 4, 5};
        static const float kTrims[] = {0, 0, 1, 5, 10};
        r.values.kerf = Pick(kKerfs);
        r.values.top = Pick(kTrims);
        r.values.bottom = Pick(kTrims);
        r.values.left = Pick(kTrims);
        r.values.right = Pick(kTrims);
        r.values.direct = Int(0, 2);
        CCart& c = r.plan;
        c = CCart();
        c.m_fLength = float(Int(600, 2800));
        c.m_fWidth = float(Int(400, 2070));
        c.m_nMaterial = 0;
        m_kerf = r.values.kerf;
        m_plan = &c;
        Fill(r.values.left, r.values.bottom, c.m_fLength - r.values.right, c.m_fWidth - r.values.top, 0);
        return r;
    }

private:
    template <size_t N>
    float Pick(const float (&a)[N]) { return a[size_t(Int(0, int(N) - 1))]; }
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }

    static constexpr float kMinSide = 30;

    void Fill(float x0, float y0, float x1, float y1, int depth)
    {
        const float w = x1 - x0, h = y1 - y0;
        if (w < kMinSide || h < kMinSide || m_plan->m_nAmDtl >= CCart::kMaxDtl) return;
        const int choice = Int(0, 9);
        const bool canX = w >= 2 * kMinSide + m_kerf, canY = h >= 2 * kMinSide + m_kerf;
        if (depth < 12 && choice < 7 && (canX || canY)) {
            const bool alongX = canX && (!canY || Int(0, 1) == 0);
            const float span = alongX ? w : h;
            // Cut positions in whole units, as parts are usually sized.
            const float at = float(Int(int(kMinSide), int(span - kMinSide - m_kerf)));
            if (alongX) {
                Fill(x0, y0, x0 + at, y1, depth + 1);
                Fill(x0 + at + m_kerf, y0, x1, y1, depth + 1);
            } else {
                Fill(x0, y0, x1, y0 + at, depth + 1);
                Fill(x0, y0 + at + m_kerf, x1, y1, depth + 1);
            }
            return;
        }
        if (choice == 9) return;  // waste
        // A part at the lower-left corner, often filling its rectangle.
        const float l = Int(0, 2) ? w : float(Int(int(kMinSide), int(w)));
        const float wd = Int(0, 2) ? h : float(Int(int(kMinSide), int(h)));
        CDtl& d = m_plan->m_dtl[size_t(m_plan->m_nAmDtl)];
        d.m_nId = m_plan->m_nAmDtl;
        d.m_fX = x0;
        d.m_fY = y0;
        d.m_fLength = std::min(l, w);
        d.m_fWidth = std::min(wd, h);
        ++m_plan->m_nAmDtl;
    }

    std::mt19937 m_rng;
    float m_kerf = 0;
    CCart* m_plan = nullptr;
};

}  // namespace

// The whole route frees every part and no kerf enters a part. The short
// side cuts at its end need not run through a whole piece (they follow part
// sides), so the order of cuts is checked on the split alone below.
TEST_F(CartRouteTest, RoutesOfRandomGuillotinePlansFreeEveryPartWithoutCuttingOne)
{
    PlanMaker maker(20240611u);
    int parts = 0;
    for (int n = 0; n < 400; ++n) {
        const RandomPlan r = maker.Make();
        UseMaterial(r.values);
        const std::vector<CCut> route = Route(r.plan);
        RouteCheckOptions o;
        o.kerf = r.values.kerf;
        o.guillotine = false;
        const RouteVerdict v = ValidateRoute(r.plan, route, o);
        ASSERT_TRUE(v.Ok()) << "plan " << n << " with " << r.plan.m_nAmDtl << " parts, kerf " << r.values.kerf
                            << ", direction " << r.values.direct << ":\n"
                            << v.Text();
        parts += r.plan.m_nAmDtl;
    }
    EXPECT_GT(parts, 2000);  // the plans are not trivially small
}

// Every cut of the split runs right through the piece it divides, in order.
TEST_F(CartRouteTest, SplitOfRandomGuillotinePlansIsGuillotineInOrder)
{
    PlanMaker maker(77u);
    for (int n = 0; n < 300; ++n) {
        const RandomPlan r = maker.Make();
        UseMaterial(r.values);
        CCart fragment = r.plan;
        fragment.m_fCutLength = 0;
        fragment.m_fUse = 0;
        float minDim = FLT_MAX;
        for (int i = 0; i < r.plan.m_nAmDtl; ++i)
            minDim = std::min({minDim, r.plan.m_dtl[size_t(i)].m_fLength, r.plan.m_dtl[size_t(i)].m_fWidth});
        fragment.m_nReserved44 = std::bit_cast<int32_t>(minDim);
        std::vector<CCut> split;
        r.plan.CutFragment(pDB->CuttingValuesOf(0), fragment, &split);
        RouteCheckOptions o;
        o.kerf = r.values.kerf;
        o.freed = false;
        const RouteVerdict v = ValidateRoute(r.plan, split, o);
        ASSERT_TRUE(v.Ok()) << "plan " << n << ":\n" << v.Text();
    }
}
