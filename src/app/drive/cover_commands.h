#pragma once

namespace zorvak {

class ScriptDriver;

/// The commands that check how a fight reads.
///
/// `side-rings` prints a line for each fighting unit: its object, its tag, and the colour of its side ring ("player",
/// "opponent" or "none").
///
/// `expect-heads-clear`: fails, naming each case, when a widget that draws (a picture or a text of any canvas) covers
/// any part of a fighting unit's figure on screen, or a scenery prop drawn in front of a unit covers its head. A
/// widget or prop that has faded to see through does not count. Meant for the start of a deployment, before effects
/// and numbers fly.
void addCoverCommands(ScriptDriver& driver);

} // namespace zorvak
