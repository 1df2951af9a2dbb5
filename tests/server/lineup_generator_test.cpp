#include "server/lineup.h"
#include "server/lineup_generator.h"
#include "server/roster.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace zorvak::server {
namespace {

const std::set<std::string> startingHeroes = {"Hero_001", "Hero_002", "Hero_003", "Hero_004", "Hero_005", "Hero_006",
                                              "Hero_007", "Hero_008", "Hero_009", "Hero_010", "Hero_011", "Hero_014"};

bool isFusionProduct(const std::string& name)
{
    for (const FusionRecipe& recipe : fusionRecipes())
        if (recipe.product == name)
            return true;
    return false;
}

/// What every round and floor of a computer-made line-up must hold to be fought like a player's.
void expectPlayable(const LineupRound& round, const std::string& side)
{
    for (std::size_t index = 0; index < round.heroes.size(); ++index) {
        const LineupHero& hero = round.heroes[index];
        EXPECT_TRUE(startingHeroes.contains(hero.name)) << hero.name;
        EXPECT_EQ(hero.level, 0);
        EXPECT_FALSE(hero.isBoss);
        EXPECT_LE(hero.cards.size(), 3u);
        for (const LineupCard& card : hero.cards) {
            const RosterCard* shopCard = findShopCard(card.name);
            if (isFusionProduct(card.name)) {
                EXPECT_EQ(card.level, card.name == "融合_雷云" ? 3 : 2) << card.name;
            } else {
                ASSERT_TRUE(shopCard) << card.name;
                EXPECT_GE(card.level, 1) << card.name;
                EXPECT_LE(card.level, shopCard->maxLevel) << card.name;
            }
        }
        EXPECT_EQ(hero.x < 0, side == "左");
        EXPECT_GE(std::abs(hero.x), 5.5);
        EXPECT_LE(std::abs(hero.x), 8.0);
        EXPECT_LE(std::abs(hero.y), 3.5);
        EXPECT_NE(hero.y, 0.0);
        for (std::size_t other = 0; other < index; ++other)
            EXPECT_GE(std::hypot(hero.x - round.heroes[other].x, hero.y - round.heroes[other].y), 1.5);
    }
}

int cardLevels(const LineupRound& round)
{
    int sum = 0;
    for (const LineupHero& hero : round.heroes)
        for (const LineupCard& card : hero.cards)
            sum += card.level;
    return sum;
}

TEST(LineupGenerator, LadderLineUpsGrowRoundByRoundAndCanBeFought)
{
    LineupGenerator generator(7);
    std::set<std::string> sides;
    std::set<std::string> maps;
    const std::vector<std::size_t> heroesInRound = {1, 2, 3, 3, 4, 4, 5, 5, 5, 5};
    for (int score = 0; score < 5000; score += 50) {
        GeneratedLadder made = generator.ladder(score);
        sides.insert(made.side);
        maps.insert(made.mapName);
        ASSERT_EQ(made.rounds.size(), heroesInRound.size());
        for (std::size_t round = 0; round < made.rounds.size(); ++round) {
            EXPECT_EQ(made.rounds[round].heroes.size(), heroesInRound[round]);
            expectPlayable(made.rounds[round], made.side);
        }
        LineupCheck check = checkLineup(writeLineup(made.rounds, LineupKind::Ladder), LineupKind::Ladder);
        EXPECT_TRUE(check.problem.empty()) << check.problem;
        EXPECT_TRUE(check.playable);
    }
    EXPECT_EQ(sides, (std::set<std::string>{"左", "右"}));
    EXPECT_EQ(maps, (std::set<std::string>{"战场-石头广场", "战场-密林", "战场-海岛", "战场-巨神遗迹", "新地图"}));
}

TEST(LineupGenerator, ClimbsHoldFiveFloorsOfFiveHeroesOnTowerMaps)
{
    LineupGenerator generator(11);
    std::set<std::string> sides;
    for (int score = 0; score < 5000; score += 250) {
        GeneratedClimb made = generator.climb(score, false);
        ASSERT_EQ(made.floors.size(), 5u);
        for (const LineupRound& floor : made.floors) {
            EXPECT_EQ(floor.heroes.size(), 5u);
            EXPECT_TRUE(isTowerMap(floor.mapName)) << floor.mapName;
            sides.insert(floor.side);
            expectPlayable(floor, floor.side);
        }
        EXPECT_TRUE(checkLineup(writeLineup(made.floors, LineupKind::Tower), LineupKind::Tower).playable);
    }
    EXPECT_EQ(sides.size(), 2u);
}

TEST(LineupGenerator, OpponentsAreStrongerAsTheScoreRisesAndDiffer)
{
    LineupGenerator generator(3);
    constexpr int samples = 40;
    auto strength = [&](int score) {
        int sum = 0;
        std::set<std::string> lastRounds;
        for (int sample = 0; sample < samples; ++sample) {
            GeneratedLadder made = generator.ladder(score);
            sum += cardLevels(made.rounds.back());
            lastRounds.insert(writeLineup(made.rounds, LineupKind::Ladder));
        }
        EXPECT_EQ(lastRounds.size(), static_cast<std::size_t>(samples)) << "every match differs";
        return sum / samples;
    };
    int beginner = strength(1000);
    int practised = strength(2000);
    int expert = strength(4000);
    EXPECT_LT(beginner, practised);
    EXPECT_LT(practised, expert);
}

TEST(LineupGenerator, ExpertsFuseCards)
{
    LineupGenerator generator(5);
    int fused = 0;
    for (int sample = 0; sample < 40; ++sample) {
        GeneratedLadder made = generator.ladder(4000);
        for (const LineupHero& hero : made.rounds.back().heroes)
            for (const LineupCard& card : hero.cards)
                fused += isFusionProduct(card.name) ? 1 : 0;
    }
    EXPECT_GT(fused, 0);
}

} // namespace
} // namespace zorvak::server
