// Every card of the teleport, counter and support families in real fights: each level from -1 to 3, plain and
// super, on sprite and skeleton holders; then seeded fights of random cards. None may fault, move a unit to NaN,
// or leave a living unit unfindable, channelling, invincible or stun-immune once the skills are gone.

#include "game/skills/counter/skill_fan_ji.h"
#include "game/skills/support/skill_fight_fixture.h"
#include "game/skills/support/skill_mo_yao.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <array>
#include <tuple>

namespace zorvak::testing {
namespace {

/// How a fight shows that the card did its work.
enum class Sign { Cast, CounterBlow, Drink };

struct Card {
    std::string_view path;
    Sign sign = Sign::Cast;
};

constexpr std::array kCards{
    Card{"Prefabs/Skill/Skill_传送"},
    Card{"Prefabs/Skill/Skill_嘲讽"},
    Card{"Prefabs/Skill/Skill_FanJi", Sign::CounterBlow},
    Card{"Prefabs/Skill/Skill_ZhiLiao"},
    Card{"Prefabs/Skill/Skill_护盾"},
    Card{"Prefabs/Skill/Skill_魔药", Sign::Drink},
    Card{"Prefabs/Skill/Skill_YinNi"},
    Card{"Prefabs/Skill/Skill_幽魂状态"},
    Card{"Prefabs/Skill/Skill_凤凰重生"},
    Card{"Prefabs/Skill/Skill_旋风斩"},
    Card{"Prefabs/Skill/Skill_热血"},
    Card{"Prefabs/Skill/Skill_召唤动物"},
    Card{"Prefabs/Skill/Skill_召唤豪猪"},
    Card{"Prefabs/Skill/Skill_召唤棕熊"},
};

// Longer than the latest first cast: 15 s × 1.5 for the level-1 animals.
constexpr float kFightSeconds = 25;
/// A holder that outlives the slowest first cast while two enemies beat on it.
constexpr UnitRecipe kSturdy{
    .name = "测试坚兵", .career = "战士", .maxHp = 5000, .damage = 100, .attackCD = 1, .attackType = 1};
/// Long enough for the longest stealth and boost to run out after the skills are cleared.
constexpr float kAfterClearSeconds = 9;

class CardFightTest : public SkillFightFixture,
                      public ::testing::WithParamInterface<std::tuple<Card, int, bool, Drawn>> {
protected:
    /// Steps the fight, checking positions every frame; answers whether the card's sign was seen.
    bool fight(HeroBase& holder, SkillBase& skill, Sign sign, float seconds)
    {
        bool seen = false;
        std::vector<int> hp;
        for (HeroBase* unit : units())
            hp.push_back(unit->Hp);
        const int frames = static_cast<int>(seconds / GameTime::kStep);
        for (int frame = 0; frame < frames; ++frame) {
            const float cooldown = skill.cdCur;
            world().step();
            for (std::size_t i = 0; i < units().size(); ++i) {
                HeroBase& unit = *units()[i];
                const glm::vec3 at = unit.position();
                EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
                const int drop = hp[i] - unit.Hp;
                if (sign == Sign::CounterBlow && unit.object().tag() == "P2" && drop > 0)
                    seen = seen || drop >= static_cast<const Skill_FanJi&>(skill).伤害;
                if (sign == Sign::Drink && &unit == &holder && -drop > 100)
                    seen = true;
                hp[i] = unit.Hp;
            }
            if (sign == Sign::Cast && skill.cdCur > cooldown + 0.5f)
                seen = true;
        }
        return seen;
    }
};

TEST_P(CardFightTest, FightsWithoutFaultAndShowsItsEffect)
{
    const auto [card, level, super, drawn] = GetParam();
    PlainUnit& holder = place("P1", {-1, 0, 0}, drawn, kSturdy);
    PlainUnit& ally = place("P1", {-2, 1, 0});
    PlainUnit& first = place("P2", {1.5f, 0, 0}, Drawn::Sprite, kSturdy);
    place("P2", {1.5f, 1, 0}, Drawn::Sprite, kSturdy);
    ally.Hp = 300;
    first.Hp = 2000;
    SkillBase* skill = holder.AddPrefabsSkill(card.path, level, super);
    ASSERT_NE(skill, nullptr);
    useTestSummons(*skill);
    if (card.sign == Sign::CounterBlow)
        static_cast<Skill_FanJi*>(skill)->几率 = 100;
    const bool seen = fight(holder, *skill, card.sign, kFightSeconds);
    if (level >= 1) {
        EXPECT_TRUE(seen) << card.path << " level " << level;
    }
    clearSkillCopies();
    stepFor(kAfterClearSeconds);
    expectUnitsReleased(std::string(card.path));
}

INSTANTIATE_TEST_SUITE_P(Cards, CardFightTest,
                         ::testing::Combine(::testing::ValuesIn(kCards), ::testing::Range(-1, 4), ::testing::Bool(),
                                            ::testing::Values(Drawn::Sprite, Drawn::Skeleton)));

class RandomCardFightTest : public SkillFightFixture, public ::testing::WithParamInterface<int> {};

TEST_P(RandomCardFightTest, SeededFightsOfRandomCardsLeaveNobodyHeld)
{
    Random dice;
    dice.seed(static_cast<std::uint64_t>(GetParam()));
    for (const char* side : {"P1", "P2"}) {
        const int count = dice.range(1, 5);
        for (int i = 0; i < count; ++i) {
            const glm::vec3 at{dice.range(-6.0f, 6.0f), dice.range(-4.0f, 4.0f), 0};
            const Drawn drawn = dice.range(0, 2) == 0 ? Drawn::Sprite : Drawn::Skeleton;
            PlainUnit& unit = place(side, at, drawn, dice.range(0, 3) == 0 ? kRangedRecipe : kMeleeRecipe);
            const int cards = dice.range(1, 3);
            for (int c = 0; c < cards; ++c) {
                const Card& card = kCards[static_cast<std::size_t>(dice.range(0, static_cast<int>(kCards.size())))];
                if (SkillBase* skill = unit.AddPrefabsSkill(card.path, dice.range(1, 4), dice.range(0, 2) == 0))
                    useTestSummons(*skill);
            }
        }
    }
    const int frames = static_cast<int>(30 / GameTime::kStep);
    for (int frame = 0; frame < frames; ++frame) {
        world().step();
        for (HeroBase* unit : units()) {
            const glm::vec3 at = unit->position();
            ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) << "frame " << frame;
        }
    }
    clearSkillCopies();
    stepFor(kAfterClearSeconds);
    expectUnitsReleased("seed " + std::to_string(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomCardFightTest, ::testing::Range(1, 31));

} // namespace
} // namespace zorvak::testing
