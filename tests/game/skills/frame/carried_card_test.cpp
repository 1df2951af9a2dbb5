// The passive cards are made by name and carried: the unit's skill loop never casts them (their fights are in
// every_card_test.cpp).

#include "game/skills/skill_fixture.h"
#include "game/units/skill/skill_base.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvak::testing {
namespace {

/// The passive cards that a unit carries without ever casting them.
const std::vector<std::string> kPassiveCards{"刚毅", "毛皮帽", "精钢头盔", "魔法盾",  "热烈",
                                             "嗜血", "吸血剑", "晕锤",     "白牛击退"};

class CarriedCardTest : public SkillFixture {};

TEST_F(CarriedCardTest, CardsMadeByNameAreNeverCast)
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

} // namespace
} // namespace zorvak::testing
