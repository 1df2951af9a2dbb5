#pragma once

// The driver command `autoplay campaign`: from the hub or a stage just begun, it plays that stage to its result by
// taps alone — the first card of every offer, the first hero with room for a free skill, the start button — goes
// back, and prints "campaign stage N: won" or "lost". `autoplay deployment` plays the same way up to the next
// deployment and stops there, with the start button shown, so that a script can look at the field first.

namespace zorvak {

class ScriptDriver;

void addAutoplayCampaign(ScriptDriver& driver);

} // namespace zorvak
