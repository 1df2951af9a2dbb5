#include "engine/scene/world.h"
#include "game/skills/skill_fixture.h"
#include "game/units/skill/skill_base.h"
#include "game/units/team/map_team_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace zorvak::testing {
namespace {

/// The names of the catalogue's cards of one kind, active (cast) or passive (carried); call it once the fixture has
/// filled the catalogue's texts.
std::vector<std::string> catalogueCards(bool active)
{
    std::vector<std::string> names;
    for (const auto& card : cardModels().records())
        if ((card->skillActionType == SkillActionType::主动) == active)
            names.push_back(card->CardName);
    return names;
}

/// The active cards that strike an enemy within a fight's first seconds, and the passive cards that a unit carries
/// without ever casting them.
const std::vector<std::string> kStrikingCards{"火焰冲击", "暗夜之刃", "狙击箭", "钩子",     "抽卡",    "串串香",
                                              "吹风",     "毒爆喷射", "弹弹乐", "斯文锤子", "蝙蝠狂潮"};
const std::vector<std::string> kPassiveCards{"刚毅", "毛皮帽", "精钢头盔", "魔法盾",  "热烈",
                                             "嗜血", "吸血剑", "晕锤",     "白牛击退"};

/// A caster that lives through the fight and whose own shots do nothing on a field without a show, and a target
/// that hits nothing: all the damage the target takes comes from the card.
constexpr UnitRecipe kCaster{
    .name = "测试法师", .career = "法师", .maxHp = 100000, .damage = 10, .attackCD = 1, .attackType = 2};
constexpr UnitRecipe kDummy{
    .name = "测试木桩", .career = "战士", .maxHp = 100000, .damage = 0, .attackCD = 1, .attackType = 1};

class CardFightTest : public SkillFixture {
protected:
    /// Closes the fight and lets whatever is still flying, lifting or holding run its course.
    void settle()
    {
        registry.isCanFight = false;
        stepFor(10);
    }
};

TEST_F(CardFightTest, EveryCardAtEveryLevelFightsOnBothKindsOfHolder)
{
    const std::vector<std::string> active = catalogueCards(true);
    EXPECT_THAT(active, ::testing::IsSupersetOf(kStrikingCards));
    for (const std::string& name : active)
        for (int level = -1; level <= 3; ++level)
            for (bool super : {false, true})
                for (Drawn drawn : {Drawn::Sprite, Drawn::Skeleton}) {
                    SCOPED_TRACE(::testing::Message() << name << " level " << level << " super " << super);
                    PlainUnit& caster = holder("P1", {-3, 0, 0}, drawn, kCaster);
                    ASSERT_NE(attachCard(caster, name, level, super), nullptr);
                    PlainUnit& dummy = spawn("P2", {1, 0, 0}, kDummy);
                    PlainUnit& other = spawn("P2", {1, 1.5f, 0}, kDummy);
                    stepFor(25);
                    if (level >= 1 && std::ranges::find(kStrikingCards, name) != kStrikingCards.end()) {
                        EXPECT_GT(dummy.TotalBeDamage + other.TotalBeDamage, 0) << "the card had its effect";
                    }
                    settle();
                    expectAllFree();
                    clearSkillCopies();
                    expectAllFree();
                    resetField();
                }
}

TEST_F(CardFightTest, CardsMadeByNameAreNeverCast)
{
    for (const std::string& name : kPassiveCards) {
        PlainUnit& unit = holder("P1", {0, 0, 0}, Drawn::Sprite);
        SkillBase* skill = attachCard(unit, name, 1);
        ASSERT_NE(skill, nullptr) << name;
        EXPECT_FALSE(skill->hasObject()) << name;
        EXPECT_EQ(skill->skillActionType, SkillActionType::被动属性) << name << ": the unit's loop skips it";
        EXPECT_NE(findCardModel(name)->skillActionType, SkillActionType::主动) << name;
    }
}

TEST_F(CardFightTest, PassiveCardsFightAtEveryLevel)
{
    const std::vector<std::string> passive = catalogueCards(false);
    EXPECT_THAT(passive, ::testing::IsSupersetOf(kPassiveCards));
    for (const std::string& name : passive)
        for (int level = -1; level <= 3; ++level)
            for (Drawn drawn : {Drawn::Sprite, Drawn::Skeleton}) {
                SCOPED_TRACE(::testing::Message() << name << " level " << level);
                PlainUnit& unit = holder("P1", {-2, 0, 0}, drawn);
                ASSERT_NE(attachCard(unit, name, level), nullptr);
                holder("P2", {2, 0, 0}, drawn);
                stepFor(15);
                expectAllFree();
                resetField();
            }
}

} // namespace
} // namespace zorvak::testing
