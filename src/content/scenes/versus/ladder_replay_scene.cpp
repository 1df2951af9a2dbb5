// "4LadderHis": a stored ladder round fought again. The versus map fills the screen; over it the top bar with the
// round and both names, the Go button with the deployment tip and the opponent's preview, the speed strip, the unit
// inspection panel and the way back to the older menu. The outcome opens the end panel with both sides' statistics.

#include "content/builder/scene_builder.h"
#include "content/scenes/versus/versus_fight_widgets.h"
#include "engine/scene/game_object.h"
#include "game/versus/fight/game_speed_controller.h"
#include "game/versus/replay/scene_ladder_his.h"

namespace zorvak {
namespace {

constexpr EndSheetLook kEndSheet{.size = {600, 400}, .infoHeight = 64, .caption = "回放"};

void buildLadderReplayScene(SceneBuilder& scene)
{
    GameObject& canvas = addVersusFrame(scene, Scene_LadderHis::kMenuScene);
    auto& speed = scene.object("GameSpeedController").add<GameSpeedController>();
    auto& fight = scene.object("Scene_LadderHis").add<Scene_LadderHis>();
    addFightBar(scene, canvas, fight, speed);
    addEndPanel(scene, fight, kEndSheet, [&fight] { fight.Btn_End(); });
}

const SceneEntry kLadderReplayEntry{std::string(Scene_LadderHis::kSceneName), Orientation::Landscape,
                                    buildLadderReplayScene};

} // namespace
} // namespace zorvak
