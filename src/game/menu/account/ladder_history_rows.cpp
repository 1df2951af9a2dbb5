/*
 * Fills the ladder history panel and its rows and opens the replay of a row. The panel clears its
 * rows and adds one for each listed match; each row keeps a copy of its result, sorts the two
 * players to the left and right side, and later hands that copy to GameMan for the replay.
 */
#include "game/menu/account/ladder_history_rows.h"

#include "engine/ui/image.h"
#include "game/core/state/game_man.h"
#include "game/menu/scene_gate.h"

#include <algorithm>

namespace zorvak {

namespace {
constexpr int kWon = 1;
constexpr const char* kMyLeftSide = "左";
} // namespace

void ItemLadderHis::Setup(const LadderResult& result)
{
    ladderResult = result;
    // Only a win counts as one; a draw shows the player as the loser, like a loss.
    const bool won = result.gameResult == kWon;
    // Any value but the left mark puts the player on the right. The opponent's win flag is the
    // reverse of the player's, so exactly one side is shown as winner.
    if (result.myPos == kMyLeftSide) {
        LeftInit(result.myData, result.myName, false, won);
        RightInit(result.enemyData, result.enemyName, true, !won);
    } else {
        LeftInit(result.enemyData, result.enemyName, true, !won);
        RightInit(result.myData, result.myName, false, won);
    }
}

void ItemLadderHis::LeftInit(const SamllStagePlayerData& data, std::string_view name, bool opponent, bool won)
{
    if (text_leftUserName)
        text_leftUserName(name, opponent, won);
    showHeroes(leftHeroList, data);
}

void ItemLadderHis::RightInit(const SamllStagePlayerData& data, std::string_view name, bool opponent, bool won)
{
    if (text_rightUserName)
        text_rightUserName(name, opponent, won);
    showHeroes(rightHeroList, data);
}

void ItemLadderHis::showHeroes(const std::vector<Ref<Image>>& portraits, const SamllStagePlayerData& data)
{
    // All portraits are hidden first, because the loop below only turns on those it can fill. With
    // five portraits and three heroes, the last two stay hidden.
    for (const Ref<Image>& portrait : portraits)
        if (portrait)
            portrait->object().setActive(false);
    const GameMan& game = GameMan::Instance();
    const std::size_t shown = std::min(portraits.size(), data.curHeroList.size());
    for (std::size_t i = 0; i < shown; ++i) {
        // A stored line-up may name a unit this game does not know or has no portrait of: its place stays empty.
        const auto model = game.heroModel_dic.find(data.curHeroList[i].heroName);
        if (!model || model->IconPath.empty() || !portraits[i])
            continue;
        portraits[i]->picture = model->IconPath;
        portraits[i]->object().setActive(true);
    }
}

void ItemLadderHis::Btn_OK()
{
    // The callback reads ladderResult through this row, so Setup must have run and the row must
    // still exist when it is called.
    loadSceneIfBuilt("4LadderHis", hint, [this] {
        GameMan& game = GameMan::Instance();
        game.playType = PlayType::天梯回溯;
        game.curLadderResult = ladderResult;
    });
}

void Panel_ladderHis::Setup()
{
    // Clearing first keeps a second Setup from adding the same matches again.
    if (clearRows)
        clearRows();
    const LadderHis& history = GameMan::Instance().EnsureLadderHis();
    // Matches are taken from the front of the list, so its order decides which nine appear.
    const std::size_t shown = std::min(history.list.size(), kShownMatches);
    // Without a bound addRow, or when it gives no row, the match is skipped and the loop goes on.
    for (std::size_t i = 0; i < shown; ++i)
        if (ItemLadderHis* row = addRow ? addRow() : nullptr)
            row->Setup(history.list[i]);
    // The note follows the number of matches, not of rows that were really added.
    if (emptyNote)
        emptyNote->setActive(shown == 0);
}

} // namespace zorvak
