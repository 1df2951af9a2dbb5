/*
 * Checks skills from card to hook: readiness and cooldowns, bonuses from talents and keywords,
 * coloured descriptions, and how a card turns into a skill held by a unit. Probe skills record the
 * hooks they receive, so a test can compare the exact order after a hit. Two registrations at
 * namespace scope supply the passive class and the template that the card tests ask for, so they
 * must exist before any test runs.
 */
#include "engine/scene/registry.h"
#include "game/units/skill/passive_skills.h"
#include "game/units/skill/skill_base.h"
#include "unit_fixture.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

/// A skill that casts through the shared readiness test, and notes every hook it gets.
class ProbeSkill : public SkillBase {
public:
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override { return TryUseSkill(caster, target); }
    void FanJi(const Ref<GameObject>&, const Ref<GameObject>&) override { hooks.push_back("FanJi"); }
    void PassiveInit() override { hooks.push_back("PassiveInit"); }
    void ATKAfter(const Ref<GameObject>&, HeroBase*) override { hooks.push_back("ATKAfter"); }
    std::vector<std::string> hooks;
};

/// A passive that raises its holder's hit points at start, as the hardy card does.
class TestHardy : public ProbeSkill {
public:
    // hasBeDamage marks the skill for hits its holder takes. A holder given this card reports
    // isHas被攻击特效, and FanJi then runs when it is attacked.
    TestHardy()
    {
        SkillName = "刚毅";
        skillActionType = SkillActionType::被动属性;
        hasBeDamage = true;
    }
    void PassiveInit() override
    {
        // The base call records the hook. Without it the bonus would still apply but the recorded
        // list would lack PassiveInit.
        ProbeSkill::PassiveInit();
        heroBase->HpMax += 150;
    }
};

// The key is a class name of the kind passiveClassOf returns, not the card's SkillName.
const PassiveSkillRegistration kHardy{"Skill_BD_GangYi", [] { return std::make_unique<TestHardy>(); }};

// The path must match the card's PrefabPath exactly. The root gets its ProbeSkill here, with
// hasATKAfter already set so that the holder can pick the flag up when the card is added.
const TemplateRegistration kProbeTemplate{"Prefabs/Skill/Skill_测试", [](GameObject& root) {
                                              auto& skill = root.add<ProbeSkill>();
                                              skill.SkillName = "测试";
                                              skill.hasATKAfter = true;
                                          }};

class SkillTest : public UnitFixture {};

// Each refusal breaks one condition while the others hold. The units stand 3 apart, so range 3
// fails and 3.5 passes, and a cooldown of 0.0001 is still too much. A successful cast sets cdCur
// to cdMax, here 8.
TEST_F(SkillTest, ReadinessNeedsExactlyZeroAndTheTargetStrictlyInRange)
{
    PlainUnit& caster = spawn("P1", {0, 0, 0});
    PlainUnit& target = spawn("P2", {3, 0, 0});
    auto& skill = static_cast<ProbeSkill&>(*caster.AddOwnedSkill(std::make_unique<ProbeSkill>(), 1));
    skill.rang = 3;
    skill.cdMax = 8;
    EXPECT_FALSE(skill.TryUseSkill(caster.obj, target.obj)) << "exactly at range";
    skill.rang = 3.5f;
    EXPECT_FALSE(skill.TryUseSkill(caster.obj, nullptr));
    skill.cdCur = 0.0001f;
    EXPECT_FALSE(skill.TryUseSkill(caster.obj, target.obj));
    skill.cdCur = 0;
    EXPECT_TRUE(skill.TryUseSkill(caster.obj, target.obj));
    EXPECT_FLOAT_EQ(skill.cdCur, 8);
    // The cast above left the cooldown at 8. It has to be cleared, or the next refusal would come
    // from the cooldown and not from the absent registry.
    skill.cdCur = 0;
    skill.teamManager = nullptr;
    EXPECT_FALSE(skill.TryUseSkill(caster.obj, target.obj)) << "no registry, no cast";
}

TEST_F(SkillTest, StartingCooldownScattersWithinHalfToItsMaximum)
{
    ProbeSkill skill;
    for (int i = 0; i < 200; ++i) {
        // Both values are set again on each pass because the call overwrites cdCur. From 10 with a
        // maximum of 12, the result must lie between 5, half the current value, and 12.
        skill.cdMax = 12;
        skill.cdCur = 10;
        skill.RondomCurCD();
        EXPECT_GE(skill.cdCur, 5);
        EXPECT_LE(skill.cdCur, 12);
    }
    // Zero is not scattered, so a skill that starts ready stays ready.
    skill.cdCur = 0;
    skill.RondomCurCD();
    EXPECT_EQ(skill.cdCur, 0.0f);
}

TEST_F(SkillTest, MagicTalentCutsTheCooldownEachTime)
{
    PlainUnit& caster = spawn("P1", {0, 0, 0});
    const HeroTalent magic = HeroTalent::Create(TalentName::魔法天赋, 0);
    caster.AddHeroTalent(&magic);
    ProbeSkill skill;
    skill.Init(caster.obj, &caster);
    skill.cdMax = 10;
    // The cut is a side effect of scattering and it compounds: 10 becomes 9, then 8.1. An extra
    // call therefore shortens cdMax for good.
    skill.RondomCurCD();
    EXPECT_FLOAT_EQ(skill.cdMax, 9);
    skill.RondomCurCD();
    EXPECT_FLOAT_EQ(skill.cdMax, 8.1f);
}

// The bonus depends on hero, evolution and keywords together. 羽毛印第安 gets 10 with 陷阱 but 0 when not
// evolved, while 白牛 with 陷阱 alone gets 0 and needs 冲撞 in its list as well.
TEST_F(SkillTest, KeywordBonusForTheTwoEvolvedHeroesOnly)
{
    struct Case {
        const char* hero;
        bool evolved;
        std::vector<std::string> keywords;
        int bonus;
    };
    const Case cases[] = {
        {"白牛", true, {"陷阱", "冲撞"}, 10},
        {"羽毛印第安", true, {"陷阱"}, 10},
        {"羽毛印第安", false, {"陷阱"}, 0},
        {"白牛", true, {"陷阱"}, 0},
    };
    for (const Case& c : cases) {
        PlainUnit& caster = spawn("P1", {0, 0, 0});
        caster.HeroName = c.hero;
        caster.HasEvolution2 = c.evolved;
        ProbeSkill skill;
        // Hero name, evolution and keywords are all in place before Init, since the bonus is read
        // straight after it.
        skill.kwList = c.keywords;
        skill.Init(caster.obj, &caster);
        EXPECT_EQ(skill.AddDamagePer, c.bonus) << c.hero;
    }
}

// The tag encloses the number together with its sign, decimals and the words that follow, and
// leaves leading text such as 造成 outside. Point and comma both work as the decimal mark. An effect
// name without a number, such as 最大血量, comes back unchanged.
TEST_F(SkillTest, DescriptionNumbersAreColouredWhole)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"5秒沉默", "<color=#84638A>5秒沉默</color>"},
        {"2.5秒眩晕", "<color=#958883>2.5秒眩晕</color>"},
        {"+12最大血量", "<color=#4A885E>+12最大血量</color>"},
        {"最大血量", "最大血量"},
        {"造成120魔法伤害", "造成<color=#628FAC>120魔法伤害</color>"},
        {"1,5秒缠绕", "<color=#958883>1,5秒缠绕</color>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SkillBase::InfoAutoColor(c.text), c.expected) << c.text;
    // SColor needs no number: it wraps the whole text when it knows a word in it, and returns the
    // text untouched otherwise.
    EXPECT_EQ(SkillBase::SColor("神圣"), "<color=#FFD700>神圣</color>");
    EXPECT_EQ(SkillBase::SColor("等级3 物理"), "<color=#FF8C00>等级3 物理</color>");
    EXPECT_EQ(SkillBase::SColor("无色"), "无色");
}

// The result depends on the name and, for names without a class of their own, on the type: 未知 as
// 被动属性 falls back to Skill_MoYao, while 热烈 as 被动释放 gives an empty name.
TEST_F(SkillTest, PassiveCardsBecomeTheirClassesByName)
{
    struct Case {
        const char* name;
        SkillActionType type;
        std::string_view className;
    };
    const Case cases[] = {
        {"晕锤", SkillActionType::被动属性, "Skill_BD_YunChui"},
        {"晕锤", SkillActionType::被动释放, "Skill_BD_YunChui"},
        {"白牛击退", SkillActionType::被动释放, "Skill_BD_YunChui2"},
        {"热烈", SkillActionType::被动释放, ""},
        {"魔法盾", SkillActionType::被动属性, "Skill_BD_MoFaDun"},
        {"未知", SkillActionType::被动属性, "Skill_MoYao"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(passiveClassOf(c.name, c.type), c.className) << c.name;
}

TEST_F(SkillTest, PassiveWithoutObjectGetsEveryHookAndItsBonus)
{
    PlainUnit& holder = spawn("P1", {0, 0, 0});
    PlainUnit& enemy = spawn("P2", {1, 0, 0});
    SkillCard card{.SkillName = "刚毅", .CardLv = 2, .skillActionType = SkillActionType::被动属性};
    auto* skill = static_cast<TestHardy*>(holder.AddPrefabsSkill(card));
    ASSERT_NE(skill, nullptr);
    EXPECT_FALSE(skill->hasObject());
    EXPECT_EQ(skill->skillLv, 2);
    EXPECT_EQ(skill->teamManager, &registry);
    EXPECT_TRUE(holder.isHas被攻击特效);
    // The bonus waits for the unit's start, so this step must come before both the check and the
    // hit: 1000 from the recipe plus 150 makes 1150, and PassiveInit is recorded ahead of FanJi.
    world().step();
    EXPECT_EQ(holder.HpMax, 1150) << "applied when the unit starts";
    holder.BeAttack(enemy.obj, 10);
    EXPECT_EQ(skill->hooks, (std::vector<std::string>{"PassiveInit", "FanJi"}));
}

// The empty class name leads to a null result, and no empty slot is left in the list.
TEST_F(SkillTest, ProcCardOfAnUnknownNameAddsNothing)
{
    PlainUnit& holder = spawn("P1", {0, 0, 0});
    SkillCard card{.SkillName = "热烈", .skillActionType = SkillActionType::被动释放};
    EXPECT_EQ(holder.AddPrefabsSkill(card), nullptr);
    EXPECT_TRUE(holder.skillList.empty());
}

TEST_F(SkillTest, ActiveCardMakesItsTemplateAndRunsAfterAttackHooks)
{
    PlainUnit& holder = spawn("P1", {0, 0, 0});
    PlainUnit& enemy = spawn("P2", {1, 0, 0});
    SkillCard card{.SkillName = "测试", .PrefabPath = "Prefabs/Skill/Skill_测试", .CardLv = 3};
    auto* skill = static_cast<ProbeSkill*>(holder.AddPrefabsSkill(card));
    ASSERT_NE(skill, nullptr);
    EXPECT_TRUE(skill->hasObject());
    EXPECT_EQ(skill->skillLv, 3);
    EXPECT_TRUE(holder.isHas攻击后特效);
    enemy.BeAttack(holder.obj, 10);
    // The last argument marks this hit as not a basic attack, so the list below still holds one
    // ATKAfter after two hits.
    enemy.BeAttack(holder.obj, 10, DemageType::魔法, DemageShow朝向::反向攻击者, false);
    EXPECT_EQ(skill->hooks, (std::vector<std::string>{"ATKAfter"})) << "only basic attacks";
    // The raw pointer must not be used after this. The holder keeps the slot, so the size stays 1
    // and code walking skillList has to test each entry before using it.
    skill->object().destroy();
    world().step();
    enemy.BeAttack(holder.obj, 10);
    EXPECT_EQ(holder.skillList.size(), 1u);
    EXPECT_FALSE(holder.skillList[0]) << "a destroyed skill reads as empty and is skipped";
}

TEST_F(SkillTest, SkinsOnlyOnSkeletons)
{
    GameObject& object = world().createObject("skeleton");
    auto& look = object.add<RecordingLook>(true);
    auto& unit = object.add<PlainUnit>();
    // The unit's own skin name must be set first, because AddSkin combines it with the added one
    // and RemoveSkin goes back to it alone.
    unit.curHeroSkinNames = "本体";
    ProbeSkill skill;
    skill.Init(unit.obj, &unit);
    skill.AddSkin("护盾");
    EXPECT_EQ(look.skin, (std::set<std::string>{"护盾", "本体"}));
    EXPECT_EQ(look.played.back(), "FX/fx_shell loop");
    skill.RemoveSkin("护盾");
    EXPECT_EQ(look.skin, (std::set<std::string>{"本体"}));
    PlainUnit& sprite = spawn("P1", {0, 0, 0});
    // This overload dresses the given unit instead of the skill's holder. A sprite has no skeleton
    // skins, so neither a skin nor the effect animation may reach its look.
    skill.AddSkin("护盾", sprite);
    EXPECT_TRUE(lookOf(sprite).played.empty());
    EXPECT_TRUE(lookOf(sprite).skin.empty());
}

} // namespace
} // namespace zorvak::testing
