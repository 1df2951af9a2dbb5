/*
 * Checks the rules of single unit classes: values by level, heals and revivals, when and from
 * where they shoot, what creation sets, and how they use the links to the rest of the game. The
 * helper field builds a complete unit of a named class, registered and levelled, while tests about
 * creation build the object by hand because the order of tag, class and value is what they
 * examine. Most tests close the fight or call one step directly, so that a single rule shows.
 * Where a rule depends on other units, the round ends by destroying them and stepping the world
 * once. The links are global and are emptied after each test.
 */
#include "engine/scene/registry.h"
#include "game/core/state/game_man.h"
#include "game/units/projectile/base_bullet.h"
#include "game/units/roster/roster_links.h"
#include "game/units/roster/unit_roster.h"
#include "game/units/skill/skill_base.h"
#include "game/units/unit_fixture.h"
#include "platform/machine.h"
#include "platform/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace zorvak::testing {
namespace {

constexpr std::string_view kShotTemplate = "Tests/RosterShot";
// Stands for the bullet of units built by field, which assigns this path to them.
const TemplateRegistration kShot{std::string(kShotTemplate), [](GameObject&) {}};

constexpr std::string_view kLightning = "Prefabs/Skill/Skill_雷击";
/// A skill that only carries its name; it never fires.
class NamedSkill : public SkillBase {
public:
    bool useSkill(Ref<GameObject>, Ref<GameObject>) override { return false; }
};

/// Registers, once, a skill template whose skill goes by the name given.
void registerNamedSkill(std::string_view path, std::string_view name)
{
    // The first registration of a path stays, and a later call with another name changes nothing.
    // The name is captured as a view, so its text must last as long as the template; the callers
    // pass literals.
    if (!findTemplate(path))
        TemplateRegistration{std::string(path),
                             [name](GameObject& root) { root.add<NamedSkill>().SkillName = std::string(name); }};
}

constexpr UnitRecipe kDummy{.name = "木桩", .maxHp = 100000, .damage = 0, .attackCD = 1000, .attackType = 1};

class RosterTest : public UnitFixture {
protected:
    void SetUp() override
    {
        UnitFixture::SetUp();
        // The test wolf's own lightning is not part of these tests.
        static std::optional<TemplateRegistration> lightning;
        // The registration is kept in a static, so it outlasts this test, and a template already
        // known under the path is left alone.
        if (!findTemplate(kLightning))
            lightning.emplace(std::string(kLightning), [](GameObject&) {});
    }

    void TearDown() override
    {
        // The tests put functions here that refer to their own locals, so the links must be
        // emptied before another test can call them.
        rosterLinks() = {};
        UnitFixture::TearDown();
    }

    RosterUnit& field(std::string_view className, const std::string& tag, glm::vec3 at, int level = 1)
    {
        // The look and the collider go on before the class, and the tag before SwitchTeam, which
        // files the unit by it. The level comes last, once the unit has its side. The class is
        // added before the tag, so its creation step runs on an untagged object. Tests of what
        // creation does for a side cannot use this helper.
        GameObject& object = world().createObject(std::string(className));
        object.transform().setPosition(at);
        object.add<RecordingLook>();
        object.add<BoxCollider>();
        RosterUnit& unit = addUnitClass(object, className);
        unit.bullet = kShotTemplate;
        object.setTag(tag);
        unit.teamManager = &registry;
        registry.SwitchTeam(object);
        unit.InitHpBar(object);
        unit.InitHeroLv(level);
        return unit;
    }
};

TEST_F(RosterTest, LevelRulesAddUpByThreshold)
{
    struct Case {
        std::string_view className;
        int level;
        float phys;
        float range;
        float attackCD;
        bool allowRetreat;
        int hpMax;
    };
    // The rows sit on both sides of the thresholds. At level 6 Hero_001 gains 20 resistance and
    // the permission to retreat. The higher growth at level 11 counts for the levels already
    // gained too: 800 + 10 * 80 = 1600, not 50 for the early ones. Hero_003 at level 12 has eleven
    // steps, three full groups of three, so its cooldown falls by 0.3.
    const Case cases[] = {
        {"Hero_001", 5, 25, 1.1f, 1.8f, false, 800 + 4 * 50},
        {"Hero_001", 6, 45, 1.1f, 1.8f, true, 800 + 5 * 50},
        {"Hero_001", 11, 45, 1.1f, 1.8f, true, 800 + 10 * 80},
        // From level 12 the named cooldown wins where it is shorter than the growth gives.
        {"Hero_001", 12, 45, 1.1f, 1.6f, true, 800 + 11 * 80},
        {"Hero_003", 12, 0, 5, 1.7f - 3 * 0.1f, false, 460 + 11 * 60},
        {"Hero_014", 11, 15, 1.5f, 1.3f, false, 560 + 10 * 70},
        {"Hero_014", 12, 15, 1.5f, 1.1f, false, 560 + 11 * 70},
        {"Hero_009", 5, 15, 6, 1.6f, false, 560 + 4 * 42},
        {"Hero_009", 12, 15, 7, 1.4f, false, 560 + 11 * 60},
        {"Hero_009", 13, 15, 9, 1.4f, false, 560 + 12 * 60},
        {"Hero_008", 6, 20, 3.3f, 1.7f - 0.1f, true, 580 + 5 * 45},
    };
    for (const Case& entry : cases) {
        // The units of earlier rows stay in the world, which does no harm as no frame is stepped
        // here.
        const RosterUnit& unit = field(entry.className, "P2", {0, 0, 0}, entry.level);
        SCOPED_TRACE(std::string(entry.className) + " level " + std::to_string(entry.level));
        EXPECT_FLOAT_EQ(unit.srcPhyResist, entry.phys);
        EXPECT_FLOAT_EQ(unit.atk_rang, entry.range);
        EXPECT_NEAR(unit.attackCD, entry.attackCD, 1e-5f);
        EXPECT_EQ(unit.allow逃跑, entry.allowRetreat);
        EXPECT_EQ(unit.HpMax, entry.hpMax);
    }
}

TEST_F(RosterTest, Hero006RecordsItsFearlessTalentFromLevelSix)
{
    // Level 5 is the last one without the talent, level 6 the first one with it.
    EXPECT_TRUE(field("Hero_006", "P2", {0, 0, 0}, 5).hero天赋s.empty());
    const auto& talents = field("Hero_006", "P2", {0, 0, 0}, 6).hero天赋s;
    EXPECT_NE(std::find(talents.begin(), talents.end(), "无畏金身"), talents.end());
}

TEST_F(RosterTest, KillHealsNeedTheEvolutionAndForSomeALevel)
{
    struct Case {
        std::string_view className;
        int level;
        bool evolved;
        int healed;
    };
    // Hero_002 needs both the evolution and level 7, as the first and third rows show by failing
    // one of them. The last class heals from level 1 once evolved.
    const Case cases[] = {
        {"Hero_002", 6, true, 0},
        {"Hero_002", 7, true, 100},
        {"Hero_002", 12, false, 0},
        {"Hero_MengMianCiKe", 1, true, 100},
    };
    for (const Case& entry : cases) {
        RosterUnit& unit = field(entry.className, "P1", {0, 0, 0}, entry.level);
        unit.HasEvolution1 = entry.evolved;
        // A tenth of the maximum leaves room, so a heal is not swallowed by the cap.
        unit.Hp = unit.HpMax / 10;
        const int before = unit.Hp;
        unit.KillAfter();
        SCOPED_TRACE(std::string(entry.className) + " level " + std::to_string(entry.level));
        // Asks whether a heal came at all: a gain of whatever size maps to 100, no gain to 0.
        EXPECT_EQ(unit.Hp - before > 0 ? 100 : 0, entry.healed);
        EXPECT_LE(unit.Hp, unit.HpMax);
    }
    RosterUnit& full = field("Hero_002", "P1", {0, 0, 0}, 7);
    full.HasEvolution1 = true;
    full.KillAfter();
    EXPECT_EQ(full.Hp, full.HpMax) << "capped at the maximum";
}

TEST_F(RosterTest, TheLastStandLeavesAFifthRoundedDownByHundreds)
{
    // The maximum is cut to full hundreds, and each of these gives 20: 250 counts as two and
    // leaves 40, 1999 counts as nineteen and leaves 380.
    for (const auto& [hpMax, left] : {std::pair{200, 40}, std::pair{250, 40}, std::pair{1999, 380}}) {
        RosterUnit& unit = field("Hero_HuangMao", "P1", {0, 0, 0});
        unit.HasEvolution1 = true;
        unit.HpMax = hpMax;
        unit.Hp = 1;
        // Called directly, as the step before a death, so no blow or attacker is needed.
        unit.BeforDeal();
        EXPECT_EQ(unit.Hp, left) << hpMax;
    }
}

TEST_F(RosterTest, SkeletonSoldiersRiseOnAboutOneFatalHitInSevenAndTwiceAsOftenEvolved)
{
    // One in seven gives about 143 rises in 1000 hits and twice that about 286. The bounds leave
    // room for chance.
    for (const auto& [evolved, lowest, highest] : {std::tuple{false, 110, 190}, std::tuple{true, 250, 350}}) {
        RosterUnit& unit = field("Group_KuLuoWang", "P1", {0, 0, 0});
        unit.HasEvolution1 = evolved;
        for (int hit = 0; hit < 1000; ++hit) {
            // Emptied again for each hit, because a rise fills the hit points and the next trial
            // has to start from a fatal state.
            unit.Hp = 0;
            unit.BeforDeal();
        }
        EXPECT_GE(unit.cur复活次数, lowest);
        EXPECT_LE(unit.cur复活次数, highest);
        EXPECT_TRUE(unit.Hp == 0 || unit.Hp == unit.HpMax) << "a risen soldier has full hit points";
    }
}

TEST_F(RosterTest, SplitArrowsHitTheTargetAndAtMostTwoOthersForSevenTenths)
{
    RosterUnit& archer = field("Hero_MeiDuSha", "P1", {0, 0, 0});
    std::vector<PlainUnit*> others;
    PlainUnit& target = spawn("P2", {2, 0, 0}, kDummy);
    // Four candidates for two arrows, so the limit shows. Which two are chosen is left open.
    for (float y : {-2.0f, -1.0f, 1.0f, 2.0f})
        others.push_back(&spawn("P2", {2, y, 0}, kDummy));
    // Closed so that the arrows of the one AfterAttack call below are the sole source of damage.
    registry.isCanFight = false;
    archer.targetObj = target.object();
    archer.AfterAttack();
    stepFor(2);
    // 40 * 0.7 gives 28 for one arrow, on the target as well as on the others.
    const int arrow = static_cast<int>(40 * 0.7f);
    EXPECT_EQ(target.TotalBeRealDamage, arrow);
    int hitOthers = 0;
    for (PlainUnit* other : others)
        hitOthers += other->TotalBeRealDamage == arrow ? 1 : 0;
    EXPECT_EQ(hitOthers, 2);
}

TEST_F(RosterTest, TheShotStepFollowsTheClass)
{
    struct Case {
        std::string_view className;
        bool shoots;
    };
    // A melee pattern hero never shoots; melee squads with a bullet shoot after every strike; a melee test wolf
    // fires its delayed shot too.
    const Case cases[] = {{"Hero_001", false}, {"Group_BaiHu", true}, {"Hero_TestWolf", true},
                          {"Hero_006", false}, {"Mons_002", true},    {"Mons_001", false}};
    registry.isCanFight = false;
    for (const Case& entry : cases) {
        // A new target for each class, so damage dealt in an earlier round cannot be mistaken for
        // this one's.
        PlainUnit& target = spawn("P2", {1, 0, 0}, kDummy);
        RosterUnit& unit = field(entry.className, "P1", {0, 0, 0});
        unit.targetObj = target.object();
        unit.AfterAttack();
        // Long enough for a delayed shot to leave and to cover the one unit to the target.
        stepFor(1);
        EXPECT_EQ(target.TotalBeRealDamage > 0, entry.shoots) << entry.className;
    }
}

TEST_F(RosterTest, AShotThatNothingAsksForLeavesFromWhereTheClassSays)
{
    struct Case {
        std::string_view className;
        bool fires;
        float lift;
    };
    // Classes whose attacks call `Shoot` and classes whose `Shoot` nothing calls; the pattern's has no effect.
    const Case cases[] = {
        {"Hero_DaFaShi", true, 0.4f}, {"Group_BaiHu", true, 0.4f}, {"Hero_JiDi", true, 0},
        {"Hero_YueWei", true, 0},     {"Hero_HaoZhu", true, 0},    {"Hero_Tower", true, 0},
        {"Hero_001", false, 0},       {"Mons_LaoLu", false, 0},    {"Group_BaiShiXiang", false, 0},
    };
    registry.isCanFight = false;
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.className);
        PlainUnit& target = spawn("P2", {3, 0, 0}, kDummy);
        // Placed at y = 1, so that the lift is measured from the unit and not from the origin: 0.4
        // must give 1.4.
        RosterUnit& unit = field(entry.className, "P1", {0, 1, 0});
        unit.targetObj = target.object();
        unit.Shoot();
        // Read before a frame is stepped, while the shot is still where it started.
        const std::vector<BaseBullet*> shots = world().findAll<BaseBullet>();
        ASSERT_EQ(shots.size(), entry.fires ? 1u : 0u);
        if (entry.fires) {
            EXPECT_FLOAT_EQ(shots[0]->object().transform().position().y, 1 + entry.lift);
            EXPECT_FALSE(shots[0]->is暴击);
            shots[0]->object().destroy();
        }
        target.object().destroy();
        unit.object().destroy();
        // Destroyed objects go at the end of a frame. Without this step the shot could still be
        // found in the next round and spoil its count.
        world().step();
    }
}

TEST_F(RosterTest, TheBuildingAndTheOnlookerSeekNoTargetWhenAskedToDecide)
{
    for (const auto& [className, seeks] :
         {std::pair{"Hero_JiDi", false}, std::pair{"Hero_GuanZhong", false}, std::pair{"Hero_001", true}}) {
        // One unit away, so a class that searches at all will find it.
        PlainUnit& enemy = spawn("P2", {1, 0, 0}, kDummy);
        RosterUnit& unit = field(className, "P1", {0, 0, 0});
        // Asks for the decision directly instead of waiting for the unit's own loop.
        unit.AI();
        EXPECT_EQ(unit.targetObj.get() != nullptr, seeks) << className;
        enemy.object().destroy();
        unit.object().destroy();
        world().step();
    }
}

TEST_F(RosterTest, SoldiersThatForbidRetreatOverruleTheirTemplateAndTheOthersKeepIt)
{
    struct Case {
        std::string_view className;
        bool allowRetreat;
    };
    const Case cases[] = {{"Hero_ShiBing", false},  {"Group_YuMao", false},      {"Group_BaiHu", false},
                          {"Group_DaFaShi", false}, {"Group_BaiShiXiang", true}, {"Group_HongEMo", true}};
    for (const Case& entry : cases) {
        // A template's value is set before the class's creation step runs.
        GameObject& object = world().createObject(std::string(entry.className));
        // On an inactive object the creation step waits until setActive(true). With the object
        // active, creation would run inside addUnitClass, and the value set afterwards would cover
        // up what the class decided.
        object.setActive(false);
        object.add<RecordingLook>();
        RosterUnit& unit = addUnitClass(object, entry.className);
        // Plays the part of the template's value: a class that forbids retreat turns it to false,
        // the two others leave it.
        unit.allow逃跑 = true;
        object.setActive(true);
        EXPECT_EQ(unit.allow逃跑, entry.allowRetreat) << entry.className;
        object.destroy();
        world().step();
    }
}

TEST_F(RosterTest, AtCreationANamedResistanceReplacesThePlayersBonusAndAnUnnamedOneKeepsIt)
{
    struct Case {
        std::string_view className;
        float phys;
        float mag;
    };
    // Gear gives 5 and 7, the collection 3 and 4: 8 physical and 11 magic resistance at creation, for the
    // classes that take the bonus then.
    const Case cases[] = {
        {"Hero_LvZhua", 8, 11},  {"HeroS_YueQi", 8, 11},           {"Mons_KeXi_QinQinXia", 8, 11},
        {"Hero_HeiZhu", 15, 11}, {"Hero_ZongMaoNvJianKe", 15, 11}, {"Hero_001", 25, 0},
    };
    // Both tables are filled before a class is added, because the bonus is taken during creation.
    fightContext().gloGearBuff = {.团队物理抵抗 = 5, .团队魔法抵抗 = 7};
    fightContext().heroGloAdd.全局物理抵抗 = 3;
    fightContext().heroGloAdd.全局魔法抵抗 = 4;
    for (const Case& entry : cases) {
        GameObject& object = world().createObject(std::string(entry.className));
        object.add<RecordingLook>();
        // Tagged before the class is added, the reverse of field, since the bonus belongs to the
        // player's side and is given at creation.
        object.setTag("P1");
        const RosterUnit& unit = addUnitClass(object, entry.className);
        SCOPED_TRACE(entry.className);
        EXPECT_FLOAT_EQ(unit.srcPhyResist, entry.phys);
        EXPECT_FLOAT_EQ(unit.srcMagResist, entry.mag);
        object.destroy();
        world().step();
    }
}

TEST_F(RosterTest, TheMonsterWithoutARegistryWaitsAndWithOneActsBeforeTheFightOpens)
{
    GameObject& object = world().createObject("Hero_MonsterA");
    object.add<RecordingLook>();
    // Left without a team manager on purpose. An enemy is nearby, and the unit must still stay
    // idle.
    RosterUnit& loose = addUnitClass(object, "Hero_MonsterA");
    spawn("P2", {6, 0, 0}, kDummy);
    stepFor(0.5f);
    EXPECT_EQ(loose.targetObj.get(), nullptr);

    // Closed, so a target found after this shows that the class does not wait for the opening.
    registry.isCanFight = false;
    RosterUnit& registered = field("Hero_MonsterA", "P1", {-6, 0, 0});
    stepFor(0.5f);
    EXPECT_NE(registered.targetObj.get(), nullptr);
}

TEST_F(RosterTest, TheFairyFacesLeftUnlessItsTargetLiesToTheRight)
{
    // The first target stands straight above, at the same x, and counts as left. The second lies
    // to the right and turns the flip off.
    for (const auto& [at, flipped] : {std::pair{glm::vec3(0, 3, 0), true}, std::pair{glm::vec3(3, 1, 0), false}}) {
        RosterUnit& fairy = field("Hero_XiaoXianNv", "P1", {0, 0, 0});
        PlainUnit& target = spawn("P2", at, kDummy);
        // The facing is updated while frames run, so a few have to pass before it is read.
        stepFor(0.1f);
        EXPECT_EQ(lookOf(fairy).flipped, flipped);
        target.object().destroy();
        fairy.object().destroy();
        world().step();
    }
}

TEST_F(RosterTest, OnlyAUnitThatBuiltItsBarAtCreationShowsItsStuns)
{
    struct Case {
        std::string_view className;
        bool barBuilt;
    };
    for (const Case& c : {Case{"Hero_XiaoXianNv", false}, Case{"Hero_BaiShiXiang", false}, Case{"Group_HongEMo", false},
                          Case{"Hero_MonsterA", true}}) {
        // Built by hand, because field calls InitHpBar and would give a bar to classes that do not
        // build one themselves.
        GameObject& object = world().createObject(std::string(c.className));
        object.add<RecordingLook>();
        RosterUnit& unit = addUnitClass(object, c.className);
        unit.AddBuff(BuffBase::Create_Stun(nullptr, 1));
        // Lets the stun take effect without a world step.
        unit.UpdateBuff();
        EXPECT_EQ(lookOf(unit).stunBarShown, c.barBuilt) << c.className;
        object.destroy();
        world().step();
    }
}

TEST_F(RosterTest, TheMaskStealsACardsSkillAndTheFireballForASkillThatNoCardCarries)
{
    struct Case {
        std::string_view templatePath;
        std::string_view skillName;
        std::string_view stolen;
    };
    const Case cases[] = {
        {"Prefabs/Skill/Skill_火焰冲击", "火焰冲击", "火焰冲击"},
        // The sprint of the white-haired archer and the back throw have no card: a missing card gives the fireball.
        {"Prefabs/Skill/Skill_JiPao", "疾跑", "火焰冲击"},
        {"Prefabs/Skill/Skill_背摔", "背摔", "火焰冲击"},
    };
    // Registered in a loop of their own, so that the templates are known before the first theft.
    // The later rows need the fireball as well as their own skill.
    for (const Case& c : cases)
        registerNamedSkill(c.templatePath, c.skillName);
    for (const Case& c : cases) {
        // The holder and its skill are there before the mask enters, so it finds something to
        // steal in the frame below.
        PlainUnit& holder = spawn("P2", {4, 0, 0}, kDummy);
        holder.AddPrefabsSkill(c.templatePath, 1, false);
        RosterUnit& mask = field("Hero_GuiMianJu", "P1", {-4, 0, 0});
        world().step();
        // Stops the test here if nothing was stolen, since the lines below read the first entry.
        ASSERT_EQ(mask.skillList.size(), 1u) << c.skillName;
        EXPECT_EQ(mask.skillList[0]->SkillName, c.stolen) << c.skillName;
        EXPECT_EQ(mask.skillList[0]->skillLv, 1);
        // Skills sit on objects of their own, which are destroyed along with the units so that the
        // next mask meets one holder and one skill.
        for (std::size_t i = 0; i < holder.skillList.size(); ++i)
            holder.skillList[i]->object().destroy();
        mask.skillList[0]->object().destroy();
        holder.object().destroy();
        mask.object().destroy();
        world().step();
    }
}

TEST_F(RosterTest, TheMaskTellsItsTheftInTheVersusModesOfTheGameState)
{
    constexpr std::string_view kFireball = "Prefabs/Skill/Skill_火焰冲击";
    registerNamedSkill(kFireball, "火焰冲击");
    std::vector<std::string> hints;
    // Collects the messages in a local list, which the link refers to until TearDown empties it.
    rosterLinks().fightHint = [&hints](std::string_view text) { hints.emplace_back(text); };
    TemporaryFolder data;
    // The temporary folder is in force just while the game state is fetched, and the path is
    // emptied again because the folder belongs to this test.
    installDataFolderPath(data.path());
    GameMan& game = GameMan::Instance();
    installDataFolderPath({});
    const std::pair<PlayType, bool> cases[] = {{PlayType::对战模式, true},
                                               {PlayType::锦标赛模式, true},
                                               {PlayType::战役模式, false},
                                               {PlayType::天梯加赛模式, false}};
    for (const auto& [mode, told] : cases) {
        // Set before the mask enters, because the mode at the time of the theft decides whether it
        // is told.
        game.playType = mode;
        // The list is shared by the rounds, and the check below wants exactly one message or none.
        hints.clear();
        PlainUnit& holder = spawn("P2", {4, 0, 0}, kDummy);
        holder.AddPrefabsSkill(kFireball, 1, false);
        RosterUnit& mask = field("Hero_GuiMianJu", "P1", {-4, 0, 0});
        world().step();
        EXPECT_EQ(hints, told ? std::vector<std::string>{"鬼面: 偷到技能->火焰冲击"} : std::vector<std::string>{})
            << static_cast<int>(mode);
        holder.object().destroy();
        mask.object().destroy();
        world().step();
    }
}

TEST_F(RosterTest, EvolutionFlagsComeFromThePlayersRecordOfTheHero)
{
    HeroData record{.HeroCode = "大法师", .HasEvolution1 = true};
    // Hands out a pointer to the local record, which lives until the end of the test, and null for
    // another code. The null leaves the second hero's flags as they were.
    rosterLinks().heroRecord = [&](std::string_view code) { return code == record.HeroCode ? &record : nullptr; };
    const RosterUnit& mage = field("Hero_DaFaShi", "P1", {0, 0, 0});
    EXPECT_TRUE(mage.HasEvolution1);
    // The evolution in the record brings the 15 with it, and the text below names the same number.
    EXPECT_EQ(mage.魔法伤害增幅, 15);
    EXPECT_EQ(mage.HeroEvolution1Info, "天赋1: 魔法伤害增幅15%");
    const RosterUnit& other = field("Hero_HongEMo", "P1", {0, 0, 0});
    EXPECT_FALSE(other.HasEvolution1) << "no record: the flags keep their values";
    EXPECT_EQ(other.双重施法Per, 8);
}

} // namespace
} // namespace zorvak::testing
