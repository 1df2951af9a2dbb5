#pragma once

namespace zorvak {

class ScriptDriver;

/// `autoplay tower`: a ladder match as `autoplay ladder` plays it, then, when it was not lost, the tower climb by
/// real taps: the rest of the ladder's shop rounds, each floor's opponent (the first offered), shop and fight, up to
/// the end of the climb and back to the older menu. Prints `tower: floor N won` for each floor won as it ends, and
/// `tower: floor N lost` for a floor that ended the climb, or `tower: not reached` when the climb did not start.
void autoplayTower(ScriptDriver& driver);

} // namespace zorvak
