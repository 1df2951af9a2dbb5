/*
 * Subscribes to its object's button at creation and forwards each click to onClickEvent. The
 * listener captures a Ref and tests it at every click instead of relying on a raw this.
 */
#include "game/campaign/older/zhan_yi_battle_button.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "platform/log.h"

namespace zorvak {

void ZhanYiBattleButton::onCreate()
{
    button = Ref<Button>(object().get<Button>());
    if (button)
        button->onClick.add([self = Ref<ZhanYiBattleButton>(this)] {
            if (self)
                self->OnButtonClicked();
        });
}

void ZhanYiBattleButton::OnButtonClicked()
{
    logInfo("{}", object().name());
    if (onClickEvent)
        onClickEvent();
}

void ZhanYiBattleButton::Click()
{
    logInfo("{}", object().name());
}

} // namespace zorvak
