#pragma once

// The parts that every versus fight scene (ladder, tower, replay) places: the battlefield under the battle camera,
// the top bar, the Go button with the speed strip, the deployment panels, the round-end panel, the statistics and
// end-talk panels and the unit inspection panel. Each part fills the bindings of the shared fight controller.

#include "content/builder/scene_builder.h"

namespace zorvak {

class BattleController;
class GameSpeedController;
class GameSpeedController_JBS;
class VersusFightScene;

/// Camera, ground grid and the object that holds the fight controller.
void addVersusBattlefield(SceneBuilder& scene);
/// Round title in the middle, the two names on the sides.
void addTopBar(SceneBuilder& scene, GameObject& canvas, VersusFightScene& fight);
/// The Go button, the deployment tip, the opponent preview and the speed strip.
void addFightControls(SceneBuilder& scene, GameObject& canvas, VersusFightScene& fight, GameSpeedController& speed);
/// The same with the tournament's strip, as the two-map ladder scenes have it.
void addFightControls(SceneBuilder& scene, GameObject& canvas, VersusFightScene& fight, GameSpeedController_JBS& speed);
/// The round-end panel with its rating, statistics and the next-round button.
void addRoundEnd(SceneBuilder& scene, VersusFightScene& fight, std::function<void()> nextRound);
/// The statistics and end-talk panels of the match end, on the end panel.
void addEndStatistics(SceneBuilder& scene, GameObject& endPanel, VersusFightScene& fight);
void addInspection(SceneBuilder& scene, GameObject& canvas, BattleController& inspect);

} // namespace zorvak
