#pragma once

// The parts that every versus fight scene (ladder, tower, replay, the two-map ladder) places: the battlefield under
// the battle camera, the bar canvas with the unit inspection panel, the top bar, the Go button with the speed strip,
// the deployment panels, the round-end panel, and the end panel with its statistics and end talk. Each part fills
// the bindings of the shared fight controller; a mode adds only what it has of its own.

#include "content/builder/scene_builder.h"

namespace zorvak {

class BattleController;
class GameSpeedController;
class GameSpeedController_JBS;
class VersusFightScene;

/// Camera, ground grid and the object that holds the fight controller.
void addVersusBattlefield(SceneBuilder& scene);
/// The battlefield and, over it, the bar canvas with the unit inspection panel, the way back to `backTo` (a mode
/// with no way out passes nothing) and the toast. Returns the bar canvas.
GameObject& addVersusFrame(SceneBuilder& scene, std::string_view backTo = {});
/// The fight's share of the bar canvas: the hint strip, the top bar, the Go button and the speed strip.
void addFightBar(SceneBuilder& scene, GameObject& canvas, VersusFightScene& fight, GameSpeedController& speed);
void addFightBar(SceneBuilder& scene, GameObject& canvas, VersusFightScene& fight, GameSpeedController_JBS& speed);
/// Round title in the middle, the two names on the sides.
void addTopBar(SceneBuilder& scene, GameObject& canvas, VersusFightScene& fight);
/// The Go button, the deployment tip, the opponent's preview (hidden until the deployment shows it) and the speed
/// strip of a controller of either kind. Returns the preview.
GameObject& addDeploymentControls(SceneBuilder& scene, GameObject& canvas, GameSpeedController& speed);
GameObject& addDeploymentControls(SceneBuilder& scene, GameObject& canvas, GameSpeedController_JBS& speed);
/// Moves a preview to the left edge of the screen, beside a player who stands right.
std::function<void(float)> previewMover(GameObject& preview);
/// The deployment controls, their preview bound to the fight.
void addFightControls(SceneBuilder& scene, GameObject& canvas, VersusFightScene& fight, GameSpeedController& speed);
/// The same with the tournament's strip, as the two-map ladder scenes have it.
void addFightControls(SceneBuilder& scene, GameObject& canvas, VersusFightScene& fight, GameSpeedController_JBS& speed);
/// The round-end panel with its rating, statistics and the next-round button.
void addRoundEnd(SceneBuilder& scene, VersusFightScene& fight, std::function<void()> nextRound);
/// The statistics and end-talk panels of the match end, on the end panel.
void addEndStatistics(SceneBuilder& scene, GameObject& endPanel, VersusFightScene& fight);
void addInspection(SceneBuilder& scene, GameObject& canvas, BattleController& inspect);

/// How a mode's end sheet differs: its size, the room of the result's account, a caption over the headline, and
/// where the way back stands.
struct EndSheetLook {
    glm::vec2 size;
    float infoHeight = 152;
    std::string_view caption;
    Anchor backAnchor = Anchor::Bottom;
    glm::vec2 backOffset{0, 32};
};

/// The end panel of the match over its own canvas: the statistics and end talk beside a parchment sheet with the
/// result's headline, its account and the way back. Returns the sheet, for the lines of a mode's own.
GameObject& addEndPanel(SceneBuilder& scene, VersusFightScene& fight, const EndSheetLook& look,
                        std::function<void()> back);

} // namespace zorvak
