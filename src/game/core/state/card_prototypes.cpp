/*
 * Keeps one process-wide text source; registering again replaces the earlier one, and the getter
 * hands out a reference to it.
 */
#include "game/core/state/card_prototypes.h"

namespace zorvak {

namespace {
CardTextSource& registered()
{
    static CardTextSource source;
    return source;
}
} // namespace

void registerCardTextSource(CardTextSource source)
{
    registered() = std::move(source);
}

const CardTextSource& cardTextSource()
{
    return registered();
}

} // namespace zorvak
