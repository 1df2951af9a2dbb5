// The campaign's upgrade picks reach the skills that fight: the real campaign scene, its pick phase played by taps
// on its offers, the line-up deployed by the scene and the fight started with its own button.

#include "app/drive/screen.h"
#include "app/game_links.h"

#include "engine/input/event_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/campaign/camp_fight_manage.h"
#include "game/campaign/camp_reward_man.h"
#include "game/campaign/camp_rougou_man.h"
#include "game/campaign/camp_stage_man.h"
#include "game/campaign/skill_up_man.h"
#include "game/campaign/stage_launcher.h"
#include "game/core/core_fixture.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/core/ui/button_click_util.h"
#include "game/data/fixed_stage.h"
#include "game/skills/projectile/blade.h"
#include "game/skills/projectile/poison_ball.h"
#include "game/skills/projectile/sniper_arrow.h"
#include "game/skills/projectile/staff_and_hammer.h"
#include "game/skills/support/skill_zhi_liao.h"
#include "game/units/hero/hero_base.h"
#include "game/units/roster/roster_links.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zorvak {
namespace {

constexpr std::string_view kSniper = "Hero_009";
constexpr std::string_view kHealer = "Hero_003";
constexpr std::string_view kStaffAndBlade = "Hero_004";
constexpr std::string_view kEnemy = "角斗士";
constexpr std::string_view kOpeningShield = "开场全体盾";
/// The enemy stands far off and still: the heroes walk a while before their own blows could reach it.
constexpr glm::vec3 kEnemyAt{12, 0, 0};
constexpr int kWeakEnemyHp = 100;
constexpr int kFrameLimit = 60 * 30;
constexpr std::string_view kPoisoner = "Hero_007";
/// The buy button of the coin shop's fifth skill row, the advanced poison ball, in design pixels.
const std::string kPoisonBallBuy = "1656,260";

class CampaignSkillUpsTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        ButtonClickUtil::reset();
        PlayerData record = newStartRecord();
        // Level 5 unlocks the sniper's pick and level 8 the opening shield; the heroes' levels unlock theirs.
        record.PlayerLv = 8;
        record.HeroNames = {std::string(kSniper), std::string(kHealer), std::string(kStaffAndBlade)};
        record.heroDataList = {HeroData{.HeroCode = std::string(kSniper), .Lv = 9},
                               HeroData{.HeroCode = std::string(kHealer), .Lv = 5},
                               HeroData{.HeroCode = std::string(kStaffAndBlade), .Lv = 8}};
        linkGameState();
        GameMan& game = GameMan::Instance();
        game.playData = std::make_shared<PlayerData>(record);
        game.Init();
    }

    void TearDown() override
    {
        rosterLinks() = {};
        CoreTest::TearDown();
    }

    static void step(int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame) {
            world().step(1.0f / 60);
            eventSystem().update();
        }
    }

    static bool shown(const std::string& target, bool quoted)
    {
        std::string why;
        return Screen::locate(target, quoted, true, why).has_value();
    }

    static void tap(const std::string& target, bool quoted = false)
    {
        std::string why;
        const auto point = Screen::locate(target, quoted, true, why);
        ASSERT_TRUE(point) << target << ": " << why;
        eventSystem().pointerDown(0, *point);
        step();
        eventSystem().pointerUp(0, *point);
        step(30);
    }

    /// A new run of the first forest stage, as the hub starts it, whose only wave offers `heroes` to pick one after
    /// the other and then an offer of three skill-ups, against one enemy far off.
    static void openStage(const std::vector<std::string>& heroes)
    {
        ASSERT_TRUE(prepareStage(forestCampaign, 1));
        StageMonsterData wave;
        wave.chooHeroCount = static_cast<int>(heroes.size());
        wave.fixedHeroNamelist = heroes;
        wave.chooSkillUpCount = 1;
        wave.isEndStage = true;
        wave.monsterList.push_back({.MonsterName = std::string(kEnemy), .pos = kEnemyAt});
        CampStageMan::list_curStageMonsterData = {wave};
        world().loadScene(kCampaignScene);
        step(10);
        for (std::size_t pick = 0; pick < heroes.size(); ++pick) {
            const std::string card = "Canvas_三选一/panel/card_" + std::to_string(pick);
            tap(card + "/btn_choose_" + std::to_string(pick));
            if (shown("知道了", true))
                tap("知道了", true);
        }
    }

    /// Taps the offered skill-up `id`, as the player reads it on its card.
    static void takeSkillUp(std::string_view id)
    {
        CampRougouMan* pick = CampRougouMan::instance();
        ASSERT_NE(pick, nullptr);
        const auto& offer = pick->chooseRewardList;
        const auto card = std::ranges::find(offer, id, &RewardItem::skillUpCode);
        ASSERT_NE(card, offer.end()) << id << " is not offered";
        const std::string index = std::to_string(card - offer.begin());
        tap("Canvas_三选一/panel/card_" + index + "/btn_choose_" + index);
        ASSERT_TRUE(shown("开战", true)) << "the deployment follows the last pick";
    }

    static HeroBase& fighter(std::string_view heroName)
    {
        CampFightManage* fight = CampFightManage::instance();
        EXPECT_NE(fight, nullptr);
        for (const Ref<GameObject>& object : fight->heroes())
            if (HeroBase* unit = object ? object->get<HeroBase>() : nullptr; unit && unit->HeroName == heroName)
                return *unit;
        throw std::runtime_error("no fighter " + std::string(heroName));
    }

    template <class Skill>
    static Skill& skillOf(std::string_view heroName)
    {
        HeroBase& unit = fighter(heroName);
        for (const Ref<SkillBase>& skill : unit.skillList)
            if (auto* typed = dynamic_cast<Skill*>(skill.get()))
                return *typed;
        throw std::runtime_error(std::string(heroName) + " holds no such skill");
    }
};

/// What the sniper arrow does in a fight: the damage its holder dealt with the one arrow that kills the weak enemy,
/// and the cooldown left the moment it kills.
struct SniperFight {
    int dealt = 0;
    float cooldownAtKill = -1;
    float cooldown = 0;
};

TEST_F(CampaignSkillUpsTest, TheSniperPickAddsDamageAndAKillGivesTheWholeCooldownBack)
{
    const auto fight = [this](std::string_view skillUp) {
        SniperFight seen;
        openStage({std::string(kSniper), std::string(kHealer)});
        takeSkillUp(skillUp);
        step(2);
        CampFightManage& scene = *CampFightManage::instance();
        HeroBase& enemy = *scene.enemies().front()->get<HeroBase>();
        enemy.Hp = kWeakEnemyHp;
        enemy.isStatic = true;
        const auto& sniper = skillOf<Skill_JuJiJian>(kSniper);
        // Only the arrow may kill: the heroes' own blows do nothing and their other skills wait.
        for (const Ref<GameObject>& hero : scene.heroes()) {
            HeroBase& unit = *hero->get<HeroBase>();
            unit.damage = 0;
            for (const Ref<SkillBase>& skill : unit.skillList)
                if (skill.get() != &sniper)
                    skill->cdCur = kFrameLimit;
        }
        seen.cooldown = sniper.cdMax;
        tap("开战", true);
        for (int frame = 0; frame < kFrameLimit && enemy.isLive; ++frame)
            step();
        if (!enemy.isLive)
            seen.cooldownAtKill = sniper.cdCur;
        seen.dealt = fighter(kSniper).TotalDamage;
        return seen;
    };
    const SniperFight plain = fight(kOpeningShield);
    const SniperFight upgraded = fight("狙击箭击杀刷新");
    ASSERT_GE(plain.cooldownAtKill, 0) << "the arrow kills";
    EXPECT_GT(plain.dealt, 0);
    EXPECT_EQ(upgraded.dealt, plain.dealt + 120);
    EXPECT_GT(plain.cooldownAtKill, plain.cooldown / 2) << "a quarter of the cooldown comes back";
    ASSERT_GE(upgraded.cooldownAtKill, 0) << "the arrow kills";
    EXPECT_EQ(upgraded.cooldownAtKill, 0) << "the whole cooldown comes back";
}

TEST_F(CampaignSkillUpsTest, TheBladeAndHealPicksChangeOnlyThePickedSkill)
{
    struct Case {
        std::string_view skillUp;
        bool threeBlades;
        int healShield;
    };
    const Case cases[] = {
        {kOpeningShield, false, 0},
        {"暗夜之刃三支箭", true, 0},
        {"治疗加护盾", false, 300},
    };
    for (const Case& test : cases) {
        openStage({std::string(kStaffAndBlade), std::string(kHealer)});
        takeSkillUp(test.skillUp);
        step(2);
        EXPECT_EQ(skillOf<Skill_AnYeZhiRen>(kStaffAndBlade).isSuperSkill, test.threeBlades) << test.skillUp;
        // The healer's first heal of a wounded ally, with nothing else going on.
        CampFightManage& scene = *CampFightManage::instance();
        scene.enemies().front()->get<HeroBase>()->isStatic = true;
        auto& heal = skillOf<Skill_ZhiLiao>(kHealer);
        // The heal comes a second into the fight, after the start button has settled.
        heal.cdCur = 1;
        for (const Ref<GameObject>& hero : scene.heroes())
            for (const Ref<SkillBase>& skill : hero->get<HeroBase>()->skillList)
                if (skill.get() != &heal)
                    skill->cdCur = kFrameLimit;
        HeroBase& patient = fighter(kStaffAndBlade);
        patient.Hp = patient.HpMax / 5;
        tap("开战", true);
        int shieldGiven = -1;
        for (int frame = 0; frame < kFrameLimit && shieldGiven < 0; ++frame) {
            const int hp = patient.Hp;
            const int shield = patient.Shield;
            step();
            if (patient.Hp > hp)
                shieldGiven = patient.Shield - shield;
        }
        EXPECT_EQ(shieldGiven, test.healShield) << test.skillUp;
    }
}

TEST_F(CampaignSkillUpsTest, TheStaffUpgradesTakenInARunReachTheStaffAndANewRunDropsThem)
{
    // The pick phase never offers these two (the item catalogue has no card for them); they are taken as the pick
    // phase takes any skill-up.
    openStage({std::string(kStaffAndBlade), std::string(kHealer)});
    for (std::string_view id : {"弹弹乐无限弹射", "弹弹乐无限距离"})
        SkillUpMan::ChooseItem(RewardItem{.skillUpCode = std::string(id)});
    takeSkillUp(kOpeningShield);
    step(2);
    const auto& staff = skillOf<Skill_TanTanLe>(kStaffAndBlade);
    EXPECT_EQ(staff.弹的次数, 99);
    EXPECT_EQ(staff.反弹的搜索范围, 999999);

    openStage({std::string(kStaffAndBlade), std::string(kHealer)});
    takeSkillUp(kOpeningShield);
    step(2);
    const auto& plainStaff = skillOf<Skill_TanTanLe>(kStaffAndBlade);
    EXPECT_LT(plainStaff.弹的次数, 99) << "a new run starts without the last run's picks";
    EXPECT_LT(plainStaff.反弹的搜索范围, 999999);
}

TEST_F(CampaignSkillUpsTest, TheAdvancedPoisonBallBoughtInTheCoinShopReachesTheCampaignsPoisonBall)
{
    // The poison ball reads the player's advanced form itself, in every mode; its holder learns it at level 7.
    PlayerData& record = GameMan::Instance().record();
    record.HeroNames.emplace_back(kPoisoner);
    record.heroDataList.push_back(HeroData{.HeroCode = std::string(kPoisoner), .Lv = 8});
    const auto poisonIsAdvanced = [this] {
        openStage({std::string(kPoisoner), std::string(kHealer)});
        takeSkillUp(kOpeningShield);
        step(2);
        return skillOf<Skill_DuBaoPenShe>(kPoisoner).isSuperSkill;
    };
    EXPECT_FALSE(poisonIsAdvanced());

    record.gold = 100;
    world().loadScene("2CoinShop");
    step(10);
    tap("技 能", true);
    tap(kPoisonBallBuy);
    EXPECT_EQ(record.gold, 12) << "the advanced poison ball costs 88 gold";
    EXPECT_TRUE(poisonIsAdvanced());
}

} // namespace
} // namespace zorvak
