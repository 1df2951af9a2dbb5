/*
 * Checks the reordering of draws that brings those of one texture and clip together so that they
 * go out in fewer batches. The result is a list of indices into the given items, and a draw may
 * move ahead of another only if their boxes don't overlap. Fixed cases pin the exact order; random
 * ones check the rule itself and that the batches really become fewer.
 */
#include "engine/render/run_gathering.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace zorvak {
namespace {

// Only the addresses of these two matter, as distinct textures; their values are not read.
const int kPageA = 0;
const int kPageB = 1;
const void* const kA = &kPageA;
const void* const kB = &kPageB;

RunItem at(const void* texture, float left, float right, int clip = 0)
{
    // Every box spans the same rows, 0 to 10, so left and right alone decide whether two items
    // overlap.
    return {texture, clip, {left, 0, right, 10}};
}

/// How many batches the items go out in, in the order given.
int batchesOf(std::span<const RunItem> items, const std::vector<std::size_t>& order)
{
    int batches = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const RunItem& item = items[order[i]];
        // A batch goes on only while both texture and clip stay the same. The first item has none
        // before it and always opens one.
        const bool same = i > 0 && items[order[i - 1]].texture == item.texture && items[order[i - 1]].clip == item.clip;
        batches += same ? 0 : 1;
    }
    return batches;
}

TEST(GatherRuns, AlternatingPagesGatherWhereNothingOverlaps)
{
    struct Case {
        std::string what;
        std::vector<RunItem> items;
        std::vector<std::size_t> order;
    };
    // In the second case the last item, 5 to 15, overlaps the letter at 10 to 20 and so can't join
    // the first item's run. In the fourth, both later kA items miss every kB box and move up to
    // the first: five batches become two.
    const Case cases[] = {
        {"side by side, pages alternating",
         {at(kA, 0, 10), at(kB, 20, 30), at(kA, 40, 50), at(kB, 60, 70)},
         {0, 2, 1, 3}},
        {"a letter over its panel stays over it", {at(kA, 0, 50), at(kB, 10, 20), at(kA, 5, 15)}, {0, 1, 2}},
        {"a draw passes what it misses but not what it covers",
         {at(kA, 0, 10), at(kB, 100, 110), at(kB, 20, 30), at(kA, 25, 35)},
         {0, 1, 2, 3}},
        {"draws pass over a run they miss to the run of their page",
         {at(kA, 0, 10), at(kB, 0, 10), at(kA, 20, 30), at(kB, 40, 50), at(kA, 60, 70)},
         {0, 2, 4, 1, 3}},
        {"another clip is another run", {at(kA, 0, 10), at(kA, 20, 30, 1), at(kA, 40, 50)}, {0, 2, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gatherRuns(c.items), c.order) << c.what;
}

// Whatever the draws, two that share pixels keep their order, and no draw is lost or doubled.
TEST(GatherRuns, OverlappingDrawsKeepTheirOrder)
{
    // A fixed seed, so the generator gives the same numbers on every run.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(0, 300);
    std::uniform_int_distribution<int> page(0, 2);
    const void* const pages[] = {kA, kB, nullptr};
    int gathered = 0, given = 0;
    for (int round = 0; round < 50; ++round) {
        std::vector<RunItem> items;
        for (int i = 0; i < 40; ++i) {
            const float x = place(random), y = place(random);
            items.push_back({pages[page(random)], 0, {x, y, x + 30, y + 30}});
        }
        const auto order = gatherRuns(items);
        ASSERT_EQ(order.size(), items.size());
        // The item count is no valid place and marks an item not yet seen. With the sizes equal
        // and no item met twice, every item has exactly one place.
        std::vector<std::size_t> position(items.size(), items.size());
        for (std::size_t at = 0; at < order.size(); ++at) {
            ASSERT_EQ(position[order[at]], items.size()) << "item " << order[at] << " twice";
            position[order[at]] = at;
        }
        for (std::size_t a = 0; a < items.size(); ++a) {
            for (std::size_t b = a + 1; b < items.size(); ++b) {
                const auto& p = items[a].box;
                const auto& q = items[b].box;
                // Boxes are left, top, right, bottom. The comparisons are strict, so boxes that
                // only touch at an edge may change places.
                const bool overlap = p.x < q.z && q.x < p.z && p.y < q.w && q.y < p.w;
                if (overlap) {
                    EXPECT_LT(position[a], position[b]) << "round " << round << ": " << a << " and " << b;
                }
            }
        }
        std::vector<std::size_t> asGiven(items.size());
        for (std::size_t i = 0; i < asGiven.size(); ++i)
            asGiven[i] = i;
        gathered += batchesOf(items, order);
        given += batchesOf(items, asGiven);
    }
    // Summed over all 50 rounds, so a single round may gather less well.
    EXPECT_LT(gathered, given / 2);
}

} // namespace
} // namespace zorvak
