// "4Tower1V1Fight": one floor of a tower climb. The versus map fills the screen; over it the top bar with the floor
// and both names, the Go button with the deployment tip and the opponent's preview, the speed strip and the unit
// inspection panel. The climb has no way out before its end: a decided floor opens the round-end panel (on to the
// next floor's shop, or home after a loss), the top floor the end panel with the climb's result and statistics.

#include "content/builder/scene_builder.h"
#include "content/scenes/versus/versus_fight_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "game/versus/fight/game_speed_controller.h"
#include "game/versus/tower/scene_tower_1v1_fight.h"

namespace zorvak {
namespace {

constexpr EndSheetLook kEndSheet{.size = {600, 440}};

void buildTowerFightScene(SceneBuilder& scene)
{
    GameObject& canvas = addVersusFrame(scene);
    auto& speed = scene.object("GameSpeedController").add<GameSpeedController>();
    auto& fight = scene.object("Scene_Tower1V1Fight").add<Scene_Tower1V1Fight>();
    addFightBar(scene, canvas, fight, speed);
    addRoundEnd(scene, fight, [&fight] { fight.Btn_NextRound(); });
    if (GameObject* next = fight.panel_roundEnd->find("btn_nextRound"))
        fight.text_nextRound = next->getInChildren<Label>(true);
    addEndPanel(scene, fight, kEndSheet, [&fight] { fight.Btn_End(); });
}

const SceneEntry kTowerFightEntry{std::string(Scene_Tower1V1Fight::kSceneName), Orientation::Landscape,
                                  buildTowerFightScene};

} // namespace
} // namespace zorvak
