/*
 * Shows the bar first and then fills its three labels from the record in play; without a record
 * the bar still appears and the labels keep their earlier text.
 */
#include "game/menu/shop/panel_gold_bar.h"

#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "game/core/state/game_man.h"

namespace zorvak {

void Panel_GoldBar::Ref()
{
    object().setActive(true);
    const GameMan* game = GameMan::Existing();
    if (!game || !game->playData)
        return;
    SetText(text_gold.get(), game->playData->gold);
    SetText(text_diamond.get(), game->playData->diamond);
    SetText(text_actionCount.get(), game->playData->actionCount);
}

} // namespace zorvak
