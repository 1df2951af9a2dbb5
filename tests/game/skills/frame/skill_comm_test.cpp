/*
 * Sets the purchase flags that all callers of playerSuperSkills() share, then asks SkillComm
 * whether each named card counts as super.
 */
#include "game/skills/frame/player_super_skills.h"
#include "game/skills/frame/skill_comm.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

TEST(SkillCommTest, OnlyThreeCardsGoSuperAndOnlyWhenBought)
{
    const SkillCard blade{.CardName = "暗夜之刃"};
    const SkillCard taunt{.CardName = "嘲讽"};
    const SkillCard whirl{.CardName = "旋风斩"};
    playerSuperSkills() = {};
    EXPECT_FALSE(SkillComm::getSkillSuper(blade));
    playerSuperSkills().has_Super_AnYeZhiRen = true;
    // Bought as well, so the false expected for the whirl cannot come from an unset flag.
    playerSuperSkills().has_Super_XuanFengZhan = true;
    EXPECT_TRUE(SkillComm::getSkillSuper(blade));
    EXPECT_FALSE(SkillComm::getSkillSuper(taunt));
    EXPECT_FALSE(SkillComm::getSkillSuper(whirl)) << "its own class reads that flag, not the card";
    playerSuperSkills().has_Super_ChaoFeng = true;
    EXPECT_TRUE(SkillComm::getSkillSuper(taunt));
    // Shared state outlives the test, so bought flags would leak into later ones.
    playerSuperSkills() = {};
}

} // namespace
} // namespace zorvak::testing
