// The cooldowns and reaches the level rows give, level by level, including the levels no card has: an innate
// level 0 and the -1 of a broken record, which keep the class's own values.

#include "game/units/skill/skill_base.h"
#include "skill_fight_fixture.h"

namespace zorvak::testing {
namespace {

// One skill at one level with the figures expected of it. They are read straight after the skill
// is added and before any world step, so both must be set by then.
struct RowCase {
    const char* path;
    int level;
    float cdMax;
    float rang;
};

// A level's figures cannot be worked out from its neighbours. For 雷击 the levels -1, 0, 2 and 3
// give cooldowns of 9, 6, 9 and 8, and reaches of 6, 6, 8 and 10.
const RowCase kRows[] = {
    {"Prefabs/Skill/Skill_火圈", 1, 12, 6},          {"Prefabs/Skill/Skill_火圈", 3, 8, 6},
    {"Prefabs/Skill/Skill_火圈", -1, 12, 6},         {"Prefabs/Skill/Skill_雷击", 0, 6, 6},
    {"Prefabs/Skill/Skill_雷击", 2, 9, 8},           {"Prefabs/Skill/Skill_雷击", 3, 8, 10},
    {"Prefabs/Skill/Skill_雷击", -1, 9, 6},          {"Prefabs/Skill/Skill_雷霆风暴", 3, 8, 10},
    {"Prefabs/Skill/Skill_DiLieBo", 2, 13, 6},       {"Prefabs/Skill/Skill_DiLieBo", 0, 8, 6},
    {"Prefabs/Skill/Skill_震退", 2, 10, 2},          {"Prefabs/Skill/Skill_DiLei", 3, 6, 6},
    {"Prefabs/Skill/Skill_DiLei", 0, 12, 6},         {"Prefabs/Skill/Skill_手抛地雷", 3, 10, 6},
    {"Prefabs/Skill/Skill_缠绕水洼", 2, 11, 8},      {"Prefabs/Skill/Skill_缠绕水洼", -1, 15, 8},
    {"Prefabs/Skill/Skill_野蛮冲撞", 3, 10, 999},    {"Prefabs/Skill/Skill_巨力冲刺", 3, 8, 5},
    {"Prefabs/Skill/Skill_巨力冲刺", -1, 14, 5},     {"Prefabs/Skill/Skill_足球踢", 2, 10, 2},
    {"Prefabs/Skill/Skill_RanShaoLuJing", 2, 12, 6}, {"Prefabs/Skill/Skill_背摔", 3, 10, 2},
    {"Prefabs/Skill/Skill_冰封立场", 2, 12, 3},      {"Prefabs/Skill/Skill_恶臭墓碑", 3, 18, 5},
    {"Prefabs/Skill/Skill_滚石", 3, 6, 10},          {"Prefabs/Skill/Skill_无影一击", 2, 9, 10},
};

class LevelRowsTest : public AreaFightFixture {};

TEST_F(LevelRowsTest, EachLevelGivesItsCooldownAndReachAndAStartWithinIt)
{
    // Holders pile up on one spot from row to row, which does not matter because the world is not
    // stepped. The table fixes no starting cooldown, so cdCur is only held between 0 and cdMax.
    for (const RowCase& row : kRows) {
        SCOPED_TRACE(::testing::Message() << row.path << " level " << row.level);
        PlainUnit& holder = unit("P1", {0, 0, 0});
        SkillBase* skill = holder.AddPrefabsSkill(row.path, row.level, false);
        ASSERT_NE(skill, nullptr);
        EXPECT_FLOAT_EQ(skill->cdMax, row.cdMax);
        EXPECT_FLOAT_EQ(skill->rang, row.rang);
        EXPECT_GE(skill->cdCur, 0);
        EXPECT_LE(skill->cdCur, skill->cdMax);
    }
}

TEST_F(LevelRowsTest, InnateStrikeIsReadyBetweenAQuarterAndTheWholeCooldown)
{
    // Each pass makes a new holder and skill, so fifty separate starts are checked. The lower
    // bound 2.25 is a quarter of 9, the level -1 cooldown in kRows, and the upper bound 6 is the
    // level 0 one.
    for (int i = 0; i < 50; ++i) {
        PlainUnit& holder = unit("P1", {0, 0, 0});
        SkillBase* strike = holder.AddPrefabsSkill("Prefabs/Skill/Skill_雷击", 0, false);
        EXPECT_GE(strike->cdCur, 2.25f);
        EXPECT_LE(strike->cdCur, 6);
    }
}

} // namespace
} // namespace zorvak::testing
