/*
 * Runs a two-map ladder round on top of the shared versus fight scene, which reaches it through
 * overridden hooks. The player's line-up is placed first, then, in a ladder or test match, the
 * stored opponent's, and the ladder's field additions are rewritten for this map. Recording a
 * round keeps the player's line-up and, in the last round of a ladder match, uploads the match. A
 * verdict either ends the round or opens the end panel, where score and gold are paid.
 */
#include "game/versus/ladder/fight_manage.h"

#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "game/core/records/ladder_history.h"
#include "game/core/state/game_man.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/versus/fight/lineup_placement.h"
#include "game/versus/fight/match_state.h"
#include "game/versus/fight/versus_sides.h"
#include "game/versus/ladder/match_upload.h"
#include "game/versus/protocol/battle_oppo_data.h"
#include "game/versus/protocol/game_server_client.h"

#include <fmt/format.h>

#include <array>

namespace zorvak {

namespace {

// The y of the soldiers on each side: three rows on two sides make the six.
constexpr std::array<float, 3> kSoldierRows{-1, 0, 1};

GameMan& game()
{
    return GameMan::Instance();
}

/// A stored point, sign and all; a zero coordinate takes the default point's, a point off the field the whole
/// default point.
glm::vec2 storedPoint(const StageHero& hero, const stageHeroPoint& fallback)
{
    // The field check comes first, so single coordinates are filled in only for a point that is on
    // the field: there, a stored (-3, 0) with the default (-2, 1) gives (-3, 1).
    if (!isOnField(hero.pos_x, hero.pos_y))
        return {fallback.x, fallback.y};
    return {hero.pos_x == 0 ? fallback.x : hero.pos_x, hero.pos_y == 0 ? fallback.y : hero.pos_y};
}

} // namespace

std::string twoMapLabel(std::string_view sceneName)
{
    if (sceneName == "4Map1")
        return "战场-密林";
    if (sceneName == "4Map2")
        return "战场-海岛";
    if (sceneName == "4Map3")
        return "战场-石头广场";
    return {};
}

std::vector<FieldAddition> twoMapAdditions(std::vector<FieldAddition> ladder)
{
    std::vector<FieldAddition> adds;
    bool soldiers = false;
    for (FieldAddition& add : ladder) {
        // The ladder's own soldiers are dropped, however many there are, and finding even one
        // brings in the full set of six below. A ladder state without soldiers gets none.
        if (add.prefab == VersusFightScene::kSoldier) {
            soldiers = true;
            continue;
        }
        // Giants keep their y and only have x overwritten, to -5 or 5; other additions pass
        // through unchanged.
        if (add.prefab == VersusFightScene::kLeftGiant)
            add.at.x = -FightManage::kGiantX;
        else if (add.prefab == VersusFightScene::kRightGiant)
            add.at.x = FightManage::kGiantX;
        adds.push_back(add);
    }
    if (!soldiers)
        return adds;
    for (float y : kSoldierRows)
        adds.push_back({VersusFightScene::kSoldier, {-FightManage::kSoldierX, y, 0}, "P1", "", 1});
    for (float y : kSoldierRows)
        adds.push_back({VersusFightScene::kSoldier, {FightManage::kSoldierX, y, 0}, "P2", "", 1});
    return adds;
}

void FightManage::onCreate()
{
    VersusFightScene::onCreate();
    last_ = this;
}

std::string FightManage::sideStatus(bool leftSide) const
{
    return ladderSideStatus(leftSide);
}

void FightManage::placeLineups()
{
    placeOwn();
    const PlayType type = game().playType;
    if (type == PlayType::对战模式 || type == PlayType::测试模式)
        placeOpponent();
}

void FightManage::placeOwn()
{
    placeOwnHeroes([this](const std::shared_ptr<HeroModel>& hero, int index) {
        // The team's info rows, which the scene hides with the team panel once the line-up stands.
        const auto row = static_cast<std::size_t>(index);
        if (row < P1HeroInfoList.size() && P1HeroInfoList[row])
            UpdateHeroInfoPanel(*P1HeroInfoList[row], *hero);
        // This older fight leaves the hero's evolution flags as the shop set them.
        const bool e1 = hero->HasE1;
        // The hero model is shared, so both flags are read before the spawn and written back after
        // it. Restoring them earlier would leave any change made by spawnOwnHero in place.
        const bool e2 = hero->HasE2;
        spawnOwnHero(hero, index, stageNO);
        hero->HasE1 = e1;
        hero->HasE2 = e2;
    });
}

void FightManage::placeOpponent()
{
    SamllStagePlayerData* round = opponentRound();
    // Without a stored round there is neither an opponent team nor a preview.
    if (!round)
        return;
    const PointList defaults = defaultPoints(versus_side::opposite(playerSide()));
    std::vector<StageHero> fielded;
    for (const StageHero& hero : round->curHeroList) {
        if (static_cast<int>(fielded.size()) == kMaxSideHeroes) {
            ++skippedOpponents_;
            continue;
        }
        // The slot is the number of units standing so far, not the position in the stored list. If
        // the second of three heroes fails to spawn, the third takes index 1, its default point
        // and the name "敌人2".
        const int index = static_cast<int>(fielded.size());
        const glm::vec2 at = storedPoint(hero, pointAt(defaults, index));
        // The flags are cleared on a copy, because the stored round is const here and the preview
        // record below is made from the unaltered hero.
        StageHero plain = hero;
        plain.HasE1 = false;
        plain.HasE2 = false;
        Ref<GameObject> unit = spawnStoredHero(plain, {at.x, at.y, 0}, versus_side::kOpponentTag,
                                               "敌人" + std::to_string(index + 1), stageNO, true);
        if (!unit)
            continue;
        opponents_.push_back(unit);
        fielded.push_back(fieldedRecord(hero));
    }
    showPreview(fielded, game().play2Name);
}

void FightManage::addFieldUnits()
{
    addAll(twoMapAdditions(ladderAdditions()));
}

// --- Go

void FightManage::Pub_ShowOppo()
{
    for (const auto& entry : teamManager().teamP2HeroMap.entries())
        if (entry.object)
            entry.object->setActive(true);
}

void FightManage::recordRound()
{
    logInfo("StageNO:{}", stageNO);
    // The line-up is recorded before the upload check, so round 10 is already recorded when the
    // match goes out.
    recordOwnLineup();
    if (stageNO == kFinalRound && game().playType == PlayType::对战模式)
        uploadMatch();
}

void FightManage::uploadMatch()
{
    // One upload in two goes under a drawn name.
    std::string name = rng().range(0, 2) == 0 ? Common::GetRandomName() : playerName();
    uploadLadderMatch(std::move(name), playerSide(), twoMapLabel(game().battleMapScenesName));
}

// --- Judging

void FightManage::onJudging()
{
    logInfo("p1Count {}", liveCount(std::string(versus_side::kPlayerTag)));
    logInfo("p2Count {}", liveCount(std::string(versus_side::kOpponentTag)));
}

void FightManage::onVerdict(FightVerdict verdict)
{
    // A verdict that ends the match must return here; falling through would also run the ordinary
    // round end.
    if (endsMatch(verdict)) {
        // The units fight on behind the end panel.
        closeField(false);
        ShowEndPanel();
        return;
    }
    endLadderRound(verdict);
}

void FightManage::ShowEndPanel()
{
    // Everything below changes the player's record, so a refused opening has to leave before the
    // match is counted and paid a second time.
    if (!openEndPanel())
        return;
    GameMan& state = game();
    PlayerData& record = state.record();
    ++record.ladderCount;
    showStatistics(true);
    // Score and gold are copied before payment because the label shows the old value beside the
    // change. With score 100 and gold 30, a win reads "100 + 20" and "30 +10", and the record then
    // holds 120 and 40.
    const int score = record.score;
    const int gold = record.gold;
    const auto pay = [&](std::string result, int scoreChange, int goldChange) {
        setLabel(text_endResult, std::move(result));
        setLabel(text_endInfo, fmt::format("当前积分:  {} {} {}\r\n当前金币: {} +{}", score,
                                           scoreChange < 0 ? '-' : '+', kScoreStep, gold, goldChange));
        record.score += scoreChange;
        record.gold += goldChange;
        // UpdatePlayer runs after both sums are changed, so it works on the paid record.
        state.UpdatePlayer();
    };
    switch (fightRoundResult) {
    case match_result::kLost:
        isWin = false;
        // The report waits for its answer, which changes nothing here.
        GameServerClient().updateLadderWin(fightRoundResult == match_result::kLost, BattleOppoData::ladder.ID);
        pay("失 败", -kScoreStep, kLostGold);
        break;
    // A draw costs the same 20 points as a defeat but pays 50 gold; it sends no win report and
    // leaves isWin as it was.
    case match_result::kDraw:
        pay("和 局", -kScoreStep, kDrawGold);
        break;
    case match_result::kWon:
        isWin = true;
        // The report waits for its answer, which changes nothing here.
        GameServerClient().updateLadderWin(fightRoundResult == match_result::kLost, BattleOppoData::ladder.ID);
        pay("胜 利", kScoreStep, kWonGold);
        break;
    default:
        break;
    }
}

// --- Buttons

void FightManage::Btn_End()
{
    loadIfPresent(kMenuScene, *this);
}

void FightManage::toShop()
{
    // The stage index moves on only once the shop load is accepted, so a refused load leaves the
    // player in the same round.
    if (!loadIfPresent(kShopScene, *this))
        return;
    ++game().curSmallStageIndex;
}

void FightManage::Btn_WinOK()
{
    logInfo("Win");
    toShop();
}

void FightManage::Btn_LoseOK()
{
    toShop();
}

} // namespace zorvak
