/*
 * Switches the note each late frame by whether the row has an active child, not counting cards
 * that are already waiting to be destroyed.
 */
#include "game/campaign/older/empty_row_note.h"

#include "engine/scene/game_object.h"

#include <algorithm>

namespace zorvak {

void EmptyRowNote::onLateFrame()
{
    if (!row || !note)
        return;
    const auto& cards = row->children();
    const bool empty = std::none_of(cards.begin(), cards.end(),
                                    [](const auto& card) { return card->activeSelf() && !card->isDestroyPending(); });
    if (note->activeSelf() != empty)
        note->setActive(empty);
}

} // namespace zorvak
