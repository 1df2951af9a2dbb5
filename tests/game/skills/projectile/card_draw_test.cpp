/*
 * Draws a poker card on each cast and checks what it does to the throw. A roll below 100 picks the
 * card; the card may raise the damage for good, split the throw into three or add a stun. Because
 * raises stay on the skill, the tests follow the expected damage from cast to cast or set it back.
 * The drawn card is read right after the cast, before another can replace it.
 */
#include "game/skills/projectile/card_draw.h"
#include "game/skills/projectile/projectile_fixture.h"

#include <gtest/gtest.h>

#include <map>

namespace zorvak::testing {
namespace {

constexpr const char* kCard = "Prefabs/SkillObj/抽卡_飞牌";
constexpr const char* kDrawn = "Prefabs/SkillObj/抽卡_抽牌";

class CardDrawTest : public ProjectileFixture {};

TEST(PokerTest, EachRollGivesItsCard)
{
    struct Case {
        int roll;
        PokerCard card;
    };
    // The rows are the two ends of each card's band: 0 to 15 Three, 16 to 40 J, 41 to 65 Q, 66 to
    // 90 K, 91 to 99 Joker.
    const Case cases[] = {{99, PokerCard::Joker}, {91, PokerCard::Joker}, {90, PokerCard::K}, {66, PokerCard::K},
                          {65, PokerCard::Q},     {41, PokerCard::Q},     {40, PokerCard::J}, {16, PokerCard::J},
                          {15, PokerCard::Three}, {0, PokerCard::Three}};
    for (const Case& c : cases)
        EXPECT_EQ(pokerFor(c.roll).card, c.card) << c.roll;
}

TEST_F(CardDrawTest, EachCardThrowsRaisesAndStunsAsItSays)
{
    // The damage that each level starts from (the third level's text says more than it deals).
    constexpr int kStartDamage[] = {90, 240, 700};
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(::testing::Message() << "level " << level);
        auto& draw = card<Skill_ChouPai>("抽卡", level);
        PlainUnit& enemy = target({5, 0, 0});
        int expected = kStartDamage[level - 1];
        EXPECT_EQ(draw.伤害量, expected);
        std::map<PokerCard, int> seen;
        // Until the raises would outgrow the target.
        for (int i = 0; i < 60 && expected < 30000; ++i) {
            // Healed before each cast, as dozens of hits on one target would otherwise add up and
            // kill it.
            enemy.Hp = enemy.HpMax;
            ASSERT_TRUE(cast(draw, enemy));
            const PokerCard drawn = draw.lastCard();
            ++seen[drawn];
            if (drawn == PokerCard::K || drawn == PokerCard::Joker)
                expected = static_cast<int>(expected * 1.5);
            EXPECT_EQ(draw.伤害量, expected) << "the raise stays";
            const bool split = drawn == PokerCard::Q || drawn == PokerCard::Joker;
            // Q and Joker throw three cards, Three throws none, J and K throw one. Joker thus
            // joins the effects of K, Q and J.
            EXPECT_EQ(copiesOf(kCard), drawn == PokerCard::Three ? 0 : split ? 3 : 1);
            EXPECT_EQ(copiesOf(kDrawn), 1) << "the drawn card shows over the holder";
            const bool stuns = drawn == PokerCard::J || drawn == PokerCard::Joker;
            EXPECT_EQ(draw.子弹附带debuff().size(), stuns ? 1u : 0u);
            const int before = enemy.Hp;
            stepFor(1.1f);
            EXPECT_EQ(copiesOf(kDrawn), 0) << "gone once it has faded, a second after the draw";
            stepFor(1.5f);
            EXPECT_EQ(copiesOf(kCard), 0);
            EXPECT_EQ(before - enemy.Hp, drawn == PokerCard::Three ? 0 : expected) << "the middle card strikes";
        }
        // The draws are random, so one of the five kinds may stay away. Level 3 has the fewest
        // casts, since its tenth raise takes 700 past the limit of 30000.
        EXPECT_GE(seen.size(), 4u);
        resetField();
    }
}

TEST_F(CardDrawTest, TheDrawsComeOutInTheirShares)
{
    auto& draw = card<Skill_ChouPai>("抽卡", 1);
    PlainUnit& enemy = target({5, 0, 0});
    std::map<PokerCard, int> seen;
    constexpr int kCasts = 2000;
    for (int i = 0; i < kCasts; ++i) {
        cast(draw, enemy);
        ++seen[draw.lastCard()];
        // Set back after each cast; otherwise the raises of 2000 casts would compound.
        draw.伤害量 = 90;
        // Let the thrown cards and the drawn card go now and then.
        if (i % 50 == 0)
            stepFor(2.6f);
    }
    // The shares follow from the roll bands: 9, 25 and 16 rolls out of 100. The margins leave room
    // for chance.
    EXPECT_NEAR(seen[PokerCard::Joker] / double(kCasts), 0.09, 0.03);
    EXPECT_NEAR(seen[PokerCard::K] / double(kCasts), 0.25, 0.04);
    EXPECT_NEAR(seen[PokerCard::Three] / double(kCasts), 0.16, 0.03);
}

TEST_F(CardDrawTest, TheRaiseStopsAtTheLargestHit)
{
    constexpr int kLargestHit = 2147483647;
    auto& draw = card<Skill_ChouPai>("抽卡", 3);
    PlainUnit& enemy = target({5, 0, 0});
    // One raise would make this 3000000000, more than an int can hold, so the result must stop at
    // 2147483647. The second raise starts from that limit and must leave it unchanged.
    draw.伤害量 = 2000000000;
    int raises = 0;
    for (int i = 0; i < 60 && raises < 2; ++i) {
        cast(draw, enemy);
        const bool raise = draw.lastCard() == PokerCard::K || draw.lastCard() == PokerCard::Joker;
        raises += raise ? 1 : 0;
        EXPECT_EQ(draw.伤害量, raises == 0 ? 2000000000 : kLargestHit) << "cast " << i;
        world().step();
    }
    EXPECT_EQ(raises, 2) << "a raise past the largest hit and one more from it";
}

} // namespace
} // namespace zorvak::testing
