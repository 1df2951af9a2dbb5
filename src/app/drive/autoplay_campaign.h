#pragma once

// The driver command `autoplay campaign`: from the hub or a stage just begun, it plays that stage to its result by
// taps alone — the first card of every offer, the first hero with room for a free skill, the start button — goes
// back, and prints "campaign stage N: won" or "lost". `autoplay campaign heads-clear` plays the same way and,
// at every deployment, looks at the field for a moment and runs `expect-heads-clear` before it starts the wave.

namespace zorvak {

class ScriptDriver;

void addAutoplayCampaign(ScriptDriver& driver);

} // namespace zorvak
