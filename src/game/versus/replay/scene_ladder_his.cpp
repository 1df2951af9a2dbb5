/*
 * Takes the chosen ladder record from `GameMan` and feeds it to the shared versus fight.
 * `onCreate` copies the record, and the overrides for side, round, names and map answer from that
 * copy. `placeLineups` and `addFieldUnits` put the stored heroes, giants, castles and soldiers on
 * the field. The verdict closes the field and opens the end panel, and `Btn_End` leads back to the
 * menu.
 */
#include "game/versus/replay/scene_ladder_his.h"

#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/core/state/game_man.h"
#include "game/versus/fight/lineup_placement.h"
#include "game/versus/fight/versus_sides.h"
#include "platform/log.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace zorvak {

namespace {

constexpr int kTalkChance = 30;
constexpr float kTalkStep = 1.5f;
constexpr std::array<glm::vec2, 4> kLeftSoldiers{{{-4.5f, 4}, {-4.5f, 5}, {-4.5f, -4}, {-4.5f, -5}}};
// The left points with both signs turned, entry by entry: (-4.5, 4) on the left answers to (4.5,
// -4) here.
constexpr std::array<glm::vec2, 4> kRightSoldiers{{{4.5f, -4}, {4.5f, -5}, {4.5f, 4}, {4.5f, 5}}};

GameMan& game()
{
    return GameMan::Instance();
}

} // namespace

void Scene_LadderHis::onCreate()
{
    // The copy comes before the base creation, which may already ask the overrides for the map,
    // the side or the round. With no record chosen, the default `LadderResult` stands in and its
    // line-ups are what gets placed.
    if (game().curLadderResult)
        curLadderResult = *game().curLadderResult;
    else
        logWarning("replay: no ladder record chosen; an empty field");
    VersusFightScene::onCreate();
    replay_ = this;
}

void Scene_LadderHis::onDestroy()
{
    // Cleared only while it still points here, so a replay created in the meantime keeps its
    // place.
    if (replay_.get() == this)
        replay_ = nullptr;
    VersusFightScene::onDestroy();
}

std::string Scene_LadderHis::choosePlayerSide() const
{
    return std::string(versus_side::isRight(curLadderResult.myPos) ? versus_side::kRight : versus_side::kLeft);
}

// Keeps a stored round within 1 to 10: 0 becomes 1, and 12 becomes 10.
int Scene_LadderHis::roundNumber() const
{
    return std::clamp(curLadderResult.round, 1, kFinalRound);
}

std::string Scene_LadderHis::roundTitle() const
{
    return stageNO == kFinalRound ? std::string("最终决战") : fmt::format("第{}轮", stageNO);
}

void Scene_LadderHis::placeLineups()
{
    // The opponents are placed hidden, and the ones that were really fielded go to the preview.
    const std::vector<StageHero> shown =
        placeStored(curLadderResult.enemyData.curHeroList, versus_side::kOpponentTag, "敌人", true);
    placeStored(curLadderResult.myData.curHeroList, versus_side::kPlayerTag, "英雄", false);
    showPreview(shown, opponentName());
}

// The limit and the unit numbers count fielded heroes, not stored ones. If the second of three
// heroes cannot be spawned, the third becomes number 2 and no slot is lost.
std::vector<StageHero> Scene_LadderHis::placeStored(const std::vector<StageHero>& heroes, std::string_view teamTag,
                                                    std::string_view namePrefix, bool hidden)
{
    std::vector<StageHero> fielded;
    for (const StageHero& hero : heroes) {
        if (static_cast<int>(fielded.size()) == kMaxSideHeroes)
            break;
        logInfo("hero {}", hero.heroName);
        for (const stageHeroSkill& card : hero.skillList)
            logInfo("shs {}", card.CardName);
        const std::string name = fmt::format("{}{}", namePrefix, fielded.size() + 1);
        // The round is replayed as it was fought: every unit where it stood.
        if (spawnStoredHero(hero, {hero.pos_x, hero.pos_y, 0}, teamTag, name, stageNO, hidden))
            fielded.push_back(fieldedRecord(hero));
    }
    return fielded;
}

// The first soldier entry is replaced by eight soldiers, four for each side, which take its
// prefab, name and level but not its point or team. Later soldier entries are dropped. A giant,
// two soldiers and a castle thus become ten entries: the giant, eight soldiers, the castle. A list
// without soldiers comes back unchanged.
std::vector<FieldAddition> replayAdditions(const std::vector<FieldAddition>& ladder)
{
    std::vector<FieldAddition> adds;
    bool soldiersPlaced = false;
    for (const FieldAddition& add : ladder) {
        if (add.prefab != VersusFightScene::kSoldier) {
            adds.push_back(add);
            continue;
        }
        if (soldiersPlaced)
            continue;
        soldiersPlaced = true;
        for (glm::vec2 at : kLeftSoldiers)
            adds.push_back({add.prefab, {at.x, at.y, 0}, "P1", add.name, add.level});
        for (glm::vec2 at : kRightSoldiers)
            adds.push_back({add.prefab, {at.x, at.y, 0}, "P2", add.name, add.level});
    }
    return adds;
}

void Scene_LadderHis::addFieldUnits()
{
    addAll(replayAdditions(additionsOf(curLadderResult.curBattleAddState, curLadderResult.leftTownCount,
                                       curLadderResult.rightTownCount, stageNO)));
}

// Only logs how many units each side has left; the verdict is not touched here.
void Scene_LadderHis::onJudging()
{
    logInfo("p1Count {}", liveCount(std::string(versus_side::kPlayerTag)));
    logInfo("p2Count {}", liveCount(std::string(versus_side::kOpponentTag)));
}

void Scene_LadderHis::onVerdict(FightVerdict verdict)
{
    closeField(verdict != FightVerdict::Draw);
    ShowEndPanel();
}

void Scene_LadderHis::ShowEndPanel()
{
    if (!openEndPanel())
        return;
    GameMan& state = game();
    // This round only, not a match the process played before.
    state.dictPlayerTotal_HeroName_HeroBase.clear();
    state.dictOppoTotal_HeroName_HeroBase.clear();
    showStatistics(true);
    // The winners speak the win lines, whichever side the player stood on.
    showEndTalk(state.lastFightRoundWinPos, kTalkChance, kTalkStep);
    // An outcome that is none of the three leaves the result word as it stands but no stale line below it.
    setLabel(text_endInfo, "");
    std::string word;
    switch (fightRoundResult) {
    case match_result::kLost:
        word = "失 败";
        isWin = false;
        break;
    // A draw leaves `isWin` as it was.
    case match_result::kDraw:
        word = "和 局";
        break;
    case match_result::kWon:
        word = "胜 利";
        isWin = true;
        break;
    default:
        return;
    }
    setLabel(text_endResult, word);
    setLabel(text_endInfo, word);
}

void Scene_LadderHis::Btn_End()
{
    // Back to normal speed first, so that a time scale changed during the fight does not carry
    // over into the menu.
    world().setTimeScale(1);
    world().loadScene(kMenuScene);
}

} // namespace zorvak
