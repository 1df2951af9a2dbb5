/*
 * Seeds the shared generator and draws 4000 map picks, so that all kMapPicks values turn up, with
 * both ends, 0 and 79, among them.
 */
#include "game/versus/tower/tower_climb.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <set>

namespace zorvak {
namespace {

TEST(TowerMapDraw, AFloorWithoutAMapDrawsEveryPickFrom0To79)
{
    rng().seed(3);
    std::set<int> drawn;
    for (int draw = 0; draw < 4000; ++draw)
        drawn.insert(tower::drawMapPick());
    ASSERT_EQ(drawn.size(), static_cast<std::size_t>(tower::kMapPicks));
    EXPECT_EQ(*drawn.begin(), 0);
    EXPECT_EQ(*drawn.rbegin(), 79);
}

} // namespace
} // namespace zorvak
