// "4Tower1V1Fight": one floor of a tower climb. The versus map fills the screen; over it the top bar with the floor
// and both names, the Go button with the deployment tip and the opponent's preview, the speed strip and the unit
// inspection panel. The climb has no way out before its end: a decided floor opens the round-end panel (on to the
// next floor's shop, or home after a loss), the top floor the end panel with the climb's result and statistics.

#include "content/builder/scene_builder.h"
#include "content/scenes/versus/versus_fight_widgets.h"
#include "content/widgets/basic_widgets.h"
#include "content/widgets/game/game_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "game/core/widgets/panel_hint_text.h"
#include "game/versus/fight/battle_controller.h"
#include "game/versus/fight/game_speed_controller.h"
#include "game/versus/tower/scene_tower_1v1_fight.h"

namespace zorvak {
namespace {

using theme::ButtonRole;

constexpr glm::vec2 kEndSheet{600, 440};
constexpr glm::vec2 kEndButton{256, 96};

Ref<Label> labelOf(GameObject& object)
{
    return object.get<Label>();
}

void addEndPanel(SceneBuilder& scene, Scene_Tower1V1Fight& fight)
{
    GameObject& canvas = scene.canvas("canvas_end", 30);
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, shade("endPanel"));
    addEndStatistics(scene, veil, fight);
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, kEndSheet));
    fight.text_endResult = labelOf(scene.place(sheet, Anchor::Top, {0, -32},
                                               text("", {520, 96},
                                                    {.size = theme::text::kHeadline,
                                                     .color = theme::color::kGold,
                                                     .bold = true,
                                                     .outlined = true,
                                                     .wrap = false},
                                                    "text_endResult")));
    fight.text_endInfo =
        labelOf(scene.place(sheet, Anchor::Top, {0, -144}, text("", {520, 152}, {.bestFit = true}, "text_endInfo")));
    scene.place(sheet, Anchor::Bottom, {0, 32},
                button(
                    "返回", ButtonRole::Main, [&fight] { fight.Btn_End(); }, kEndButton, "btn_end"));
    fight.endPanel = veil;
}

void buildTowerFightScene(SceneBuilder& scene)
{
    addVersusBattlefield(scene);
    GameObject& canvas = scene.canvas("canvas_bar", 10);
    GameObject& controls = scene.object("GameSpeedController");
    auto& speed = controls.add<GameSpeedController>();
    GameObject& inspector = scene.object("BattleController");
    auto& inspect = inspector.add<BattleController>();
    addInspection(scene, canvas, inspect);
    scene.place(canvas, Anchor::Bottom, {0, 0}, toast());

    GameObject& controller = scene.object("Scene_Tower1V1Fight");
    auto& fight = controller.add<Scene_Tower1V1Fight>();
    fight.canvas_bar = canvas;
    fight.showHint = topHint(Panel_HintText::kTopHint);
    addTopBar(scene, canvas, fight);
    addFightControls(scene, canvas, fight, speed);
    addRoundEnd(scene, fight, [&fight] { fight.Btn_NextRound(); });
    if (GameObject* next = fight.panel_roundEnd->find("btn_nextRound"))
        fight.text_nextRound = next->getInChildren<Label>(true);
    addEndPanel(scene, fight);
}

const SceneEntry kTowerFightEntry{std::string(Scene_Tower1V1Fight::kSceneName), Orientation::Landscape,
                                  buildTowerFightScene};

} // namespace
} // namespace zorvak
