// Every card of the teleport, counter and support families in real fights: each level from -1 to 3, plain and
// super, on sprite and skeleton holders (the seeded fights of random cards are frame/random_fights_test.cpp). None may
// fault, move a unit to NaN, or leave a living unit unfindable, channelling, invincible or stun-immune once the skills
// are gone.

#include "game/skills/counter/skill_fan_ji.h"
#include "game/skills/fusion/counter_fusions.h"
#include "game/skills/support/skill_fight_fixture.h"
#include "game/skills/support/skill_mo_yao.h"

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
    Card{"Prefabs/Skill/SkillRH_ChuanS_BianF"},
    Card{"Prefabs/Skill/SkillRH_ChuanS_ReX"},
    Card{"Prefabs/Skill/SkillRH_ChaoF_FanJ"},
    Card{"Prefabs/Skill/Skill_RH_XiXue_FanJi", Sign::CounterBlow},
    Card{"Prefabs/Skill/SkillRH_闪烁嘲讽"},
    Card{"Prefabs/Skill/Skill_自愈盾", Sign::Drink},
    Card{"Prefabs/Skill/Skill_召唤厚血豪猪"},
    Card{"Prefabs/Skill/SkillRH_旋风斩传送"},
    Card{"Prefabs/Skill/Skill_RH野蛮冲撞_热烈"},
    Card{"Prefabs/Skill/SkillRH_XianJ_ChuanCX"},
    Card{"Prefabs/Skill/Skill_RH_XiXue_BianF"},
    Card{"Prefabs/Skill/Skill_RH_TanTL_DuB"},
    Card{"Prefabs/Skill/Skill_RH_雷云"},
    Card{"Prefabs/Skill/SkillRH_HuoQ_RanSLJ"},
    Card{"Prefabs/Skill/Skill_RH_雷击治疗"},
    Card{"Prefabs/Skill/Skill_战神盾牌"},
};

// Longer than the latest first cast: 15 s × 1.5 for the level-1 animals.
constexpr float kFightSeconds = 25;
/// A holder that outlives the slowest first cast while two enemies beat on it.
constexpr UnitRecipe kSturdy{
    .name = "测试坚兵", .career = "战士", .maxHp = 5000, .damage = 130, .attackCD = 1, .attackType = 1};
/// Enemies that last the whole fight and wear the holder down slowly.
constexpr UnitRecipe kBulwark{
    .name = "测试壁垒", .career = "战士", .maxHp = 30000, .damage = 60, .attackCD = 1, .attackType = 1};
/// Long enough for the longest stealth and boost to run out after the skills are cleared.
constexpr float kAfterClearSeconds = 9;

/// The least a counter blow of the skill deals; the holder of a counter stands still, and its ally hits for less.
int counterDamage(const SkillBase& skill, const HeroBase& holder)
{
    if (const auto* counter = dynamic_cast<const Skill_FanJi*>(&skill))
        return counter->伤害;
    return holder.damage;
}

class CardFightTest : public SupportFightFixture,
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
            const int usesLeft = skill.showCount;
            world().step();
            for (std::size_t i = 0; i < units().size(); ++i) {
                HeroBase& unit = *units()[i];
                const glm::vec3 at = unit.position();
                EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
                const int drop = hp[i] - unit.Hp;
                if (sign == Sign::CounterBlow && unit.object().tag() == "P2" && drop > 0)
                    seen = seen || drop >= counterDamage(skill, holder);
                hp[i] = unit.Hp;
            }
            if (sign == Sign::Cast && skill.cdCur > cooldown + 0.5f)
                seen = true;
            if (sign == Sign::Drink && skill.showCount < usesLeft)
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
    PlainUnit& first = place("P2", {1.5f, 0, 0}, Drawn::Sprite, kBulwark);
    place("P2", {1.5f, 1, 0}, Drawn::Sprite, kBulwark);
    ally.Hp = 300;
    // Just above the potion's threshold, so that it drinks early in the fight.
    holder.Hp = 3100;
    first.Hp = 20000;
    SkillBase* skill = holder.AddPrefabsSkill(card.path, level, super);
    ASSERT_NE(skill, nullptr);
    useTestSummons(*skill);
    if (card.sign == Sign::CounterBlow)
        hold(holder);
    if (auto* counter = dynamic_cast<Skill_FanJi*>(skill))
        counter->几率 = 100;
    if (auto* stealing = dynamic_cast<Skill_RH_XiXue_FanJi*>(skill))
        stealing->反击几率 = 100;
    const bool seen = fight(holder, *skill, card.sign, kFightSeconds);
    if (level >= 1) {
        EXPECT_TRUE(seen) << card.path << " level " << level;
    }
    clearSkillCopies();
    stepFor(kAfterClearSeconds);
    expectAllFree(std::string(card.path));
}

INSTANTIATE_TEST_SUITE_P(Cards, CardFightTest,
                         ::testing::Combine(::testing::ValuesIn(kCards), ::testing::Range(-1, 4), ::testing::Bool(),
                                            ::testing::Values(Drawn::Sprite, Drawn::Skeleton)));

} // namespace
} // namespace zorvak::testing
