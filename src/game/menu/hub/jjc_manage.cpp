/*
 * Runs a battle without player input between random owned heroes and generated waves of monsters.
 * RandomFight replaces the registry and the heroes, generates the stage and calls LoadP2, which
 * puts the wave on the field and starts the clock. Each frame the clock judges the two teams; a
 * won wave that is not the last leads back to LoadP2 with the same heroes, while a loss or the
 * last win ends the run. Units, clock and wave loading share the one team registry.
 */
#include "game/menu/hub/jjc_manage.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/campaign/camp_stage_man.h"
#include "game/campaign/older/campaign_stage_data.h"
#include "game/campaign/side_spawner.h"
#include "game/core/log/mono_base.h"
#include "game/core/progress/hero_data_manage.h"
#include "game/core/state/game_man.h"
#include "game/data/wave_generator.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"

#include <array>

namespace zorvak {

namespace {

constexpr std::array<glm::vec3, JJCManage::kHeroes> kHeroPlaces{{{0, 0, 0}, {-1, 1, 0}, {1, 1, 0}}};
constexpr Color kSquadTint{1.0f, 0.75f, 0.75f, 1.0f};
constexpr std::array<std::string_view, 5> kLeftoverMarks{"(Clone)", "P1动物", "P1棕熊", "P2动物", "P2棕熊"};

void scaleBy(GameObject& object, float factor)
{
    object.transform().setLocalScale(object.transform().localScale() * factor);
}

/// Leftover skill objects, shots and summoned animals at the scene root. A new battle spares the chat bubbles; the
/// next wave does not.
void sweepLeftovers(bool spareChat)
{
    for (const auto& root : world().scene().roots()) {
        if (spareChat && root->name().find("chat") != std::string::npos)
            continue;
        for (std::string_view mark : kLeftoverMarks)
            if (root->name().find(mark) != std::string::npos) {
                root->destroy();
                break;
            }
    }
}

} // namespace

void JJCManage::onCreate()
{
    instance_ = this;
}

void JJCManage::onDestroy()
{
    if (instance_.get() == this)
        instance_ = nullptr;
}

void JJCManage::destroyAll(std::vector<Ref<GameObject>>& objects)
{
    // Newest first; objects that are already gone are skipped.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        if (*it)
            (*it)->destroy();
    objects.clear();
}

void JJCManage::RandomFight(const MapInfo& mapInfo, int curStageNo)
{
    // Without monster ids the running battle is left as it is.
    if (mapInfo.杂兵Ids.empty())
        return;
    // Units point to their registry without owning it, so the old one is kept instead of being
    // freed under units that may still use it.
    pastRegistries_.push_back(std::move(teamManager_));
    teamManager_ = std::make_unique<MapTeamManager>();
    teamManager_->isCanFight = true;
    destroyAll(p1英雄objList);
    sweepLeftovers(true);
    GameMan& game = GameMan::Instance();
    const std::vector<std::string> owned = game.InitwaitChooseHeros();
    const auto names = Common::GetRandomUniqueElements(owned, kHeroes);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A name the catalogue lacks leaves its place empty, as the others keep their index.
        const auto catalogue = game.heroModel_dic.find(names[i]);
        if (!catalogue)
            continue;
        // The battle works on a clone, so the catalogue's model stays unchanged.
        spawnHero(game.ChooseHero(catalogue->Clone()), static_cast<int>(i));
    }
    // LoadP2 reads the current stage, so the stage has to be generated first.
    CampStageMan::InitGenerated(curStageNo, generateStage(curStageNo));
    LoadP2();
}

// The index must be below kHeroes, since it picks the hero's place.
void JJCManage::spawnHero(const std::shared_ptr<HeroModel>& model, int index)
{
    Ref<GameObject> hero = world().instantiate(model->PrefabPath, kHeroPlaces[static_cast<std::size_t>(index)]);
    if (!hero)
        return;
    // This name contains none of the leftover marks, so the sweep between waves passes the hero
    // by.
    hero->setName("英雄" + std::to_string(index + 1));
    hero->setTag("P1");
    HeroBase* unit = hero->get<HeroBase>();
    if (!unit)
        return;
    unit->heroType = HeroType::小兵;
    unit->heroModel = model;
    unit->teamManager = teamManager_.get();
    unit->fightMapIndex = 0;
    unit->InitHeroLv(ownedLevel(*model));
    teamManager_->SwitchTeam(*hero);
    scaleBy(*hero, kHeroScale);
    // Set after the level and before the health bar is made, so the idle health replaces whatever
    // the level gave.
    unit->Hp = kIdleHp;
    unit->HpMax = kIdleHp;
    p1英雄objList.push_back(hero);
    for (const auto& card : model->HeroSkillList)
        if (card)
            unit->AddPrefabsSkill(*card);
    unit->InitHpBar(*hero);
    unit->AddHeroTalent(model->heroTalent.get());
}

void JJCManage::LoadP2()
{
    clock_.start();
    destroyAll(p2英雄objList);
    // Both teams are emptied and the heroes still present are registered again, which drops units
    // of the previous wave and heroes that no longer exist.
    teamManager_->teamP2HeroMap = {};
    teamManager_->teamP1HeroMap = {};
    for (const Ref<GameObject>& hero : p1英雄objList)
        if (hero)
            teamManager_->SwitchTeam(*hero);
    if (!CampStageMan::list_curStageMonsterData.empty())
        for (const MonsterInfo& info : CampStageMan::getCurStageMonsterData().monsterList)
            if (auto model = monsterModel(info))
                spawnMonster(info, *model);
    MonoBase::P2(fmt::format("P1 count {}", teamManager_->teamP1HeroMap.size()));
    MonoBase::P2(fmt::format("P2 count {}", teamManager_->teamP2HeroMap.size()));
}

void JJCManage::spawnMonster(const MonsterInfo& info, const HeroModel& model)
{
    Ref<GameObject> monster = world().instantiate(model.PrefabPath, info.pos);
    if (!monster)
        return;
    // Listed before the unit check, so that an object without a HeroBase is still destroyed with
    // its wave.
    p2英雄objList.push_back(monster);
    monster->setName("敌人1");
    monster->setTag("P2");
    HeroBase* unit = monster->get<HeroBase>();
    if (!unit)
        return;
    unit->look().setFlipX(true);
    unit->look().setSkeletonScaleX(1);
    // Each monster gets its own clone, so several of one kind do not share a model.
    unit->heroModel = model.Clone();
    unit->teamManager = teamManager_.get();
    unit->InitHeroLv(info.MonsterLv);
    teamManager_->SwitchTeam(*monster);
    unit->AddHeroTalent(unit->heroModel->heroTalent.get());
    unit->InitHpBar(*monster);
    // Health and maximum grow by the same factor, so their ratio stays. Scales multiply: a boss
    // without "FM" in its name ends at kBossScale times kHeroScale of its size, one with it at
    // kBossScale alone.
    if (info.isBoss) {
        scaleBy(*monster, kBossScale);
        unit->Hp *= kBossHpFactor;
        unit->HpMax *= kBossHpFactor;
    }
    if (info.MonsterName.find("FM") != std::string::npos)
        unit->look().setColor(kSquadTint);
    else
        scaleBy(*monster, kHeroScale);
    for (const MonsterSkill& skill : info.skillList)
        if (const auto card = GameMan::Instance().GetValue_cardModel_dic(skill.SkillName))
            unit->AddPrefabsSkill(*card->ToSkillCard(skill.SkillLv));
}

// Does nothing while no fight is on; the clock gives no verdict until the wave is decided.
void JJCManage::onFrame()
{
    if (!clock_.isFight)
        return;
    clock_.sumTimer += world().time().deltaTime;
    if (const auto verdict = clock_.judge(world().time().deltaTime, *teamManager_)) {
        MonoBase::P2(fmt::format(" win={}  lost={}", teamManager_->isTeamP2AllDie(), teamManager_->isTeamP1AllDie()));
        ShowFightEnd(*verdict == WaveVerdict::Won);
    }
}

void JJCManage::ShowFightEnd(bool isWin)
{
    // A lost battle marks the older map's record as the campaign fight does; the last won wave ends it too.
    if (!isWin)
        campaignStageData().lastFightResult = CampaignStageData::kFightLost;
    if (!isWin || CampStageMan::isFinalWave())
        return;
    MonoBase::P2("胜利之后");
    // The round moves on and the field is swept before LoadP2, which then asks for the current
    // wave and places new monsters that the sweep can no longer reach.
    ++CampStageMan::curRoundIndex;
    sweepLeftovers(false);
    LoadP2();
}

} // namespace zorvak
