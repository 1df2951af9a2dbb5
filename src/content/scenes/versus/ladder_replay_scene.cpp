// "4LadderHis": a stored ladder round fought again. The versus map fills the screen; over it the top bar with the
// round and both names, the Go button with the deployment tip and the opponent's preview, the speed strip, the unit
// inspection panel and the way back to the older menu. The outcome opens the end panel with both sides' statistics.

#include "content/builder/scene_builder.h"
#include "content/scenes/versus/versus_fight_widgets.h"
#include "content/widgets/basic_widgets.h"
#include "content/widgets/game/game_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "game/core/widgets/panel_hint_text.h"
#include "game/versus/fight/battle_controller.h"
#include "game/versus/fight/game_speed_controller.h"
#include "game/versus/replay/scene_ladder_his.h"

namespace zorvak {
namespace {

using theme::ButtonRole;

constexpr glm::vec2 kEndSheet{600, 400};
constexpr glm::vec2 kEndButton{256, 96};

Ref<Label> labelOf(GameObject& object)
{
    return object.get<Label>();
}

void addEndPanel(SceneBuilder& scene, Scene_LadderHis& fight)
{
    GameObject& canvas = scene.canvas("canvas_end", 30);
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, shade("endPanel"));
    addEndStatistics(scene, veil, fight);
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, kEndSheet));
    scene.place(sheet, Anchor::Top, {0, -24},
                text("回放", {520, 48}, {.size = theme::text::kSmall, .wrap = false}, "text_replay"));
    fight.text_endResult = labelOf(scene.place(sheet, Anchor::Top, {0, -72},
                                               text("", {520, 96},
                                                    {.size = theme::text::kHeadline,
                                                     .color = theme::color::kGold,
                                                     .bold = true,
                                                     .outlined = true,
                                                     .wrap = false},
                                                    "text_endResult")));
    fight.text_endInfo =
        labelOf(scene.place(sheet, Anchor::Top, {0, -176}, text("", {520, 64}, {.bestFit = true}, "text_endInfo")));
    scene.place(sheet, Anchor::Bottom, {0, 32},
                button(
                    "返回", ButtonRole::Main, [&fight] { fight.Btn_End(); }, kEndButton, "btn_end"));
    fight.endPanel = veil;
}

void buildLadderReplayScene(SceneBuilder& scene)
{
    addVersusBattlefield(scene);
    GameObject& canvas = scene.canvas("canvas_bar", 10);
    GameObject& controls = scene.object("GameSpeedController");
    auto& speed = controls.add<GameSpeedController>();
    GameObject& inspector = scene.object("BattleController");
    auto& inspect = inspector.add<BattleController>();
    addInspection(scene, canvas, inspect);
    scene.place(canvas, Anchor::TopLeft, {24, -24}, backButton(scene, std::string(Scene_LadderHis::kMenuScene)));
    scene.place(canvas, Anchor::Bottom, {0, 0}, toast());

    GameObject& controller = scene.object("Scene_LadderHis");
    auto& fight = controller.add<Scene_LadderHis>();
    fight.canvas_bar = canvas;
    fight.showHint = topHint(Panel_HintText::kTopHint);
    addTopBar(scene, canvas, fight);
    addFightControls(scene, canvas, fight, speed);
    addEndPanel(scene, fight);
}

const SceneEntry kLadderReplayEntry{std::string(Scene_LadderHis::kSceneName), Orientation::Landscape,
                                    buildLadderReplayScene};

} // namespace
} // namespace zorvak
