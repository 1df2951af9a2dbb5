/*
 * Checks the computer-made opponents against the rules for heroes, cards, places and distances,
 * and then against the server's own line-up check. The generators are created with constant
 * numbers, and a test draws many line-ups from one generator, because sides, maps, strength and
 * fusion show only over many draws. Strength is measured as the sum of card levels in the last
 * round and compared between scores.
 */
#include "server/lineup.h"
#include "server/lineup_generator.h"
#include "server/roster.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace zorvak::server {
namespace {

// Twelve heroes, with a gap: 012 and 013 are not among them.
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
void expectPlayable(const std::vector<StageHero>& heroes, const std::string& side)
{
    // Looks at one round or floor at a time, so the distances between heroes count within it and
    // not across rounds.
    for (std::size_t index = 0; index < heroes.size(); ++index) {
        const StageHero& hero = heroes[index];
        EXPECT_TRUE(startingHeroes.contains(hero.heroName)) << hero.heroName;
        EXPECT_EQ(hero.heroLv, 0);
        EXPECT_FALSE(hero.isBoss);
        EXPECT_LE(hero.skillList.size(), 3u);
        for (const stageHeroSkill& card : hero.skillList) {
            const SkillCardModel* shopCard = findShopCard(card.CardName);
            // Fused cards are tested first because they follow another rule: their level is fixed
            // at 2, or 3 for "融合_雷云", while shop cards range from 1 to their own maximum.
            if (isFusionProduct(card.CardName)) {
                EXPECT_EQ(card.CardLv, card.CardName == "融合_雷云" ? 3 : 2) << card.CardName;
            } else {
                ASSERT_TRUE(shopCard) << card.CardName;
                EXPECT_GE(card.CardLv, 1) << card.CardName;
                EXPECT_LE(card.CardLv, shopCard->LvUpMax) << card.CardName;
            }
        }
        // The left side must have a negative x; any other side text requires x to be zero or more.
        // Together with the bounds below, the left half runs from -8 to -5.5.
        EXPECT_EQ(hero.pos_x < 0, side == "左");
        EXPECT_GE(std::abs(hero.pos_x), 5.5f);
        EXPECT_LE(std::abs(hero.pos_x), 8.0f);
        EXPECT_LE(std::abs(hero.pos_y), 3.5f);
        EXPECT_NE(hero.pos_y, 0.0f);
        // Compares each hero with those before it, so each pair is measured once. The small
        // allowance keeps two heroes placed exactly 1.5 apart from failing through float rounding.
        for (std::size_t other = 0; other < index; ++other)
            EXPECT_GE(std::hypot(hero.pos_x - heroes[other].pos_x, hero.pos_y - heroes[other].pos_y), 1.5f - 1e-5f);
    }
}

// Adds up levels, not cards: one hero with cards of level 2 and 3 counts 5, and a hero without
// cards adds nothing.
int cardLevels(const SamllStagePlayerData& round)
{
    int sum = 0;
    for (const StageHero& hero : round.curHeroList)
        for (const stageHeroSkill& card : hero.skillList)
            sum += card.CardLv;
    return sum;
}

TEST(LineupGenerator, LadderLineUpsGrowRoundByRoundAndCanBeFought)
{
    LineupGenerator generator(7);
    std::set<std::string> sides;
    std::set<std::string> maps;
    const std::vector<std::size_t> heroesInRound = {1, 2, 3, 3, 4, 4, 5, 5, 5, 5};
    // A hundred line-ups, for the scores 0 to 4950.
    for (int score = 0; score < 5000; score += 50) {
        GeneratedLadder made = generator.ladder(score);
        sides.insert(made.side);
        maps.insert(made.mapName);
        const auto& rounds = made.player.stageData;
        ASSERT_EQ(rounds.size(), heroesInRound.size());
        for (std::size_t round = 0; round < rounds.size(); ++round) {
            EXPECT_EQ(rounds[round].curHeroList.size(), heroesInRound[round]);
            expectPlayable(rounds[round].curHeroList, made.side);
        }
        // Goes through the written text, so the writer is tested along with the generator. A
        // line-up can be free of problems and still not be playable, which is why both are
        // checked.
        LineupCheck check = checkLineup(writeLineup(rounds), LineupKind::Ladder);
        EXPECT_TRUE(check.problem.empty()) << check.problem;
        EXPECT_TRUE(check.playable);
    }
    // Comparing whole sets demands that each side and map turned up at least once and that no
    // other name did.
    EXPECT_EQ(sides, (std::set<std::string>{"左", "右"}));
    EXPECT_EQ(maps, (std::set<std::string>{"战场-石头广场", "战场-密林", "战场-海岛", "战场-巨神遗迹", "新地图"}));
}

TEST(LineupGenerator, ClimbsHoldFiveFloorsOfFiveHeroesOnTowerMaps)
{
    LineupGenerator generator(11);
    std::set<std::string> sides;
    for (int score = 0; score < 5000; score += 250) {
        GeneratedClimb made = generator.climb(score, false);
        const auto& floors = made.player.towerRoundData;
        ASSERT_EQ(floors.size(), 5u);
        for (const SamllTowerPlayerData& floor : floors) {
            EXPECT_EQ(floor.curHeroList.size(), 5u);
            EXPECT_TRUE(isTowerMap(floor.mapName)) << floor.mapName;
            // The side is read from each floor, as a climb has no single one; twenty climbs give a
            // hundred chances for both to appear.
            sides.insert(floor.playerPos);
            expectPlayable(floor.curHeroList, floor.playerPos);
        }
        EXPECT_TRUE(checkLineup(writeLineup(floors), LineupKind::Tower).playable);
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
            sum += cardLevels(made.player.stageData.back());
            lastRounds.insert(writeLineup(made.player.stageData));
        }
        // The set holds the text of the whole match, so a single repeat among the 40 leaves 39 and
        // fails.
        EXPECT_EQ(lastRounds.size(), static_cast<std::size_t>(samples)) << "every match differs";
        return sum / samples;
    };
    // The calls share one generator, and each moves it on. Changing their order or the number of
    // samples changes the line-ups that later calls get.
    int beginner = strength(1000);
    int practised = strength(2000);
    int expert = strength(4000);
    EXPECT_LT(beginner, practised);
    EXPECT_LT(practised, expert);
}

TEST(LineupGenerator, PlayersAtTheStartingScoreMeetBeginners)
{
    // A new player starts at 1000 and shops without raising what its heroes hold; the computer players it meets must
    // be no stronger than those who have fallen below that score.
    LineupGenerator generator(7);
    constexpr int samples = 200;
    // Averages as a double, unlike the whole-number average in the test above, because a margin of
    // 5 percent would be blurred by dropped fractions.
    auto strength = [&](int score) {
        double sum = 0;
        for (int sample = 0; sample < samples; ++sample)
            sum += cardLevels(generator.ladder(score).player.stageData.back());
        return sum / samples;
    };
    double fallen = strength(500);
    double starting = strength(1000);
    // With an average of 20 for fallen players, starting ones must lie between 19 and 21. The next
    // check then wants more than a tenth above the starting average at 1600, so a generator that
    // ignores the score fails.
    EXPECT_NEAR(starting, fallen, fallen * 0.05);
    EXPECT_LT(starting * 1.1, strength(1600));
}

TEST(LineupGenerator, ExpertsFuseCards)
{
    LineupGenerator generator(5);
    // Counts over the last rounds of 40 matches, some 200 heroes, and asks for one fused card at
    // least, not for a certain share.
    int fused = 0;
    for (int sample = 0; sample < 40; ++sample) {
        GeneratedLadder made = generator.ladder(4000);
        for (const StageHero& hero : made.player.stageData.back().curHeroList)
            for (const stageHeroSkill& card : hero.skillList)
                fused += isFusionProduct(card.CardName) ? 1 : 0;
    }
    EXPECT_GT(fused, 0);
}

} // namespace
} // namespace zorvak::server
