/*
 * Keeps one borrowed screen pointer per play mode in a table shared by the whole program; screens
 * put themselves in and take themselves out, and cards look up the one for the running mode.
 */
#include "game/shop/card/card_host.h"

#include "game/core/state/game_man.h"

#include <array>

namespace zorvak {
namespace {

constexpr std::size_t kPlayTypes = 7;

std::array<CardHost*, kPlayTypes>& hosts()
{
    static std::array<CardHost*, kPlayTypes> registered{};
    return registered;
}

std::size_t slotOf(PlayType type)
{
    // The remainder keeps the index inside the table, whatever value the mode holds.
    return static_cast<std::size_t>(type) % kPlayTypes;
}

} // namespace

CardHost* CardHost::forPlayType(PlayType type)
{
    return hosts()[slotOf(type)];
}

CardHost* CardHost::current()
{
    return forPlayType(GameMan::Instance().playType);
}

void CardHost::add(PlayType type, CardHost* host)
{
    hosts()[slotOf(type)] = host;
}

void CardHost::remove(const CardHost* host)
{
    // Compares pointers, so a screen registered later in the same slot stays when the older one
    // leaves.
    for (CardHost*& registered : hosts())
        if (registered == host)
            registered = nullptr;
}

} // namespace zorvak
