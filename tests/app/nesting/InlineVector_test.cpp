#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "CInlineVector.h"

namespace {
struct Item {
    int a;
    float b;
};
using Small = CInlineVector<Item, 2>;

Small Filled(int n, int base)
{
    Small v;
    for (int i = 0; i < n; ++i) v.push_back({base + i, static_cast<float>(i)});
    return v;
}

std::vector<int> Keys(const Small& v)
{
    std::vector<int> out;
    for (const Item& i : v) out.push_back(i.a);
    return out;
}

std::vector<int> Expected(int n, int base)
{
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(base + i);
    return out;
}
}  // namespace

// Copies, moves and swaps between every pair of states (empty, inline, full inline,
// on the heap): the target holds the source's elements in order, and a moved-
// from vector is empty and usable again.
TEST(InlineVector, CopyAndMoveKeepTheElementsAcrossInlineAndHeapStorage)
{
    const int sizes[] = {0, 1, 2, 3, 9};
    for (int from : sizes) {
        for (int to : sizes) {
            SCOPED_TRACE(testing::Message() << from << " onto " << to);
            const Small source = Filled(from, 100);

            Small copied = Filled(to, 0);
            copied = source;
            EXPECT_EQ(Keys(copied), Expected(from, 100));
            EXPECT_EQ(Keys(source), Expected(from, 100));

            Small moving = source;
            Small moved = Filled(to, 0);
            moved = std::move(moving);
            EXPECT_EQ(Keys(moved), Expected(from, 100));
            EXPECT_TRUE(moving.empty());
            moving.push_back({7, 0});
            EXPECT_EQ(Keys(moving), std::vector<int>{7});

            Small constructed(std::move(moved));
            EXPECT_EQ(Keys(constructed), Expected(from, 100));
            std::swap(constructed, copied);
            EXPECT_EQ(Keys(copied), Expected(from, 100));

            // Swapped both ways, through every pair of storages.
            Small left = Filled(from, 100), right = Filled(to, 0);
            swap(left, right);
            EXPECT_EQ(Keys(left), Expected(to, 0));
            EXPECT_EQ(Keys(right), Expected(from, 100));
            left.push_back({7, 0});
            right.push_back({8, 0});
            EXPECT_EQ(Keys(left).back(), 7);
            EXPECT_EQ(Keys(right).back(), 8);
            EXPECT_EQ(left.size(), static_cast<size_t>(to + 1));
            EXPECT_EQ(right.size(), static_cast<size_t>(from + 1));
        }
    }
}

// An element of the vector itself pushed or assigned while the storage grows.
TEST(InlineVector, PushingAnOwnElementWhileGrowingCopiesItFirst)
{
    Small v = Filled(2, 10);
    v.push_back(v[0]);
    v.push_back(v[2]);
    EXPECT_EQ(Keys(v), (std::vector<int>{10, 11, 10, 10}));
    v.assign(5, v[1]);
    EXPECT_EQ(Keys(v), (std::vector<int>{11, 11, 11, 11, 11}));
    EXPECT_GE(v.capacity(), 5u);
    EXPECT_GT(v.heap_capacity(), 0u);
    v.resize(1);
    v.clear();
    EXPECT_TRUE(v.empty());
    EXPECT_EQ(Filled(2, 0).heap_capacity(), 0u);
}
