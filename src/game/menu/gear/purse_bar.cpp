/*
 * Copies the three purse amounts from the player record into their labels, and leaves the labels
 * untouched while there is no record.
 */
#include "game/menu/gear/purse_bar.h"

#include "game/core/state/game_man.h"
#include "game/menu/gear/widget_writes.h"

namespace zorvak {

void Panel_PlayerDiamond::RefrPlayerData()
{
    const GameMan& game = GameMan::Instance();
    if (!game.playData)
        return;
    gear_ui::write(Text_gold, std::to_string(game.playData->gold));
    gear_ui::write(Text_diamond, std::to_string(game.playData->diamond));
    gear_ui::write(Text_actionCount, std::to_string(game.playData->actionCount));
}

} // namespace zorvak
