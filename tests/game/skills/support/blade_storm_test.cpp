// The blade storm's half-second cuts over the whole spin, for the card and for the fusion that spins the same storm.

#include "game/skills/fusion/skill_rh_xuan_fz_chuan_s.h"
#include "game/skills/support/skill_fight_fixture.h"
#include "game/skills/support/skill_xuan_feng_zhan.h"
#include "game/skills/support/so_xuan_feng_zhan.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

class BladeStormTest : public SupportFightFixture {};

constexpr int kToughHp = 100000;
constexpr int kFrameLimit = 60 * 10;
/// A spin this much short of its whole seconds ends inside the frame of its last cut.
constexpr float kEndsOnTheLastCut = 0.01f;

float& spinSeconds(SkillBase& skill)
{
    if (auto* fusion = dynamic_cast<Skill_RH_XuanFZ_ChuanS*>(&skill))
        return fusion->技能持续时间;
    return dynamic_cast<Skill_XuanFengZhan&>(skill).技能持续时间;
}

TEST_F(BladeStormTest, TheFrameThatEndsTheSpinStillCuts)
{
    struct Case {
        std::string_view path;
        int level;
        int cuts;
        int perCut;
    };
    const Case cases[] = {
        {"Prefabs/Skill/Skill_旋风斩", 1, 8, 45},
        {"Prefabs/Skill/Skill_旋风斩", 3, 12, 150},
        {"Prefabs/Skill/SkillRH_旋风斩传送", 1, 10, 90},
    };
    for (const Case& test : cases)
        for (float shortBy : {0.0f, kEndsOnTheLastCut}) {
            PlainUnit& holder = place("P1", {0, 0, 0}, Drawn::Skeleton);
            PlainUnit& enemy = place("P2", {1, 0, 0});
            hold(holder);
            hold(enemy);
            enemy.HpMax = enemy.Hp = kToughHp;
            SkillBase& skill = *holder.AddPrefabsSkill(test.path, test.level, false);
            spinSeconds(skill) -= shortBy;
            skill.cdCur = 0;
            ASSERT_TRUE(skill.useSkill(holder.obj, enemy.obj)) << test.path;
            for (int frame = 0; frame < kFrameLimit && !world().findAll<SO_XuanFengZhan>().empty(); ++frame)
                world().step();
            EXPECT_TRUE(world().findAll<SO_XuanFengZhan>().empty()) << test.path;
            EXPECT_EQ(kToughHp - enemy.Hp, test.cuts * test.perCut)
                << test.path << " level " << test.level << " spin short by " << shortBy;
            holder.object().destroy();
            enemy.object().destroy();
            world().step();
        }
}

} // namespace
} // namespace zorvak::testing
