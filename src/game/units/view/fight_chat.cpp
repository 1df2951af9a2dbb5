/*
 * Passes the words on to the bubble's text, or does nothing without one.
 */
#include "game/units/view/fight_chat.h"

#include "game/units/view/world_text.h"

namespace zorvak {

void FightChat::SetText(std::string_view content)
{
    if (WorldText* shown = text.get())
        shown->text = std::string(content);
}

} // namespace zorvak
