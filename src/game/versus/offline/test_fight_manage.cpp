/*
 * Runs a small fight scene: it creates one team manager, loads the player record kept under the
 * bench's own key, and hands the manager to each switched-on hero below the list object. A fighter
 * added later goes through the same enlist step, so it joins the same manager. The manager has to
 * exist before a unit is enlisted, since units and their skills keep a raw pointer to it.
 */
#include "game/versus/offline/test_fight_manage.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/units/hero/hero_base.h"
#include "game/units/skill/skill_base.h"
#include "platform/json_record.h"
#include "platform/machine.h"
#include "platform/preference_store.h"

namespace zorvak {
namespace {

constexpr int kNewScore = 1000;
constexpr int kNewGold = 50;
constexpr glm::vec3 kAddedAt{-1, -1, 0};

} // namespace

void TestFightManage::onCreate()
{
    instance_ = Ref<TestFightManage>(this);
    teamManager = std::make_unique<MapTeamManager>();
    teamManager->isCanFight = true;
    LoadCurUser_PC();
    ResetHero();
}

void TestFightManage::onDestroy()
{
    // Another instance may have taken the slot since; clearing it then would drop that one.
    if (instance_.get() == this)
        instance_ = {};
}

void TestFightManage::onFrame()
{
    timer += world().time().deltaTime;
    // The overshoot is dropped: 1.99 + 0.03 restarts at 0, not at 0.02.
    if (timer >= kTimerWrap)
        timer = 0;
}

void TestFightManage::LoadCurUser_PC()
{
    // From here on the whole process saves under the test key.
    Constant::PlayerRecordKey = std::string(kRecordKey);
    auto record = std::make_shared<PlayerData>();
    const std::string stored = preferences().getString(Constant::PlayerRecordKey);
    // Resetting the whole record keeps leftovers of a failed read out of the new player.
    if (stored.empty() || !readRecord(stored, *record)) {
        *record = PlayerData{};
        record->name = "玩家";
        record->score = kNewScore;
        record->gold = kNewGold;
    }
    GameMan& game = GameMan::Instance();
    game.playData = record;
    game.UpdatePlayer();
}

void TestFightManage::enlist(GameObject& unitObject)
{
    HeroBase* unit = unitObject.get<HeroBase>();
    if (!unit)
        return;
    unit->teamManager = teamManager.get();
    unit->fightMapIndex = 0;
    teamManager->SwitchTeam(unitObject);
    for (SkillBase* skill : unitObject.getAllInChildren<SkillBase>(true))
        skill->teamManager = teamManager.get();
}

void TestFightManage::ResetHero()
{
    if (!heroList)
        return;
    heroList->setActive(true);
    // Only the child's own flag counts, so units switched off in the scene stay out of the fight.
    for (const auto& child : heroList->children())
        if (child->activeSelf())
            enlist(*child);
}

void TestFightManage::AddHero()
{
    Ref<GameObject> hero = world().instantiate(kAddedHero, kAddedAt);
    if (!hero)
        return;
    hero->setTag("P1");
    if (HeroBase* unit = hero->get<HeroBase>())
        unit->heroTalent = HeroTalent::Create(TalentName::MAGA, 0);
    enlist(*hero);
}

} // namespace zorvak
