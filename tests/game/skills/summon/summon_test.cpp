/*
 * Casts the summoning cards and checks how many units join the caster's side, where they stand and
 * how strong they are. summoner() or the test itself replaces the summoned template with a test
 * one before useSkill(), and side() then finds the newcomers in the team map by object name. Tests
 * that check an opening cooldown attach the card without summoner(), which would wipe it. Most
 * fighters are held, so that what happens comes from the skill and its summons.
 */
#include "game/skills/frame/player_super_skills.h"
#include "game/skills/summon/skill_zhao_huan_dong_wu.h"
#include "game/skills/summon/skill_zhao_huan_hao_zhu.h"
#include "game/skills/summon/skill_zhao_huan_zong_xiong.h"
#include "game/skills/support/skill_fight_fixture.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

class SummonTest : public SupportFightFixture {
protected:
    // Hands back a card that is ready to use. Only 召唤动物1 is replaced here; a card that needs a
    // second template or a skill for its summon must be given it by the test before the cast.
    template <class Skill>
    Skill& summoner(HeroBase& holder, std::string_view path, int level)
    {
        auto& skill = give<Skill>(holder, path, level);
        skill.召唤动物1 = kTestAnimal;
        skill.cdCur = 0;
        return skill;
    }

    // Matches the exact object name. Any tag other than P1 reads the P2 map, and no match gives an
    // empty list, so callers check the size before indexing.
    std::vector<HeroBase*> side(std::string_view tag, std::string_view name)
    {
        std::vector<HeroBase*> found;
        const TeamMap& map = tag == "P1" ? registry.teamP1HeroMap : registry.teamP2HeroMap;
        map.forEach([&](GameObject& object, HeroBase& unit) {
            if (object.name() == name)
                found.push_back(&unit);
        });
        return found;
    }
};

TEST_F(SummonTest, ALevelThreeAnimalCastBringsTwoCrabsEitherSideOfTheCaster)
{
    PlainUnit& caster = place("P1", {0, 0, 0});
    PlainUnit& enemy = place("P2", {5, 0, 0});
    hold(caster);
    hold(enemy);
    auto& skill = summoner<Skill_ZhaoHuanDongWu>(caster, "Prefabs/Skill/Skill_召唤动物", 3);
    skill.召唤动物2 = kTestAnimal;
    ASSERT_TRUE(skill.useSkill(caster.obj, enemy.obj));
    const std::vector<HeroBase*> crabs = side("P1", "P1动物");
    ASSERT_EQ(crabs.size(), 2u);
    EXPECT_EQ(crabs[0]->HpMax, 900) << "the template's own";
    EXPECT_EQ(crabs[1]->Hp, 1800);
    // The target lies along x, so the pair is spread along y, two units to each side of the
    // caster.
    EXPECT_NEAR(crabs[0]->position().y, -2, 1e-5) << "across the line to the target";
    EXPECT_NEAR(crabs[1]->position().y, 2, 1e-5);
    EXPECT_EQ(crabs[0]->heroType, HeroType::召唤物);
    EXPECT_EQ(crabs[0]->object().tag(), "P1");
}

struct AnimalCase {
    int level;
    int hp;
};

class AnimalLevelTest : public SummonTest, public ::testing::WithParamInterface<AnimalCase> {};

TEST_P(AnimalLevelTest, OneAnimalWithTheLevelsHitPoints)
{
    // Sides and direction are swapped against the test above: a P2 caster with its target along y.
    PlainUnit& caster = place("P2", {0, 0, 0});
    PlainUnit& enemy = place("P1", {0, 5, 0});
    hold(caster);
    hold(enemy);
    auto& skill = summoner<Skill_ZhaoHuanDongWu>(caster, "Prefabs/Skill/Skill_召唤动物", GetParam().level);
    skill.召唤动物2 = kTestAnimal;
    ASSERT_TRUE(skill.useSkill(caster.obj, enemy.obj));
    const std::vector<HeroBase*> animals = side("P2", "P2动物");
    ASSERT_EQ(animals.size(), 1u);
    EXPECT_EQ(animals[0]->HpMax, GetParam().hp);
    // Caster and enemy are both held, so hit points the enemy loses must be the summon's doing.
    stepFor(6);
    EXPECT_LT(enemy.Hp, enemy.HpMax) << "the summon fights";
}

INSTANTIATE_TEST_SUITE_P(Levels, AnimalLevelTest, ::testing::Values(AnimalCase{1, 650}, AnimalCase{2, 1200}));

TEST_F(SummonTest, TheAnimalsOpeningCooldownFollowsTheSuperFormAndTheFirstEvolution)
{
    struct Case {
        const char* tag;
        bool superOwned;
        bool evolvedIndian;
        int level;
        bool super;
        float cdMax;
        float cdCurLow;
        float cdCurHigh;
    };
    // Starting values 15, 9, 4 drawn between half and one and a half times, never above cdMax.
    const Case cases[] = {
        {"P1", true, false, 1, true, 17, 13.5f * 0.5f, 17},     {"P2", true, false, 1, false, 20, 15 * 0.5f, 20},
        {"P1", false, false, 2, false, 18, 9 * 0.5f, 9 * 1.5f}, {"P1", true, true, 3, true, 13, 0, 0},
        {"P2", false, true, 3, false, 16, 0, 4 * 1.5f - 5},
    };
    // In the first row the super form starts from 13.5, so the draw runs from 6.75 to 20.25 and is
    // capped at its cdMax of 17. The last row draws 2 to 6 from a start of 4, and the evolution
    // takes 5 off, leaving at most 1. The second row shows that owning the super form does not
    // help P2.
    for (const Case& c : cases) {
        playerSuperSkills() = {};
        playerSuperSkills().has_Super_ZhaoHuanDongWu = c.superOwned;
        PlainUnit& caster = place(c.tag, {0, 0, 0});
        hold(caster);
        // Name and evolution must be in place before the card is attached, because the opening
        // cooldown is worked out from them.
        if (c.evolvedIndian) {
            caster.HeroName = "印第安";
            caster.HasEvolution1 = true;
        }
        auto& skill = give<Skill_ZhaoHuanDongWu>(caster, "Prefabs/Skill/Skill_召唤动物", c.level, true);
        EXPECT_EQ(skill.isSuperSkill, c.super) << c.tag << c.level;
        EXPECT_FLOAT_EQ(skill.cdMax, c.cdMax) << c.tag << c.level;
        caster.SkillColdDown();
        // The count just made may already have taken one frame off, hence the allowance of 1/60 s
        // below the lower bound.
        EXPECT_GE(skill.cdCur, c.cdCurLow - 1.0f / 60) << c.tag << c.level << " never below 0 once counted";
        EXPECT_LE(skill.cdCur, c.cdCurHigh) << c.tag << c.level;
    }
    // These flags are global and would otherwise carry over into later tests.
    playerSuperSkills() = {};
}

TEST_F(SummonTest, ThePorcupineGrowsWithTheCardAndComesAtOnce)
{
    PlainUnit& caster = place("P1", {0, 0, 0});
    PlainUnit& enemy = place("P2", {5, 0, 0});
    hold(caster);
    auto& skill = give<Skill_ZhaoHuanHaoZhu>(caster, "Prefabs/Skill/Skill_召唤豪猪", 3);
    // The opening cooldown has to be read here, before it is overwritten to allow the cast.
    EXPECT_FLOAT_EQ(skill.cdCur, 0.3f);
    EXPECT_FLOAT_EQ(skill.cdMax, 16);
    skill.召唤动物1 = kTestAnimal;
    skill.冲撞技能 = kTestSkill;
    skill.cdCur = 0;
    // No frame is stepped after this cast, so the values below are those the porcupine arrives
    // with, and the enemy needs no hold.
    ASSERT_TRUE(skill.useSkill(caster.obj, enemy.obj));
    const std::vector<HeroBase*> porcupines = side("P1", "P1动物");
    ASSERT_EQ(porcupines.size(), 1u);
    EXPECT_EQ(porcupines[0]->Hp, 1800);
    EXPECT_EQ(porcupines[0]->damage, 120);
    EXPECT_EQ(porcupines[0]->HeroLv, 3);
    EXPECT_EQ(porcupines[0]->skillList.size(), 1u);
}

TEST_F(SummonTest, ANewBearReplacesEveryBearOfItsSide)
{
    PlainUnit& first = place("P1", {0, 0, 0});
    PlainUnit& second = place("P1", {0, 3, 0});
    PlainUnit& enemy = place("P2", {5, 0, 0});
    // The bears arrive later and are not held, so the closing check covers them as ordinary units.
    for (HeroBase* unit : units())
        hold(*unit);
    auto& one = summoner<Skill_ZhaoHuanZongXiong>(first, "Prefabs/Skill/Skill_召唤棕熊", 3);
    auto& two = summoner<Skill_ZhaoHuanZongXiong>(second, "Prefabs/Skill/Skill_召唤棕熊", 1);
    one.震退技能 = kTestSkill;
    two.震退技能 = kTestSkill;
    ASSERT_TRUE(one.useSkill(first.obj, enemy.obj));
    ASSERT_EQ(side("P1", "P1棕熊").size(), 1u);
    EXPECT_EQ(side("P1", "P1棕熊")[0]->Hp, 5000);
    world().step();
    // The second cast comes from another caster of the same side, so a bear is replaced even when
    // it is not the caster's own.
    ASSERT_TRUE(two.useSkill(second.obj, enemy.obj));
    world().step();
    const std::vector<HeroBase*> bears = side("P1", "P1棕熊");
    ASSERT_EQ(bears.size(), 1u);
    // 900 tells the new bear from the level 3 one with 5000, so the survivor is known to be the
    // latest.
    EXPECT_EQ(bears[0]->HpMax, 900) << "the level-1 bear of a level-0 caster";
    stepFor(3);
    expectAllFree("bears");
}

} // namespace
} // namespace zorvak::testing
