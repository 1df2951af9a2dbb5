/*
 * Runs one ladder round by filling in the hooks of VersusFightScene: both line-ups are placed, Go
 * records the player's own, and a verdict either ends the round or opens the match-end panel. The
 * opponent comes from BattleOppoData::ladder, while progress, record and history live in GameMan.
 * The end panel pays the result first, then reports it, rolls the dice and saves the history.
 */
#include "game/versus/ladder/scene_1v1_fight.h"

#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "game/core/services/tk_sdk.h"
#include "game/core/state/game_man.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/versus/fight/lineup_placement.h"
#include "game/versus/fight/match_state.h"
#include "game/versus/fight/versus_sides.h"
#include "game/versus/ladder/ladder_match_end.h"
#include "game/versus/ladder/match_upload.h"
#include "game/versus/protocol/battle_oppo_data.h"
#include "game/versus/protocol/game_server_client.h"

namespace zorvak {

namespace {

constexpr int kNicknameDrawRange = 10000;

GameMan& game()
{
    return GameMan::Instance();
}

} // namespace

void Scene_1V1Fight::onCreate()
{
    VersusFightScene::onCreate();
    ladder_ = this;
    // LadderAD passes this same kDiceReward name to ShowAD; the two must match for a watched video
    // to lead to Pub_ADReward.
    TKSDK::instance().bindReward(kDiceReward, *this, [this] { Pub_ADReward(); });
}

void Scene_1V1Fight::onDestroy()
{
    // Another scene may have registered itself before this one is destroyed, so the pointer is
    // cleared just when it is still this scene's.
    if (ladder_.get() == this)
        ladder_ = nullptr;
    VersusFightScene::onDestroy();
}

std::string Scene_1V1Fight::mapName() const
{
    return BattleOppoData::ladder.MapName;
}

void Scene_1V1Fight::placeLineups()
{
    placeOwn();
    const PlayType type = game().playType;
    // In other play modes the opponent's half gets no stored line-up.
    if (type == PlayType::对战模式 || type == PlayType::测试模式)
        placeOpponent();
}

void Scene_1V1Fight::placeOwn()
{
    placeOwnHeroes([this](const std::shared_ptr<HeroModel>& hero, int index) { spawnOwnHero(hero, index, stageNO); });
}

void Scene_1V1Fight::placeOpponent()
{
    SamllStagePlayerData* round = opponentRound();
    if (!round)
        return;
    const std::string_view side = versus_side::opposite(playerSide());
    const PointList defaults = defaultPoints(side);
    // The round as it is fought: what this game cannot field leaves the record, the rest stands where it fights.
    std::vector<StageHero> fielded;
    for (StageHero& hero : round->curHeroList) {
        if (static_cast<int>(fielded.size()) == kMaxSideHeroes) {
            ++skippedOpponents_;
            continue;
        }
        // Counts fielded heroes, not stored ones: if the second stored hero cannot be spawned, the
        // third takes its index 1, its default point and its name 敌人2.
        const int index = static_cast<int>(fielded.size());
        const glm::vec2 at = opponentPoint(hero, pointAt(defaults, index), side);
        // Written back before the hero is recorded, so the round holds the place where it really
        // stands.
        hero.pos_x = at.x;
        hero.pos_y = at.y;
        Ref<GameObject> unit = spawnStoredHero(hero, {at.x, at.y, 0}, versus_side::kOpponentTag,
                                               "敌人" + std::to_string(index + 1), stageNO, true);
        if (!unit)
            continue;
        opponents_.push_back(unit);
        fielded.push_back(fieldedRecord(hero));
    }
    // Replaces the stored round, so that later readers such as saveHistory get the heroes that
    // fought.
    round->curHeroList = fielded;
    showPreview(round->curHeroList, game().play2Name);
}

void Scene_1V1Fight::addFieldUnits()
{
    addAll(ladderAdditions());
}

std::string Scene_1V1Fight::sideStatus(bool leftSide) const
{
    return ladderSideStatus(leftSide);
}

// --- Go

void Scene_1V1Fight::onGo()
{
    // Recording comes before the upload, which takes its rounds from GameMan.
    recordOwnLineup();
    logInfo("StageNO:{}", stageNO);
    if (stageNO == kFinalRound && game().playType == PlayType::对战模式)
        uploadMatch();
}

void Scene_1V1Fight::uploadMatch()
{
    std::string name = playerName();
    if (uploadsUnderNickname(name, rng().range(0, kNicknameDrawRange)))
        name = Common::GetRandomName();
    // A failed upload leaves the id of the previous one in place.
    if (const std::optional<int> id = uploadLadderMatch(std::move(name), playerSide(), BattleOppoData::ladder.MapName))
        lastUploadId_ = *id;
}

// --- Verdicts

void Scene_1V1Fight::onVerdict(FightVerdict verdict)
{
    if (endsMatch(verdict)) {
        closeField(verdict != FightVerdict::Draw);
        ShowEndPanel();
        return;
    }
    endLadderRound(verdict);
}

void Scene_1V1Fight::ShowEndPanel()
{
    // When the panel does not open, nothing below runs, so the match is not paid or counted again.
    if (!openEndPanel())
        return;
    GameMan& state = game();
    PlayerData& record = state.record();
    showStatistics(true);
    showEndTalk(state.lastFightRoundWinPos, 60, 1);
    // Changes the record at once, hence its place before the gold label, which shows the new
    // total, and before UpdatePlayer. The info text still shows the gold from before the payment.
    const MatchEndTexts texts = payMatchEnd(record, fightRoundResult);
    if (fightRoundResult == match_result::kLost)
        setShown(line_tower, false);
    GameServerClient().reportLadderResult(fightRoundResult, BattleOppoData::ladder.ID);
    setLabel(text_endResult, texts.result);
    setLabel(text_endInfo, texts.info);
    setLabel(text_gold, std::to_string(record.gold));
    state.UpdatePlayer();
    Roll();
    saveHistory();
}

void Scene_1V1Fight::saveHistory()
{
    GameMan& state = game();
    LadderResult result;
    result.round = stageNO;
    result.mapName = BattleOppoData::ladder.MapName;
    result.curBattleAddState = state.curBattleAddState;
    result.myPos = playerSide();
    result.myName = playerName();
    // Without a recorded round, myData keeps its default value.
    if (!state.stagePlayData.empty())
        result.myData = state.stagePlayData.back();
    result.leftTownCount = sideRecord(state.battleLeftData).towerCount;
    result.rightTownCount = sideRecord(state.battleRightData).towerCount;
    result.enemyName = state.play2Name;
    if (const SamllStagePlayerData* round = opponentRound())
        result.enemyData = *round;
    result.gameResult = fightRoundResult;
    addToHistory(state.EnsureLadderHis(), std::move(result));
    state.SaveLadderHis();
}

void Scene_1V1Fight::Roll()
{
    PlayerData& record = game().record();
    const DiceRoll roll = diceRoll(Common::Rand(1, 100));
    setLabel(text_骰子info, payDice(record, roll, rng()));
    game().UpdatePlayer();
    // Read from the record rather than added up from the roll, because a talent grant can pay gold
    // beyond roll.gold.
    setLabel(text_gold, std::to_string(record.gold));
}

void Scene_1V1Fight::Pub_ADReward()
{
    Roll();
    // Hidden after the paid throw, so the panel does not offer a second video.
    setShown(line_AD, false);
}

// --- Buttons

void Scene_1V1Fight::Btn_NextRound()
{
    if (!loadIfPresent(kShopScene, *this))
        return;
    // Reached just when the shop scene could be loaded, so a missing scene does not move the round
    // on.
    ++game().curSmallStageIndex;
}

void Scene_1V1Fight::Btn_End()
{
    loadIfPresent(kMenuScene, *this);
}

void Scene_1V1Fight::Btn_GoTower()
{
    GameMan& state = game();
    // The index counts from 0: 9 is round 10. From there the button leads to the tower, and from
    // earlier rounds to the shop with isNeedShopTo10 set.
    if (state.curSmallStageIndex == kFinalRound - 1) {
        // Looked up before InitTowerFight, so no tower data is fetched for a scene that cannot
        // open.
        if (!findSceneRecipe(kTowerShopScene)) {
            Pub_ShowHint("这里还没有开放");
            return;
        }
        if (!state.InitTowerFight()) {
            Pub_ShowHint(kTowerFailHint);
            return;
        }
        loadIfPresent(kTowerShopScene, *this);
        return;
    }
    if (!findSceneRecipe(kShopScene)) {
        Pub_ShowHint("这里还没有开放");
        return;
    }
    // Both fields are written before the load, so the shop scene finds them in place.
    state.isNeedShopTo10 = true;
    ++state.curSmallStageIndex;
    loadIfPresent(kShopScene, *this);
}

} // namespace zorvak
