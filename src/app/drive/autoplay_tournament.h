#pragma once

namespace zorvak {

class ScriptDriver;

/// `autoplay tournament`: a whole tournament by real taps, from the hub, the older menu or the tournament entry.
/// It searches with a ticket, starts, and in every shop round takes the first hero offered and fights; every round
/// it presses Go and waits for the maps to be decided; at the ranking it leaves for the older menu and prints
/// `tournament: rank N`.
void autoplayTournament(ScriptDriver& driver);

} // namespace zorvak
