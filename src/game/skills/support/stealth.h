#pragma once

// Stealth as the support and teleport skills lay it on their holder: the holder becomes unfindable, enemies that
// were aiming at it let go, and for a while it cannot be searched out. The fading stealth of the blinks also fades the
// holder's sprite out over its length. The holder is always findable again when the time is up, whatever its
// figure is drawn with: a figure without the parts a fade needs only misses the look.

namespace zorvak {

class HeroBase;

/// Every fireable enemy whose target is the holder drops it and must search again.
void dropEnemyTargetsOn(HeroBase& holder);

/// Unfindable from now for `length` seconds; the sprite fades from opaque to clear after `delay`, and its alpha is
/// restored with the holder's findability. Runs on the holder, so it ends early only with the holder itself.
void fadeStealth(HeroBase& holder, float delay, float length);

/// Unfindable from now for `seconds`; at the end `restore` puts back what the caller changed on the holder's look.
void timedStealth(HeroBase& holder, float seconds, void (*restore)(HeroBase&));

/// Raises the holder's hit points past their maximum, as the blinks' heals do: no healing counted, no number shown.
void raiseHpUncapped(HeroBase& holder, int amount);

} // namespace zorvak
