#pragma once

#include <string>

namespace zorvak {

class ScriptDriver;

/// `autoplay ladder`: a whole ladder match by real taps and drags, from the hub, the older menu or the matchmaking
/// screen.
/// It searches, starts, and in every shop round takes the first hero offered, buys what the coins allow, moves the
/// cards onto heroes with room, and fights; at the match end it leaves for the older menu and prints `ladder: won`,
/// `lost` or `draw`.
void autoplayLadder(ScriptDriver& driver);

/// The same match up to its end panel, which stays up; answers "won", "lost" or "draw".
std::string playLadderMatch(ScriptDriver& driver);

/// One look at a card shop: closes a guide, takes the first hero offered, or buys, moves the cards onto heroes and
/// fights.
void shopStep(ScriptDriver& driver);

} // namespace zorvak
