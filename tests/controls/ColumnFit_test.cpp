#include <gtest/gtest.h>

#include <numeric>

#include "ColumnFit.h"

TEST(ColumnFit, NarrowColumnsGetWhatTheyNeedFromTheWideOnes)
{
    struct Case {
        std::vector<int> widths, needed;
        int room;
        std::vector<int> expected;
    };
    const Case cases[] = {
        // Everything fits already: nothing moves.
        {{100, 100, 100}, {40, 50, 60}, 300, {100, 100, 100}},
        // "Thickness" needs 80 of a 50 column: 30 taken from the other two as they can spare.
        {{50, 125, 125}, {80, 25, 25}, 300, {80, 110, 110}},
        // Free room beside the columns is used first.
        {{50, 100}, {80, 20}, 200, {80, 100}},
        // Not enough room for all needs: every column gets its need, the list scrolls.
        {{60, 60}, {100, 90}, 120, {100, 90}},
        // Uneven spares give in proportion; the rounding is taken from the last giver.
        {{10, 100, 50}, {40, 40, 40}, 160, {40, 75, 45}},
        // Wider together than the room (a window that got narrower): they give
        // back the excess, each no further than its need.
        {{120, 120}, {50, 50}, 200, {100, 100}},
        {{120, 60}, {100, 50}, 160, {107, 53}},
    };
    for (const Case& c : cases) {
        const std::vector<int> w = FitColumnWidths(c.widths, c.needed, c.room);
        EXPECT_EQ(w, c.expected);
        for (size_t i = 0; i < w.size(); ++i) EXPECT_GE(w[i], c.needed[i]);
        const int total = std::accumulate(w.begin(), w.end(), 0);
        const int needs = std::accumulate(c.needed.begin(), c.needed.end(), 0);
        EXPECT_LE(total, std::max(c.room, needs));
    }
    // Mismatched lists change nothing.
    EXPECT_EQ(FitColumnWidths({10, 20}, {30}, 100), (std::vector<int>{10, 20}));
}
