/*
 * Fills the result row of a map and the final ranking from finished data. The row reads the
 * judge's result and the two player records, so it should be set up after the map is decided and
 * its costs are taken. Widgets that are not assigned are skipped.
 */
#include "game/versus/tournament/round_result_widgets.h"

#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "game/core/log/debug_base.h"

namespace zorvak {
namespace {

constexpr Color kOwnRow{200.0f / 255, 100.0f / 255, 44.0f / 255, 1};

void showFirst(const std::vector<Ref<GameObject>>& icons, int count)
{
    // A count of 2 shows icons 0 and 1 and hides the rest; zero or a negative count hides them
    // all.
    for (std::size_t index = 0; index < icons.size(); ++index)
        if (icons[index])
            icons[index]->setActive(static_cast<int>(index) < count);
}

} // namespace

void Item_1v1Result::Setup(const MapJudge& map)
{
    // Marks are only ever hidden here, so the row must start with both of them showing.
    if (map.fightRoundResult == MapJudge::kLeftWon && p2_win)
        p2_win->setActive(false);
    if (map.fightRoundResult == MapJudge::kLeftLost && p1_win)
        p1_win->setActive(false);
    if (p1UserName)
        p1UserName->text = map.left()->ladder.UserName;
    if (p2UserName)
        p2UserName->text = map.right()->ladder.UserName;
    showFirst(p1HeartList, map.left()->battleHeartCount);
    showFirst(p2HeartList, map.right()->battleHeartCount);
    showFirst(p1TownList, map.left()->battleTownCount);
    showFirst(p2TownList, map.right()->battleTownCount);
}

void panel_JBSRank::Setup(const JBSRecords& ranking, const TournamentPrize& prize)
{
    DebugBase::Log("panel_JBSRank  Setup");
    // The labels set the number of rows: records beyond the last label are not shown.
    for (std::size_t row = 0; row < userNameList.size(); ++row) {
        Label* label = userNameList[row].get();
        if (!label)
            continue;
        // Rows without a record stay empty.
        label->text = row < ranking.size() ? ranking[row]->ladder.UserName : "";
        // Only the player's own row is recoloured; the other labels keep the colour they have.
        if (row < ranking.size() && ranking[row]->isMe)
            label->color = kOwnRow;
    }
    if (text_prize)
        text_prize->text = prize.text;
}

} // namespace zorvak
