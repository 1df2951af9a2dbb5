/*
 * Runs one versus fight from the building of the map to the end panels. `onCreate` fixes the
 * player's side and makes the map, `onStart` resets the flags and places the units, and after the
 * Go `onFrame` judges the field at intervals until a verdict is passed to `onVerdict`. Two ways of
 * naming sides meet here: left and right are halves of the field, while the team manager's P1 map
 * is the player's team on whichever half it stands. Records and panels go by half, judging and
 * counting by team.
 */
#include "game/versus/fight/versus_fight_scene.h"

#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/shop/fusion/recipe_widgets.h"
#include "game/skills/frame/skill_comm.h"
#include "game/skills/fusion/recipes/fusion_recipes.h"
#include "game/units/common/common.h"
#include "game/units/common/fight_context.h"
#include "game/units/hero/hero_base.h"
#include "game/units/view/battlefield_show.h"
#include "game/units/view/panel_fight_end_talk.h"
#include "game/units/view/panel_fight_total.h"
#include "game/units/view/panel_start_info.h"
#include "game/units/view/sprite_dragger.h"
#include "game/units/view/sprite_scene_dragger.h"
#include "game/versus/fight/battle_controller.h"
#include "game/versus/fight/lineup_placement.h"
#include "game/versus/fight/map_fight_manage.h"
#include "game/versus/fight/match_state.h"
#include "game/versus/fight/match_totals.h"
#include "game/versus/fight/versus_sides.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace zorvak {

namespace {

// The unit names serve as keys as well: `endRound` finds fallen giants and `addAll` finds castles
// by comparing with them.
constexpr std::string_view kLeftGiantName = "P1巨人";
constexpr std::string_view kRightGiantName = "P2巨人";
constexpr std::string_view kCastleName = "城堡";
constexpr std::string_view kSoldierName = "士兵";
constexpr std::string_view kNamelessOpponent = "对手";
constexpr float kGiantX = 4;
constexpr float kCastleX = 10;
constexpr float kGiantSpreadY = 1.5f;
constexpr float kPreviewRightX = -180;
constexpr int kTalkers = 5;

/// The soldiers of a base or the final round: four on each side, by the upper and lower edge.
constexpr std::array<glm::vec2, 4> kLeftSoldiers{{{-5, 4.6f}, {-4, 4.6f}, {-5, -4.6f}, {-4, -4.6f}}};
// Each entry is the left entry of the same index with both signs flipped: (-5, 4.6) becomes (5,
// -4.6).
constexpr std::array<glm::vec2, 4> kRightSoldiers{{{5, -4.6f}, {4, -4.6f}, {5, 4.6f}, {4, 4.6f}}};

/// The map template of a map name; a name of none of the five maps fights on the stone square.
std::string_view mapKeyOf(std::string_view mapName)
{
    // Each pair holds the word to look for and the template's key; only in the last pair do the
    // two differ. The word may stand anywhere in the map name, and the first pair that matches
    // wins.
    constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kMaps{{
        {"新地图", "新地图"},
        {"巨神遗迹", "巨神遗迹"},
        {"密林", "密林"},
        {"海岛", "海岛"},
        {"石头广场", "石林"},
    }};
    for (const auto& [word, key] : kMaps)
        if (mapName.find(word) != std::string_view::npos)
            return key;
    return "石林";
}

// Gives the recipe check copies of the cards, without the empty slots. Since the copies have lost
// their link to the hero's list, `fuseCards` finds the cards again by name and level.
std::vector<SkillCard> cardsOf(const HeroModel& hero)
{
    std::vector<SkillCard> cards;
    for (const auto& card : hero.HeroSkillList)
        if (card)
            cards.push_back(*card);
    return cards;
}

} // namespace

void VersusFightScene::onCreate()
{
    instance_ = this;
    // The map is made before the battle camera starts, which takes it as the ground it keeps the view over.
    playerSide_ = choosePlayerSide();
    // Needs `playerSide_`, which decides the obstacle that is shown.
    buildMap();
}

void VersusFightScene::onDestroy()
{
    // A following scene may have registered itself before this one goes; the test keeps its
    // pointer from being wiped.
    if (instance_.get() == this)
        instance_ = nullptr;
    // A fight left while paused or sped up (the way back, a round end after a pause) must not carry its speed into
    // the menus and shops that follow.
    world().setTimeScale(1);
}

void VersusFightScene::onStart()
{
    fightContext().show = &battlefieldShow();
    GameMan::Instance().lastFightRoundWinPos.clear();
    // `onFrame` judges nothing while this is false, and the strip's `endDeployment` raises it.
    // Left true from an earlier fight, it would let the field be judged during the deployment.
    Constant::isFightStart = false;
    Pub_ShowHint(kDeployHint);
    spriteDragger_ = object().add<SpriteDragger>();
    setShown(canvas_roundEnd, false);
    setShown(panel_roundEnd, false);
    setShown(endPanel, false);
    for (const auto* rows : {&P1HeroInfoList, &P2HeroInfoList})
        for (const Ref<GameObject>& row : *rows)
            setShown(row, false);
    for (const Ref<Panel_FightTotal>& panel :
         {panel_fightTotal_left, panel_fightTotal_right, panel_matchTotal_left, panel_matchTotal_right})
        if (panel)
            panel->object().setActive(false);
    // Set before the top bar is filled, because `roundTitle` reads it.
    stageNO = roundNumber();
    refreshTopBar();
    setLabel(text_p1name, playerName());
    setLabel(text_p2name, opponentName());
    if (versus_side::isRight(playerSide_) && movePreview)
        movePreview(kPreviewRightX);
    // Has to come before the check of `skippedOpponents_` below, which `spawnStoredHero` counts up
    // for each hero it can't find.
    placeLineups();
    setShown(P1TeamInfo, false);
    addFieldUnits();
    // After the deployment hint, which holds the same place on the screen.
    if (skippedOpponents_ > 0)
        invoke(kHintSeconds, [this] { Pub_ShowHint(kSkippedHint); });
}

void VersusFightScene::buildMap()
{
    const std::string key(mapKeyOf(mapName()));
    map_ = world().instantiate(std::string(kMapPrefix) + key, glm::vec3{0.0f});
    // Without a template the obstacles assigned to the scene stay as they are, and the camera gets
    // no ground from here.
    if (!map_)
        return;
    if (auto* fight = map_->get<MapFightManage>()) {
        if (fight->布局障碍物_左)
            布局障碍物_左 = fight->布局障碍物_左;
        if (fight->布局障碍物_右)
            布局障碍物_右 = fight->布局障碍物_右;
        fight->setEnabled(false);
    }
    const bool right = versus_side::isRight(playerSide_);
    setShown(布局障碍物_左, !right);
    setShown(布局障碍物_右, right);
    if (SpriteSceneDragger::instance)
        SpriteSceneDragger::instance->Setup(map_.get());
}

// Reads all its texts anew, so `endRound` can call it again once hearts and giants have changed.
void VersusFightScene::refreshTopBar()
{
    setLabel(text_round, roundTitle());
    // A mode without hearts and giants shows no empty line for them.
    const auto status = [this](const Ref<Label>& label, std::string text) {
        if (label && label->object().parent())
            label->object().parent()->setActive(!text.empty());
        setLabel(label, std::move(text));
    };
    // The first status label belongs to the player, not to the left half: for a player on the
    // right it asks for the right side's status.
    const bool standsLeft = !versus_side::isRight(playerSide_);
    status(text_p1status, sideStatus(standsLeft));
    status(text_p2status, sideStatus(!standsLeft));
}

// Takes unassigned scene fields too, so a mode whose scene lacks a panel can run the same steps.
void VersusFightScene::setShown(const Ref<GameObject>& object, bool shown) const
{
    if (object)
        object->setActive(shown);
}

void VersusFightScene::setLabel(const Ref<Label>& label, std::string text) const
{
    if (label)
        label->text = std::move(text);
}

void VersusFightScene::Pub_ShowHint(std::string_view text)
{
    if (showHint)
        showHint(text);
}

// --- Units

Ref<GameObject> VersusFightScene::spawnOwnHero(const std::shared_ptr<HeroModel>& hero, int index, int level)
{
    // Comes first because it changes the hero's card list, from which the loop below gives the
    // unit its skills.
    fuseCards(*hero);
    Ref<GameObject> made = world().instantiate(hero->PrefabPath, hero->pos);
    HeroBase* unit = made ? made->get<HeroBase>() : nullptr;
    // A prefab without a `HeroBase` comes back as a bare object, with no tag and no team; a failed
    // instantiation comes back empty.
    if (!unit)
        return made;
    made->setName("英雄" + std::to_string(index + 1));
    made->setTag(std::string(versus_side::kPlayerTag));
    if (versus_side::isRight(playerSide_))
        unit->look().setFlipX(true);
    // The unit shares the player's own model instead of a clone. `recordOwnLineup` depends on
    // this: it writes positions through the unit and then reads them from the hero list.
    unit->heroModel = hero;
    unit->teamManager = teamManager_.get();
    teamManager_->SwitchTeam(*made);
    // Here the flags go from the unit to the hero, from which `recordOwnLineup` stores them. A
    // stored hero goes the other way: its record sets the unit's flags.
    hero->HasE1 = unit->HasEvolution1;
    hero->HasE2 = unit->HasEvolution2;
    for (const auto& card : hero->HeroSkillList) {
        if (!card)
            continue;
        // Worked out afresh and kept on the card, so the stored line-up carries the current value;
        // a card from a stored line-up brings its own.
        card->isSuper = SkillComm::getSkillSuper(*card);
        unit->AddPrefabsSkill(*card);
    }
    unit->InitHeroLv(level);
    unit->InitHpBar(*made);
    unit->AddHeroTalent(hero->heroTalent.get());
    return made;
}

// Replaces the ingredients of a recipe by their product, at most one product in a call. It works
// on the player's own model, so the fused card stays with the hero after this fight. The list is
// left alone when no recipe fits or no product can be made.
void VersusFightScene::fuseCards(HeroModel& hero)
{
    const std::vector<SkillCard> cards = cardsOf(hero);
    const std::vector<SkillCard> ingredients = RongHeComm::CheckRongHe(cards);
    if (ingredients.empty())
        return;
    const std::shared_ptr<SkillCard> product = RongHeComm::CreateRongHe(cards);
    if (!product)
        return;
    // Every card of an ingredient's name and level leaves, spare copies too, as the shop shows them marked.
    std::vector<std::shared_ptr<SkillCard>> removed;
    for (const auto& card : hero.HeroSkillList) {
        const bool used = card && std::ranges::any_of(ingredients, [&card](const SkillCard& ingredient) {
                              return ingredient.CardName == card->CardName && ingredient.CardLv == card->CardLv;
                          });
        if (used)
            removed.push_back(card);
    }
    // The cards to remove were collected as pointers before the product joins the list, so the
    // product stays even if it shares a name and level with an ingredient. With A1, A1 and B1 on
    // the hero and A1 and B1 as ingredients, all three leave and only the product remains.
    hero.HeroSkillList.push_back(product);
    std::erase_if(hero.HeroSkillList,
                  [&](const auto& card) { return std::find(removed.begin(), removed.end(), card) != removed.end(); });
    // The fusion panel needs two removed cards to show, a canvas to sit on and a known template.
    // If one of these is lacking, or the made object has no `RongHeShowManage`, the text hint
    // below tells the player instead.
    Ref<GameObject> show = removed.size() >= 2 && canvas_bar && findTemplate(kFusionShow)
                               ? world().instantiate(kFusionShow, canvas_bar.get())
                               : Ref<GameObject>{};
    if (RongHeShowManage* panel = show ? show->get<RongHeShowManage>() : nullptr) {
        panel->Show(*removed[0], *removed[1], *product);
        return;
    }
    Pub_ShowHint(fmt::format("{} 融合出 {}", hero.Nickname.empty() ? hero.HeroName : hero.Nickname,
                             product->CardNickName.empty() ? product->SkillName : product->CardNickName));
}

Ref<GameObject> VersusFightScene::spawnStoredHero(const StageHero& stored, glm::vec3 at, std::string_view teamTag,
                                                  std::string_view name, int level, bool hidden)
{
    const auto entry = GameMan::Instance().heroModel_dic.find(stored.heroName);
    // The hero is left out and the fight goes on without it; the count lets `onStart` tell the
    // player about it.
    if (!entry) {
        logWarning("versus: a stored hero {} is no hero of this game; skipped", stored.heroName);
        ++skippedOpponents_;
        return {};
    }
    // A clone, so that what happens to this unit's model does not reach the catalogue entry that
    // other units are made from.
    std::shared_ptr<HeroModel> model = entry->Clone();
    Ref<GameObject> made = world().instantiate(model->PrefabPath, at);
    HeroBase* unit = made ? made->get<HeroBase>() : nullptr;
    if (!unit)
        return made;
    made->setName(std::string(name));
    made->setTag(std::string(teamTag));
    // The flip follows from team and side together: an opponent is flipped when the player stands
    // left, a unit of the player's team when the player stands right. In both cases that is the
    // unit on the right half.
    const bool facesLeft =
        teamTag == versus_side::kOpponentTag ? !versus_side::isRight(playerSide_) : versus_side::isRight(playerSide_);
    if (facesLeft)
        unit->look().setFlipX(true);
    unit->heroModel = model;
    unit->teamManager = teamManager_.get();
    teamManager_->SwitchTeam(*made);
    unit->HasEvolution1 = stored.HasE1;
    unit->HasEvolution2 = stored.HasE2;
    // Of 15 stored cards the first 12 are looked at. A card the catalogue does not know is passed
    // over but still uses up one of the 12 places.
    const std::size_t cards = std::min<std::size_t>(stored.skillList.size(), kMaxHeroCards);
    for (std::size_t i = 0; i < cards; ++i)
        if (auto card = ToSkillCard(stored.skillList[i]))
            unit->AddPrefabsSkill(*card);
    unit->AddHeroTalent(model->heroTalent.get());
    unit->InitHpBar(*made);
    unit->InitHeroLv(level);
    // Hidden only after it is fully set up and on its team; `Pub_ShowOppo` later shows the
    // opponent's units through the team map.
    if (hidden)
        made->setActive(false);
    return made;
}

// Builds the card from the catalogue and takes only the level and the super flag from the record.
// Returns null for a name the catalogue does not know, so callers must test the result.
std::shared_ptr<SkillCard> VersusFightScene::ToSkillCard(const stageHeroSkill& stored)
{
    const auto model = GameMan::Instance().GetValue_cardModel_dic(std::string_view(stored.CardName));
    if (!model)
        return nullptr;
    auto card = SkillCard::CreateSkillCardModel(model->SkillName, model->IconPath, model->CardDescription,
                                                model->PrefabPath, model->skillActionType, model->skillDemageType);
    // A stored 7 becomes 3, and a stored -5 becomes -1.
    card->CardLv = storedCardLevel(stored.CardLv);
    card->isSuper = stored.isSuper;
    card->CardNickName = model->CardNickName;
    return card;
}

// Gives the record of a hero as it is really fielded, under the same card limit and level range
// that `spawnStoredHero` applies. It works on a copy, and a card unknown to the catalogue keeps
// its place and its stored name here.
StageHero VersusFightScene::fieldedRecord(const StageHero& stored)
{
    StageHero fielded = stored;
    // The new size is never above the old one, so this can only cut the list and adds no blank
    // cards.
    fielded.skillList.resize(std::min<std::size_t>(fielded.skillList.size(), kMaxHeroCards));
    for (stageHeroSkill& card : fielded.skillList) {
        if (const auto model = GameMan::Instance().GetValue_cardModel_dic(std::string_view(card.CardName)))
            card.CardName = model->SkillName;
        card.CardLv = storedCardLevel(card.CardLv);
    }
    return fielded;
}

std::string VersusFightScene::getCardLVBGPath(int level)
{
    // A card at level -1 or 0 has no frame. The info rows take the empty path as a sign to leave
    // the picture unchanged.
    if (level < 1 || level > 3)
        return {};
    return fmt::format("UI/fight/skill_bg_lv{}S", level);
}

// For units given by field half: "P1" is the left and "P2" the right, whoever stands there. Both
// the tag and the name are translated to the player's view before the unit is made.
Ref<GameObject> VersusFightScene::CreateHero(std::string_view prefab, glm::vec3 at, std::string_view sideTag,
                                             std::string_view name, int level)
{
    const std::string tag = versus_side::teamOf(sideTag, playerSide_);
    // The name has to follow the tag, because `endRound` looks for the player's fallen giants
    // under `kLeftGiantName` and for the opponent's under `kRightGiantName`.
    const std::string named = versus_side::teamOf(name, playerSide_);
    return CreateTrueTagHero(prefab, at, tag, named, level);
}

// For units whose team is already settled. It gives the unit no hero model, and without one a unit
// is passed over by the statistics and by `recordOwnLineup`.
Ref<GameObject> VersusFightScene::CreateTrueTagHero(std::string_view prefab, glm::vec3 at, std::string_view teamTag,
                                                    std::string_view name, int level)
{
    Ref<GameObject> made = world().instantiate(prefab, at);
    HeroBase* unit = made ? made->get<HeroBase>() : nullptr;
    if (!unit)
        return made;
    const bool right = versus_side::isRight(playerSide_);
    const bool mirrored =
        (teamTag == versus_side::kOpponentTag && !right) || (teamTag == versus_side::kPlayerTag && right);
    if (mirrored)
        unit->look().setFlipX(true);
    made->setName(std::string(name));
    unit->teamManager = teamManager_.get();
    unit->InitHeroLv(level);
    // `addAll` reads the object's tag after this call to tell whose castle it has made.
    unit->ReInit(teamTag);
    return made;
}

// Describes the extra units of a battle state as plain data in terms of left and right; nothing is
// made until `addAll` gets the list. A state that matches none of the names gives an empty list,
// which means a fight of heroes alone.
std::vector<FieldAddition> VersusFightScene::additionsOf(std::string_view state, int leftGiants, int rightGiants,
                                                         int level) const
{
    std::vector<FieldAddition> adds;
    const auto soldiers = [&adds] {
        for (glm::vec2 at : kLeftSoldiers)
            adds.push_back({kSoldier, {at.x, at.y, 0}, "P1", kSoldierName, 1});
        for (glm::vec2 at : kRightSoldiers)
            adds.push_back({kSoldier, {at.x, at.y, 0}, "P2", kSoldierName, 1});
    };
    // Used where two giants may share a side: each gets its own random y between -1.5 and 1.5
    // instead of the middle line.
    const auto spreadY = [] { return rng().range(-kGiantSpreadY, kGiantSpreadY); };
    if (state == "P1守塔") {
        adds.push_back({kLeftGiant, {-kGiantX, 0, 0}, "P1", kLeftGiantName, level});
    } else if (state == "P2守塔") {
        adds.push_back({kRightGiant, {kGiantX, 0, 0}, "P2", kRightGiantName, level});
    } else if (state == "P1基地") {
        // Both sides get their four soldiers, although only one of them has its castle on the
        // field.
        soldiers();
        // The giant joins only when exactly one is left; with none or two the base is held by
        // soldiers and castle. It stands at level 1 here, not at the level passed in.
        if (leftGiants == 1)
            adds.push_back({kLeftGiant, {-kGiantX, 0, 0}, "P1", kLeftGiantName, 1});
        adds.push_back({kCastle, {-kCastleX, 0, 0}, "P1", kCastleName, 1});
    } else if (state == "P2基地") {
        soldiers();
        if (rightGiants == 1)
            adds.push_back({kRightGiant, {kGiantX, 0, 0}, "P2", kRightGiantName, 1});
        adds.push_back({kCastle, {kCastleX, 0, 0}, "P2", kCastleName, 1});
    } else if (state == "最终决战") {
        adds.push_back({kCastle, {-kCastleX, 0, 0}, "P1", kCastleName, 1});
        adds.push_back({kCastle, {kCastleX, 0, 0}, "P2", kCastleName, 1});
        soldiers();
        // The count is held to 0..2, so a damaged record with 9 giants fields two and a negative
        // one fields none.
        for (int i = 0; i < std::clamp(leftGiants, 0, 2); ++i)
            adds.push_back({kLeftGiant, {-kGiantX, spreadY(), 0}, "P1", kLeftGiantName, level});
        for (int i = 0; i < std::clamp(rightGiants, 0, 2); ++i)
            adds.push_back({kRightGiant, {kGiantX, spreadY(), 0}, "P2", kRightGiantName, level});
    }
    return adds;
}

void VersusFightScene::addAll(const std::vector<FieldAddition>& additions)
{
    for (const FieldAddition& add : additions) {
        Ref<GameObject> made = CreateHero(add.prefab, add.at, add.sideTag, add.name, add.level);
        if (!made || add.name != kCastleName)
            continue;
        // The P1 fields mean the player's castle, even when it stands on the right half.
        // `countField` knows only castles stored here, so in a round that adds none no castle can
        // decide the match.
        const bool players = made->tag() == versus_side::kPlayerTag;
        (players ? P1城堡 : P2城堡) = made;
        (players ? P1城堡Base : P2城堡Base) = made->get<HeroBase>();
    }
}

void VersusFightScene::showPreview(const std::vector<StageHero>& heroes, std::string_view name)
{
    if (!panel_开局介绍2)
        return;
    panel_开局介绍2->object().setActive(true);
    panel_开局介绍2->Setup(heroes, name);
}

// --- Start of the fight

void VersusFightScene::Pub_ShowOppo()
{
    // Both go, whichever was shown, since they only matter while units are being dragged.
    setShown(布局障碍物_左, false);
    setShown(布局障碍物_右, false);
    for (const auto& entry : teamManager_->teamP2HeroMap.entries())
        if (entry.object)
            entry.object->setActive(true);
}

void VersusFightScene::Pub_ShowNoobTip()
{
    const GameMan& game = GameMan::Instance();
    // Tips are for players with 0, 1 or 2 matches on the count; without play data there is none.
    if (!game.playData || game.playData->ladderCount > 2)
        return;
    noobTip = noobTipOf(stageNO);
    if (noobTip.empty())
        return;
    // The text is read from the member when the delay is over, not captured now.
    invoke(kNoobTipDelay, [this] { Pub_ShowHint(noobTip); });
}

std::string VersusFightScene::noobTipOf(int round) const
{
    switch (round) {
    case 1:
        return "点击英雄可看状态";
    case 2:
        return "可以拉动和缩放地图";
    case 5:
        return "双方各有 2 个巨人, 损失的巨人不会在最终决战出现";
    case 10:
        return "存活的巨人在最终决战会参与战斗";
    default:
        return {};
    }
}

void VersusFightScene::Pub_Go()
{
    if (spriteDragger_)
        spriteDragger_->Go();
}

// Brings each live unit of the player's team onto the player's half and sets its z to 0, keeping
// its y. This catches a unit dropped on the wrong side during the deployment, and each move is
// logged with its old and new position.
void VersusFightScene::CheckPos()
{
    const std::vector<GameObject*> team = teamManager_->getP1LiveList();
    logInfo("玩家当前英雄: {}", team.size());
    for (GameObject* unit : team) {
        const glm::vec3 at = unit->transform().position();
        const glm::vec3 moved{versus_side::onSide(at.x, playerSide_), at.y, 0};
        logInfo("{}: ({}, {}, {}) -> ({}, {}, {})", unit->name(), at.x, at.y, at.z, moved.x, moved.y, moved.z);
        unit->transform().setPosition(moved);
    }
}

// --- Judging

void VersusFightScene::onFrame()
{
    if (isFightEnd || !Constant::isFightStart)
        return;
    // Runs on the world's time: while the fight is paused nothing is added and no verdict can
    // fall.
    timer += world().time().deltaTime;
    if (timer < kJudgeSeconds)
        return;
    // Starts again from zero and drops what ran over the interval, so a long frame leads to one
    // judgement, not to several in a row.
    timer = 0;
    judge();
}

// Any tag other than the player's is counted as the opponent's.
int VersusFightScene::liveCount(const std::string& tag) const
{
    return static_cast<int>(tag == versus_side::kPlayerTag ? teamManager_->getP1LiveList().size()
                                                           : teamManager_->getP2LiveList().size());
}

FieldCount VersusFightScene::countField() const
{
    FieldCount field;
    field.playerLive = liveCount(std::string(versus_side::kPlayerTag));
    field.opponentLive = liveCount(std::string(versus_side::kOpponentTag));
    field.playerCastle = static_cast<bool>(P1城堡Base);
    // Down means placed and no longer live; a castle that was never placed must not count as
    // fallen.
    field.playerCastleDown = P1城堡Base && !P1城堡Base->isLive;
    field.opponentCastle = static_cast<bool>(P2城堡Base);
    field.opponentCastleDown = P2城堡Base && !P2城堡Base->isLive;
    field.finalRound = stageNO == 10;
    return field;
}

void VersusFightScene::judge()
{
    // Runs before the count, so whatever it changes on the field is already part of this
    // judgement.
    onJudging();
    const std::optional<FightVerdict> verdict = judgeField(countField(), drawRule());
    if (!verdict)
        return;
    // Raised before `onVerdict` is called. It keeps `onFrame` from judging again, so this path
    // gives a fight one verdict.
    isFightEnd = true;
    fightRoundResult = resultOf(*verdict);
    // Stores a half of the field, not a team: a player who stands on the right and wins leaves the
    // right side here.
    GameMan::Instance().lastFightRoundWinPos =
        std::string(playerWon(*verdict) ? playerSide_ : versus_side::opposite(playerSide_));
    logInfo("versus: {}", endsMatch(*verdict) ? (playerWon(*verdict) ? "P2城堡炸了,确定胜利" : "P1城堡炸了,输了")
                                              : (playerWon(*verdict) ? "敌队阵亡" : "本队阵亡"));
    onVerdict(*verdict);
}

// True for the first call only, so a caller can fill the panel once and leave on false. It also
// raises `isFightEnd`, which stops the judging when a fight is ended without a verdict.
bool VersusFightScene::openEndPanel()
{
    if (isEndShow)
        return false;
    isEndShow = true;
    isFightEnd = true;
    setShown(endPanel, true);
    return true;
}

void VersusFightScene::closeField(bool stopUnits)
{
    // The fight may end while it is slowed or sped up, and the end panels should run at normal
    // speed.
    world().setTimeScale(1);
    if (BattleController* inspect = world().findFirst<BattleController>())
        inspect->select(nullptr);
    // With `stopUnits` false the flag stays as it is, which is how `endRound` closes a round.
    if (stopUnits)
        teamManager_->isCanFight = false;
}

// Settles a round on the caller's own counters, which come in by reference. Fallen giants are
// taken off first, then the loser's hearts, then the statistics are added up, and the top bar is
// refreshed once the numbers are final. Call it once for a round, since each call subtracts again.
void VersusFightScene::endRound(FightVerdict verdict, int& playerHearts, int& opponentHearts, int& playerGiants,
                                int& opponentGiants)
{
    teamManager_->teamP1HeroMap.forEach([&](GameObject& object, HeroBase& unit) {
        if (object.name() == kLeftGiantName && !unit.isLive)
            --playerGiants;
    });
    teamManager_->teamP2HeroMap.forEach([&](GameObject& object, HeroBase& unit) {
        if (object.name() == kRightGiantName && !unit.isLive)
            --opponentGiants;
    });
    // A giant can stand on the field without being on the count, as `additionsOf` places one in a
    // tower state whatever the count says. If it falls at a count of 0, the -1 is brought back to
    // 0.
    playerGiants = std::max(playerGiants, 0);
    opponentGiants = std::max(opponentGiants, 0);
    closeField(false);
    const bool won = playerWon(verdict);
    // Counts the live units of the winning team, not only its heroes. A player who wins with 3
    // units standing takes 3 + 2 = 5 hearts from the opponent.
    const int survivors = liveCount(std::string(won ? versus_side::kPlayerTag : versus_side::kOpponentTag));
    (won ? opponentHearts : playerHearts) -= heartLoss(survivors);
    logInfo("扣血 {}", heartLoss(survivors));
    // A stored line-up may carry no name; the sentence still needs someone to lose the hearts.
    const std::string loser = opponentName().empty() ? std::string(kNamelessOpponent) : opponentName();
    setLabel(text_roundEndInfo, won ? fmt::format("本轮获胜, {} 失去 {} 点血", loser, heartLoss(survivors))
                                    : fmt::format("本轮失利, 失去 {} 点血", heartLoss(survivors)));
    setLabel(text_roundPingJia, std::string(roundRating(won, survivors)));
    showStatistics(false);
    // Has to follow the changes to hearts and giants above, or the bar would keep the values from
    // before the round.
    refreshTopBar();
    setShown(canvas_roundEnd, true);
    setShown(panel_roundEnd, true);
}

// The match records are kept by field half, so the player's side decides which one is `mine`.
// `sideRecord` makes a missing record, so the references handed to `endRound` point into the game
// state and the losses stay there.
void VersusFightScene::endLadderRound(FightVerdict verdict)
{
    GameMan& state = GameMan::Instance();
    const bool right = versus_side::isRight(playerSide());
    BattlePlayerData& mine = sideRecord(right ? state.battleRightData : state.battleLeftData);
    BattlePlayerData& theirs = sideRecord(right ? state.battleLeftData : state.battleRightData);
    endRound(verdict, mine.heartCount, theirs.heartCount, mine.towerCount, theirs.towerCount);
}

std::string VersusFightScene::ladderSideStatus(bool leftSide) const
{
    const GameMan& state = GameMan::Instance();
    const auto& side = leftSide ? state.battleLeftData : state.battleRightData;
    if (!side)
        return {};
    // Hearts may have gone below zero in the last round; the line shows 0 then.
    return fmt::format("血 {}/{}   巨人 {}", std::max(side->heartCount, 0), side->heartCountMax, side->towerCount);
}

// Reading the giant counts creates an empty record for a side that has none yet, so the game state
// can change although the method is const. The round number is passed on as the giants' level.
std::vector<FieldAddition> VersusFightScene::ladderAdditions() const
{
    GameMan& state = GameMan::Instance();
    const int left = sideRecord(state.battleLeftData).towerCount;
    const int right = sideRecord(state.battleRightData).towerCount;
    return additionsOf(state.curBattleAddState, left, right, stageNO);
}

// Adds this fight's units to the match totals and then shows either the round or the whole match.
// The adding happens in both cases, so a second call for the same fight would count its units
// twice.
void VersusFightScene::showStatistics(bool wholeMatch)
{
    GameMan& game = GameMan::Instance();
    std::vector<HeroBase*> mine = modelledUnits(teamManager_->teamP1HeroMap);
    std::vector<HeroBase*> theirs = modelledUnits(teamManager_->teamP2HeroMap);
    if (!wholeMatch) {
        logRoundCounters(mine);
        logRoundCounters(theirs);
    }
    addToTotals(mine, game.dictPlayerTotal_HeroName_HeroBase);
    addToTotals(theirs, game.dictOppoTotal_HeroName_HeroBase);
    std::vector<std::unique_ptr<HeroBase>> myCarriers;
    std::vector<std::unique_ptr<HeroBase>> theirCarriers;
    if (wholeMatch) {
        myCarriers = totalsCarriers(game.dictPlayerTotal_HeroName_HeroBase);
        theirCarriers = totalsCarriers(game.dictOppoTotal_HeroName_HeroBase);
        mine = pointersTo(myCarriers);
        theirs = pointersTo(theirCarriers);
    }
    // Taken from the rows about to be shown, so totals are measured against totals, and both
    // panels get the same maxima.
    const FightTotalMaxima best = bestOf(mine, theirs);
    const bool right = versus_side::isRight(playerSide_);
    const auto fill = [&best](const Ref<Panel_FightTotal>& panel, const std::vector<HeroBase*>& units,
                              const std::string& name) {
        if (!panel)
            return;
        panel->object().setActive(true);
        panel->Setup(units, name, best);
    };
    // The match panels are used only as a pair; if one is not assigned, both sides go to the
    // round's panels.
    const bool onEnd = wholeMatch && panel_matchTotal_left && panel_matchTotal_right;
    // Panels go by field half while the lists go by team, so for a player on the right units and
    // names change places together.
    fill(onEnd ? panel_matchTotal_left : panel_fightTotal_left, right ? theirs : mine,
         right ? opponentName() : playerName());
    fill(onEnd ? panel_matchTotal_right : panel_fightTotal_right, right ? mine : theirs,
         right ? playerName() : opponentName());
}

// Settles the position of each hero of the player's line-up and leaves the making of the unit to
// `spawn`. The stage's own points are preferred, and the side's default points step in when the
// stage has none.
void VersusFightScene::placeOwnHeroes(const std::function<void(const std::shared_ptr<HeroModel>&, int)>& spawn)
{
    GameMan& game = GameMan::Instance();
    const stage* points = game.GetCurStageHero();
    const bool right = versus_side::isRight(playerSide());
    PointList defaults = points ? (right ? points->p2PointList : points->p1PointList) : PointList{};
    if (defaults.empty())
        defaults = defaultPoints(playerSide());
    auto& heroes = game.HeroList;
    for (std::size_t i = 0; i < heroes.size() && i < static_cast<std::size_t>(kMaxSideHeroes); ++i) {
        // An empty slot keeps its number: with slot 1 empty, the hero in slot 2 still gets default
        // point 2 and index 2.
        if (!heroes[i])
            continue;
        // Written back to the hero before `spawn`, because `spawnOwnHero` places the unit at
        // `hero->pos`.
        heroes[i]->pos = ownPoint(heroes[i]->pos, defaults, static_cast<int>(i));
        spawn(heroes[i], static_cast<int>(i));
    }
}

// Works in two passes: live units first write where they stand into their models, then the hero
// list is turned into a stored round. A hero without a live unit is recorded too, at the position
// its model already had. Each call adds one more round to the play data.
void VersusFightScene::recordOwnLineup()
{
    for (GameObject* object : teamManager().getP1LiveList()) {
        HeroBase* unit = teamManager().GetHeroBase(object);
        // Giants, soldiers and castles stand on the team without a hero to record.
        if (!unit || !unit->heroModel) {
            logInfo("Error{}:no hero model", object->name());
            continue;
        }
        unit->heroModel->pos = object->transform().position();
    }
    SamllStagePlayerData round;
    for (const auto& hero : GameMan::Instance().HeroList) {
        if (!hero)
            continue;
        StageHero stored{.heroName = hero->HeroName, .pos_x = hero->pos.x, .pos_y = hero->pos.y};
        stored.HasE1 = hero->HasE1;
        stored.HasE2 = hero->HasE2;
        // A card is stored under its `SkillName`, the same name `fieldedRecord` writes, and empty
        // slots are left out.
        for (const auto& card : hero->HeroSkillList)
            if (card)
                stored.skillList.push_back(
                    {.CardName = card->SkillName, .CardLv = card->CardLv, .isSuper = card->isSuper});
        round.curHeroList.push_back(std::move(stored));
    }
    GameMan::Instance().stagePlayData.push_back(std::move(round));
}

// Whatever is not recognised as the right side, an unset value included, becomes the left.
std::string VersusFightScene::choosePlayerSide() const
{
    return std::string(versus_side::isRight(GameMan::Instance().curPlayerPos) ? versus_side::kRight
                                                                              : versus_side::kLeft);
}

int VersusFightScene::roundNumber() const
{
    // The stored index starts at 0, so index 0 is round 1; an index beyond the last round stays at
    // the final one.
    return std::clamp(GameMan::Instance().curSmallStageIndex + 1, 1, kLadderFinalRound);
}

std::string VersusFightScene::roundTitle() const
{
    return stageNO == kLadderFinalRound ? std::string("最终决战") : fmt::format("第{}轮", stageNO);
}

std::string VersusFightScene::playerName() const
{
    const GameMan& game = GameMan::Instance();
    return game.playData ? game.playData->name : std::string();
}

std::string VersusFightScene::opponentName() const
{
    return GameMan::Instance().play2Name;
}

// Lets up to five heroes of each team say a line after the fight, each with the given chance. Both
// lists are built by team and swapped at the end for a player on the right, since the chat lists
// stand by field half.
void VersusFightScene::showEndTalk(std::string_view winnerSide, int chance, float step)
{
    const auto talk = [&](const std::vector<HeroBase*>& units, bool winners) {
        std::vector<std::optional<FightEndTalkInfo>> lines;
        float delay = 1;
        for (std::size_t i = 0; i < units.size() && i < static_cast<std::size_t>(kTalkers); ++i) {
            if (!Common::百分比概率(chance)) {
                // A silent hero leaves an empty entry, which keeps the others at their own index.
                // The delay grows only with those who speak: with a step of 2 and the second hero
                // silent, the first speaks at 1 and the third at 3.
                lines.emplace_back();
                continue;
            }
            // The model is read without a test; this holds because `totalsCarriers` gives each of
            // its units one.
            lines.push_back(FightEndTalkInfo{.heroIconPath = units[i]->heroModel->IconPath,
                                             .delay = delay,
                                             .content = winners ? CommonFightEndTalk::RandomWinText()
                                                                : CommonFightEndTalk::RandomFailText()});
            delay += step;
        }
        return lines;
    };
    const bool right = versus_side::isRight(playerSide_);
    const bool playerWins = winnerSide == playerSide_;
    // The speakers are the heroes of the whole match, in the order they first fought, as the statistics list them.
    GameMan& game = GameMan::Instance();
    const std::vector<std::unique_ptr<HeroBase>> myCarriers = totalsCarriers(game.dictPlayerTotal_HeroName_HeroBase);
    const std::vector<std::unique_ptr<HeroBase>> theirCarriers = totalsCarriers(game.dictOppoTotal_HeroName_HeroBase);
    auto mine = talk(pointersTo(myCarriers), playerWins);
    auto theirs = talk(pointersTo(theirCarriers), !playerWins);
    if (战后聊天左List)
        战后聊天左List->Setup(right ? theirs : mine);
    if (战后聊天右List)
        战后聊天右List->Setup(right ? mine : theirs);
}

} // namespace zorvak
