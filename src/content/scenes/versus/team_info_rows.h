#pragma once

// The team panel of the older two-map fight: one info row a hero of the player's line-up, the hero's picture and
// its first three cards in their level frames. The fight fills a row before it places the hero and hides the panel
// once the line-up stands; the rows are there for the unit inspection to show again.

#include "content/builder/scene_builder.h"

namespace zorvak {

class VersusFightScene;

/// `P1TeamInfo` with five rows on the left edge of the canvas, bound into the fight's `P1HeroInfoList`.
void addTeamInfo(SceneBuilder& scene, GameObject& canvas, VersusFightScene& fight);

} // namespace zorvak
