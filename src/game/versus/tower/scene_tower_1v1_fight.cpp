/*
 * Runs one floor of a tower climb as a versus fight against a stored opponent line-up. Set-up
 * picks the map and side from the opponent's floor record, then places the opponent, the player's
 * heroes and the floor's extra units. At Go the player's line-up is written into the climb record
 * and the stage index in GameMan moves on. The verdict then leads either to the floor's pay and
 * the shop or menu, or to the end panel, which pays the top and uploads the climb.
 */
#include "game/versus/tower/scene_tower_1v1_fight.h"

#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/core/state/game_man.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/versus/fight/lineup_placement.h"
#include "game/versus/fight/match_state.h"
#include "game/versus/fight/versus_sides.h"
#include "game/versus/protocol/battle_oppo_data.h"
#include "game/versus/protocol/game_server_client.h"
#include "game/versus/tower/tower_climb.h"
#include "game/versus/tower/tower_state.h"
#include "platform/log.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvak {

namespace {

constexpr int kSoldierChance = 50;
constexpr int kTalkChance = 60;
constexpr float kTalkStep = 1;

GameMan& game()
{
    return GameMan::Instance();
}

/// The floor `index` of the chosen opponent's climb; its last floor when it has fewer; null when it has none.
SamllTowerPlayerData* floorOf(int index)
{
    auto& floors = game().towerOppoDataList;
    if (floors.empty())
        return nullptr;
    // With 3 floors stored, index 5 gives the third and index -1 the first. The pointer leads into
    // GameMan's own vector, so it holds only until that vector changes.
    const auto at = std::min<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), floors.size() - 1);
    return &floors[at];
}

/// A hero of the player's line-up as the floor record keeps it.
StageHero storedHero(const HeroModel& hero)
{
    StageHero stored{.heroName = hero.HeroName, .pos_x = hero.pos.x, .pos_y = hero.pos.y};
    stored.HasE1 = hero.HasE1;
    stored.HasE2 = hero.HasE2;
    // Empty card slots are dropped, so the stored skill list may be shorter than the hero's.
    for (const auto& card : hero.HeroSkillList)
        if (card)
            stored.skillList.push_back({.CardName = card->SkillName, .CardLv = card->CardLv, .isSuper = card->isSuper});
    return stored;
}

} // namespace

void Scene_Tower1V1Fight::onCreate()
{
    // The map name is settled before the base set-up runs. A floor without a map name, or no floor
    // at all, falls back to a drawn map.
    const SamllTowerPlayerData* floor = floorOf(game().curTowerStageIndex);
    curMapName = floor ? floor->mapName : std::string();
    if (curMapName.empty())
        curMapName = std::string(tower::mapOfPick(tower::drawMapPick()));
    VersusFightScene::onCreate();
    tower_ = this;
}

void Scene_Tower1V1Fight::onDestroy()
{
    // Cleared only while it still points here, so that a scene created before this one is
    // destroyed keeps its own registration.
    if (tower_.get() == this)
        tower_ = nullptr;
    VersusFightScene::onDestroy();
}

std::string Scene_Tower1V1Fight::choosePlayerSide() const
{
    const SamllTowerPlayerData* floor = floorOf(game().curTowerStageIndex);
    std::string side = tower::playerSideAgainst(floor ? floor->playerPos : std::string(), game().curPlayerPos);
    // Although the method is const, it stores the side in GameMan, where the next floor's choice
    // starts from it.
    game().curPlayerPos = side;
    return side;
}

int Scene_Tower1V1Fight::roundNumber() const
{
    // Stage index 0 is round 1. recordFloor raises the index at Go, so a call after that counts
    // one further, up to kFloors.
    return std::clamp(game().curTowerStageIndex + 1, 1, tower::kFloors);
}

std::string Scene_Tower1V1Fight::roundTitle() const
{
    return stageNO == tower::kFloors ? std::string("挑战传奇塔主") : fmt::format("高塔第{}层", stageNO);
}

std::string Scene_Tower1V1Fight::playerName() const
{
    return game().playData ? game().playData->name : std::string();
}

std::string Scene_Tower1V1Fight::opponentName() const
{
    return TowerState::curTowerData.UserName;
}

bool Scene_Tower1V1Fight::onTop() const
{
    return floorIndex() == tower::kLastFloorIndex;
}

DrawRule Scene_Tower1V1Fight::drawRule() const
{
    // Castles never attack, so two castles left alone would stand there for ever.
    return onTop() ? DrawRule::CastlesAlone : DrawRule::None;
}

// --- Set-up

void Scene_Tower1V1Fight::placeLineups()
{
    // The opponent first: its stored side settled the player's.
    placeOpponent();
    placeOwn();
}

void Scene_Tower1V1Fight::placeOpponent()
{
    SamllTowerPlayerData* floor = floorOf(floorIndex());
    if (!floor) {
        logWarning("tower: the opponent's climb has no floor {}", stageNO);
        return;
    }
    const std::string_view side = versus_side::opposite(playerSide());
    const PointList defaults = defaultPoints(side);
    std::vector<StageHero> fielded;
    for (const StageHero& hero : floor->curHeroList) {
        // The limit counts units that really stand on the field; heroes beyond it are only
        // tallied.
        if (static_cast<int>(fielded.size()) == kMaxSideHeroes) {
            ++skippedOpponents_;
            continue;
        }
        const int index = static_cast<int>(fielded.size());
        // The stored x is turned to the opponent's half first, and the field check then works on
        // the turned point. A point off the field is replaced by the default point of this slot.
        glm::vec2 at{versus_side::onSide(hero.pos_x, side), hero.pos_y};
        if (!isOnField(at.x, at.y)) {
            const stageHeroPoint& fallback = pointAt(defaults, index);
            at = {fallback.x, fallback.y};
        }
        Ref<GameObject> unit = spawnStoredHero(hero, {at.x, at.y, 0}, versus_side::kOpponentTag,
                                               "敌人" + std::to_string(index + 1), tower::kUnitLevel, true);
        // A failed spawn uses up no slot: if the second hero fails, the third takes index 1, with
        // its default point and the name 敌人2.
        if (!unit)
            continue;
        opponents_.push_back(unit);
        // The preview gets the position actually used, which can differ from the stored one after
        // a turn or a fallback.
        StageHero shown = fieldedRecord(hero);
        shown.pos_x = at.x;
        shown.pos_y = at.y;
        fielded.push_back(std::move(shown));
    }
    showPreview(fielded, opponentName());
}

void Scene_Tower1V1Fight::placeOwn()
{
    auto& heroes = game().HeroList;
    for (std::size_t i = 0; i < heroes.size() && i < static_cast<std::size_t>(kMaxSideHeroes); ++i) {
        // An empty entry keeps its index, so the heroes behind it do not move up, unlike on the
        // opponent's side.
        if (!heroes[i])
            continue;
        // The start point is written back into the model before the spawn, so HeroList holds it as
        // well.
        heroes[i]->pos = tower::ownStart(heroes[i]->pos, playerSide());
        spawnOwnHero(heroes[i], static_cast<int>(i), tower::kUnitLevel);
    }
}

void Scene_Tower1V1Fight::addFieldUnits()
{
    const bool top = onTop();
    // On the top floor the soldier chance is not rolled at all; four random rows are drawn there
    // instead, and other floors pass an empty list.
    const bool soldiers = !top && Common::百分比概率(kSoldierChance);
    std::vector<float> rows;
    if (top)
        for (int i = 0; i < 4; ++i)
            rows.push_back(rng().range(-tower::kGiantSpreadY, tower::kGiantSpreadY));
    addAll(tower::floorAdditions(floorIndex(), soldiers, rows));
}

// --- Go

void Scene_Tower1V1Fight::Pub_Go()
{
    VersusFightScene::Pub_Go();
    recordFloor();
}

void Scene_Tower1V1Fight::recordFloor()
{
    // Stage index 0 starts a new climb and drops the floors of the previous one; later floors are
    // appended.
    GameMan& state = game();
    if (state.curTowerStageIndex == 0)
        state.towerPlayerData = TowerPlayerData{};
    SamllTowerPlayerData floor{.mapName = curMapName, .playerPos = playerSide()};
    for (GameObject* object : teamManager().getP1LiveList()) {
        HeroBase* unit = teamManager().GetHeroBase(object);
        if (!unit || !unit->heroModel) {
            logInfo("Error{}:no hero model", object->name());
            continue;
        }
        // Each hero keeps its own point, also beside another of the same name.
        unit->heroModel->pos = object->transform().position();
    }
    for (const auto& hero : state.HeroList)
        if (hero)
            floor.curHeroList.push_back(storedHero(*hero));
    state.towerPlayerData.towerRoundData.push_back(std::move(floor));
    // Raised at Go, before the fight is decided, so the next scene of this kind reads the
    // following floor.
    ++state.curTowerStageIndex;
    logInfo("tower: floor {} recorded", stageNO);
}

// --- Verdicts

void Scene_Tower1V1Fight::onVerdict(FightVerdict verdict)
{
    // The top floor ends the match with any verdict; lower floors do so only when endsMatch says
    // so.
    if (onTop() || endsMatch(verdict)) {
        if (!playerWon(verdict)) {
            // Two castles left alone end the top floor as lost.
            fightRoundResult = match_result::kLost;
            game().lastFightRoundWinPos = std::string(versus_side::opposite(playerSide()));
        }
        closeField(true);
        ShowEndPanel();
        return;
    }
    int playerHearts = 0;
    int opponentHearts = 0;
    int playerGiants = 0;
    int opponentGiants = 0;
    // endRound fills these counts by reference; the floor panel needs only whether the player won.
    endRound(verdict, playerHearts, opponentHearts, playerGiants, opponentGiants);
    showRoundEnd(playerWon(verdict));
}

void Scene_Tower1V1Fight::showRoundEnd(bool won)
{
    // Kept for Btn_NextRound, which chooses between the shop and the menu by it.
    floorWon_ = won;
    GameMan& state = game();
    const tower::FloorEndTexts texts = tower::payFloor(state.record(), floorIndex(), won);
    setLabel(text_roundPingJia, texts.rating);
    setLabel(text_roundEndInfo, texts.info);
    setLabel(text_nextRound, won ? "下一层" : "返回");
    // The pay has to be in the record before the player is updated.
    state.UpdatePlayer();
    setShown(canvas_roundEnd, true);
    setShown(panel_roundEnd, true);
}

void Scene_Tower1V1Fight::ShowEndPanel()
{
    // Nothing is paid, reported or uploaded unless the panel opens.
    if (!openEndPanel())
        return;
    GameMan& state = game();
    PlayerData& record = state.record();
    const bool won = fightRoundResult == match_result::kWon;
    const tower::ClimbEndTexts texts = tower::payTop(record, won);
    state.UpdatePlayer();
    // The top floor's own fight: every floor had another opponent, and the panels have room for one line-up.
    state.dictPlayerTotal_HeroName_HeroBase.clear();
    state.dictOppoTotal_HeroName_HeroBase.clear();
    showStatistics(true);
    showEndTalk(state.lastFightRoundWinPos, kTalkChance, kTalkStep);
    // When the climb ends without a win, a win is reported for the opponent's ladder entry; ID 0
    // means there is no entry to report for.
    if (!won && BattleOppoData::ladder.ID != 0)
        GameServerClient().updateLadderWin(true, BattleOppoData::ladder.ID);
    setLabel(text_endResult, texts.result);
    setLabel(text_endInfo, texts.info);
    upload(tower::kLastFloorIndex, won);
}

void Scene_Tower1V1Fight::upload(int endFloorIndex, bool towerMaster)
{
    if (uploaded_)
        return;
    // Set before the request, so a call without an answer is not repeated; uploadedClimbs_ counts
    // only the answered ones.
    uploaded_ = true;
    const PlayerData& record = game().record();
    const auto id = GameServerClient().addTowerData(
        tower::climbUpload(record, endFloorIndex, towerMaster, game().towerPlayerData.towerRoundData));
    if (id)
        ++uploadedClimbs_;
    logInfo("tower: climb uploaded {}", id ? std::to_string(*id) : std::string("without an answer"));
}

// --- Buttons

void Scene_Tower1V1Fight::Btn_NextRound()
{
    if (floorWon_) {
        loadIfPresent(kShopScene, *this);
        return;
    }
    // A lost floor ends the climb, so it is uploaded before the scene changes. After a win the
    // climb goes on through the shop and nothing is sent yet.
    upload(floorIndex(), false);
    loadIfPresent(kMenuScene, *this);
}

void Scene_Tower1V1Fight::Btn_End()
{
    // No upload is needed here, as ShowEndPanel has already requested it.
    loadIfPresent(kMenuScene, *this);
}

} // namespace zorvak
