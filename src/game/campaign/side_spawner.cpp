/*
 * Puts both sides of a fight into the world: squads and heroes for the player, a wave's monsters
 * for the enemy. Each unit is made from its prefab, bound to the team registry by unitOf, given a
 * model and level, and then joined to its team before its cards are added. LoadP2 fields only the
 * monsters due at once and returns the rest, which AddMonsterToSence can place later relative to
 * the player's living units.
 */
#include "game/campaign/side_spawner.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/view/sprite_renderer.h"
#include "game/campaign/camp_reward_man.h"
#include "game/campaign/deploy_points.h"
#include "game/campaign/unit_bonus.h"
#include "game/core/catalogue/hero_catalogue.h"
#include "game/core/progress/hero_data_manage.h"
#include "game/core/state/game_man.h"
#include "game/units/common/box_collider.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

#include <array>

namespace zorvak {

namespace {

// A monster whose name holds this mark anywhere counts as a squad unit: it is looked up among the
// footmen, and it is tinted instead of enlarged to hero scale.
constexpr std::string_view kSquadMark = "FM";
/// A free skill always comes at level 1, whatever level its shared template holds.
constexpr int kFreeSkillLevel = 1;
constexpr glm::vec3 kSquadFallback{-2.0f, 0.0f, 0.0f};
constexpr Color kSquadEnemyTint{1.0f, 0.75f, 0.75f, 1.0f};
constexpr std::string_view kSquadRootPicture = "UI/empty_sprite";
constexpr Color kInvisible{1.0f, 1.0f, 1.0f, 0.0f};
constexpr int kSquadRootOrder = -1;
// Offsets from the leader, in the order the places are filled. The first four form a square of two
// columns and two rows, and the last two add a row below it.
constexpr std::array<glm::vec2, kMaxSoldiers> kFormation{{{0, 0}, {0, 1}, {-1, 0}, {-1, 1}, {0, -1}, {-1, -1}}};

// An exact zero position stands for "not placed yet", so a unit meant for the origin itself is
// treated as unplaced.
bool isZero(glm::vec3 v)
{
    return v == glm::vec3{0.0f};
}

// Multiplies the scale the prefab already has, so calls add up: a boss that is no squad unit ends
// at kBossScale times kHeroScale.
void scaleBy(GameObject& object, float factor)
{
    object.transform().setLocalScale(object.transform().localScale() * factor);
}

/// The squad root's own sprite: blank and behind its soldiers, it makes the root the unit that the drag rules pick
/// up and tint.
void addSquadSprite(GameObject& root)
{
    auto& sprite = root.add<SpriteRenderer>();
    sprite.setPicture(std::string(kSquadRootPicture));
    sprite.color = kInvisible;
    sprite.sortingOrder = kSquadRootOrder;
}

/// The squad root's drag box, by squad size.
void addSquadBox(GameObject& root, int soldiers)
{
    if (soldiers == 4)
        root.add<BoxCollider>(glm::vec2{1.8f, 2.0f}, glm::vec2{-0.5f, 1.0f});
    else if (soldiers == kMaxSoldiers)
        root.add<BoxCollider>(glm::vec2{1.75f, 2.75f}, glm::vec2{-0.45f, 0.33f});
    else
        root.add<BoxCollider>();
}

// A negative CardLv marks a card not learned. Heroes leave such cards out, while squads take every
// card they list.
void addCards(HeroBase& unit, const HeroModel& model, bool skipUnlearned)
{
    for (const auto& card : model.HeroSkillList)
        if (card && (!skipUnlearned || card->CardLv >= 0))
            unit.AddPrefabsSkill(*card);
}

void addRewardSkills(HeroBase& unit, const std::string& heroName)
{
    const CampHeroReward* reward = CampRewardMan::Find(heroName);
    if (!reward)
        return;
    for (const RewardItem& item : reward->rewarSkillList)
        if (const auto model = GameMan::Instance().GetValue_CardModel_dic(item.skillName))
            unit.AddPrefabsSkill(*model->ToSkillCard(kFreeSkillLevel));
}

} // namespace

// Gives the world places for a full squad, whatever its real size. A zero leader is moved to the
// fallback first, so the places start (-2, 0), (-2, 1), (-3, 0), (-3, 1).
std::vector<glm::vec3> squadFormation(glm::vec3 leader)
{
    if (isZero(leader))
        leader = kSquadFallback;
    std::vector<glm::vec3> places;
    for (glm::vec2 offset : kFormation)
        places.push_back({leader.x + offset.x, leader.y + offset.y, leader.z});
    return places;
}

// The level the player has raised this hero to. Squads, a missing game or player record, and
// heroes with no saved data all count as level 1.
int ownedLevel(const HeroModel& model)
{
    if (model.isGroup || !GameMan::Existing() || !GameMan::Instance().playData)
        return 1;
    const HeroData* record = HeroDataManage::FindHeroData(model);
    return record ? record->Lv : 1;
}

// Finds the monster's model by name and returns a clone, so the fight does not write to the
// catalogue entry. An unknown name is logged and gives null, and LoadP2 then skips that monster.
std::shared_ptr<HeroModel> monsterModel(const MonsterInfo& info)
{
    const GameMan& game = GameMan::Instance();
    const bool squad = info.MonsterName.find(kSquadMark) != std::string::npos;
    auto model = (squad ? game.footmanModel_dic : game.heroModel_dic).find(info.MonsterName);
    // The fixed forest stages and the older chapters field units that no catalogue lists.
    if (!model && !squad)
        model = lookupOnlyModels().find(info.MonsterName);
    if (!model) {
        logWarning("no unit model for the monster {}", info.MonsterName);
        return nullptr;
    }
    return model->Clone();
}

HeroBase* SideSpawner::unitOf(GameObject& object) const
{
    auto* unit = object.get<HeroBase>();
    if (!unit)
        throw std::runtime_error("the template of " + object.name() + " carries no unit");
    // The unit keeps a plain pointer to the registry, so the registry must outlive it.
    unit->teamManager = &registry_;
    unit->fightMapIndex = 0;
    return unit;
}

// Fields the squads first, then the heroes, numbering each kind from 1. A model without a position
// takes the deploy point of its index, and this is written back into the caller's model, so a
// later call finds it placed.
PlayerSide SideSpawner::LoadP1(ModelList& squads, ModelList& heroes, const stage* points)
{
    PlayerSide side;
    for (std::size_t i = 0; i < squads.size(); ++i) {
        HeroModel& model = *squads[i];
        if (isZero(model.pos) && points)
            model.pos = deployPoint(points->p1FootmanPointList, static_cast<int>(i));
        side.squads.push_back(spawnSquad(model, static_cast<int>(i) + 1));
    }
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        HeroModel& model = *heroes[i];
        if (isZero(model.pos) && points)
            model.pos = deployPoint(points->p1PointList, static_cast<int>(i));
        // A hero whose prefab could not be made still adds an empty Ref, which keeps the list in
        // step with the models.
        side.heroes.push_back(spawnHero(model, static_cast<int>(i) + 1));
    }
    return side;
}

Ref<GameObject> SideSpawner::spawnSquad(HeroModel& model, int number)
{
    GameObject& root = world().createObject("兵团_" + std::to_string(number));
    root.setTag("P1_Group");
    root.transform().setPosition(model.pos);
    addSquadSprite(root);
    addSquadBox(root, model.GroupSoldierCount);
    const std::vector<glm::vec3> places = squadFormation(model.pos);
    // The clamp keeps the index inside the formation and fields at least one soldier: a count of 0
    // gives 1.
    const int soldiers = std::clamp(model.GroupSoldierCount, 1, kMaxSoldiers);
    // All soldiers of the squad share this one copy, so a change to it through one soldier reaches
    // the others.
    const auto shared = std::make_shared<HeroModel>(model);
    for (int k = 0; k < soldiers; ++k) {
        Ref<GameObject> soldier = world().instantiate(model.PrefabPath, places[static_cast<std::size_t>(k)]);
        if (!soldier)
            continue;
        soldier->setName("组员_" + std::to_string(number));
        soldier->setTag("P1");
        soldier->setParent(&root, true);
        HeroBase* unit = unitOf(*soldier);
        unit->heroModel = shared;
        // Worked out from the caller's model, not the shared copy, so each soldier gets the same
        // figure: HeroLv 2 with 1 added gives 3.
        unit->InitHeroLv(model.HeroLv + CampRewardMan::FindAddLv(model.HeroName));
        registry_.SwitchTeam(*soldier);
        unit->InitHpBar(*soldier);
        HeroAddReward(*unit);
        addCards(*unit, model, false);
    }
    return Ref<GameObject>{root};
}

// Unlike a squad, a hero starts from the player's owned level, not the model's HeroLv: owned 3
// with 2 added in the camp gives 5. It also gets the free skills and its talent.
Ref<GameObject> SideSpawner::spawnHero(HeroModel& model, int number)
{
    Ref<GameObject> hero = world().instantiate(model.PrefabPath, model.pos);
    if (!hero)
        return hero;
    hero->setName("英雄" + std::to_string(number));
    hero->setTag("P1");
    HeroBase* unit = unitOf(*hero);
    unit->heroModel = std::make_shared<HeroModel>(model);
    unit->InitHeroLv(ownedLevel(model) + CampRewardMan::FindAddLv(model.HeroName));
    registry_.SwitchTeam(*hero);
    LoadReward(*unit);
    scaleBy(*hero, kHeroScale);
    addCards(*unit, model, true);
    addRewardSkills(*unit, model.HeroName);
    unit->InitHpBar(*hero);
    HeroAddReward(*unit);
    unit->AddHeroTalent(model.heroTalent.get());
    return hero;
}

// Monsters with a ShowTime above 0 are returned in wave order for the caller to field later. The
// others appear now, and a failed prefab leaves an empty Ref in enemies.
std::vector<MonsterInfo> SideSpawner::LoadP2(const StageMonsterData& wave, std::vector<Ref<GameObject>>& enemies)
{
    std::vector<MonsterInfo> late;
    for (const MonsterInfo& info : wave.monsterList) {
        if (info.ShowTime > 0) {
            late.push_back(info);
            continue;
        }
        if (auto model = monsterModel(info))
            enemies.push_back(AddMonsterToSence(info, *model, false));
    }
    return late;
}

// The point that late enemies are placed around: ahead of the centre of the player's living units
// and shifted in y towards 0. Units at (-4, 1) and (-2, 3) have their centre at (-3, 2), which
// gives x = -3 + kLateEnemyAhead and y = 2 - kLateEnemyInward.
glm::vec3 SideSpawner::lateBase() const
{
    const std::vector<GameObject*> live = registry_.getP1LiveList();
    // With nobody alive the mean would divide by zero, so the origin is used.
    if (live.empty())
        return glm::vec3{0.0f};
    glm::vec3 sum{0.0f};
    for (const GameObject* unit : live)
        sum += unit->transform().position();
    const glm::vec3 centre = sum / static_cast<float>(live.size());
    const float y = centre.y < 0 ? centre.y + kLateEnemyInward : centre.y - kLateEnemyInward;
    return {centre.x + kLateEnemyAhead, y, centre.z};
}

Ref<GameObject> SideSpawner::AddMonsterToSence(const MonsterInfo& info, const HeroModel& model, bool delayed)
{
    // info.pos is a world position for a monster of the opening wave, but an offset from lateBase
    // for a delayed one.
    const glm::vec3 base = delayed ? lateBase() : glm::vec3{0.0f};
    Ref<GameObject> enemy = world().instantiate(model.PrefabPath, base + info.pos);
    if (!enemy)
        return enemy;
    enemy->setName("敌人1");
    enemy->setTag("P2");
    HeroBase* unit = unitOf(*enemy);
    unit->look().setFlipX(true);
    unit->look().setSkeletonScaleX(1);
    // Each enemy gets its own clone, so one model can serve several calls. The talent below is
    // read from this clone, so the clone must be set first.
    unit->heroModel = model.Clone();
    unit->InitHeroLv(info.MonsterLv);
    registry_.SwitchTeam(*enemy);
    unit->AddHeroTalent(unit->heroModel->heroTalent.get());
    unit->InitHpBar(*enemy);
    if (fightObjs_)
        enemy->setParent(fightObjs_, true);
    if (info.isBoss) {
        scaleBy(*enemy, kBossScale);
        AddBossHp(*unit);
    }
    if (info.MonsterName.find(kSquadMark) != std::string::npos)
        unit->look().setColor(kSquadEnemyTint);
    else
        scaleBy(*enemy, kHeroScale);
    // A skill without a card model is skipped; the others come at the level the wave data gives.
    for (const MonsterSkill& skill : info.skillList)
        if (const auto card = GameMan::Instance().GetValue_cardModel_dic(skill.SkillName))
            unit->AddPrefabsSkill(*card->ToSkillCard(skill.SkillLv));
    return enemy;
}

} // namespace zorvak
