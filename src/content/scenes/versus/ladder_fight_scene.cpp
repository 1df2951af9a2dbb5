// "4Map1V1Fight": a round of a ladder match. The versus map fills the screen; over it the top bar with the round
// and both names, the Go button with the deployment tip and the opponent's preview, the speed strip, the unit
// inspection panel, and the way back to the older menu. A won or lost round opens the round-end panel, the end of
// the match the end panel with its result, dice, the tower and the statistics of the whole match.

#include "content/builder/scene_builder.h"
#include "content/scenes/versus/versus_fight_widgets.h"
#include "content/widgets/basic_widgets.h"
#include "content/widgets/game/game_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "game/core/widgets/panel_hint_text.h"
#include "game/versus/fight/battle_controller.h"
#include "game/versus/fight/game_speed_controller.h"
#include "game/versus/ladder/ladder_ad.h"
#include "game/versus/ladder/scene_1v1_fight.h"

namespace zorvak {
namespace {

using theme::ButtonRole;

constexpr glm::vec2 kEndSheet{600, 760};
constexpr glm::vec2 kEndButton{256, 96};

Ref<Label> labelOf(GameObject& object)
{
    return object.get<Label>();
}

void addEndPanel(SceneBuilder& scene, Scene_1V1Fight& fight)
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
        labelOf(scene.place(sheet, Anchor::Top, {0, -144}, text("", {520, 96}, {.bestFit = true}, "text_endInfo")));
    GameObject& goldLine = scene.place(sheet, Anchor::Top, {0, -256}, panel(theme::picture::kOverlay, {320, 64}));
    scene.place(goldLine, Anchor::Left, {16, 0}, picture("ui/icon/coin", {48, 48}, "coin"));
    fight.text_gold = labelOf(
        scene.place(goldLine, Anchor::Right, {-16, 0},
                    text("", {224, 48}, {.color = theme::color::kLight, .bold = true, .alignment = Alignment::Right},
                         "text_gold")));
    GameObject& dice =
        scene.place(sheet, Anchor::Top, {0, -336},
                    text("", {520, 120}, {.size = theme::text::kSmall, .bestFit = true}, "text_骰子info"));
    dice.get<Label>()->rich = true;
    fight.text_骰子info = labelOf(dice);
    GameObject& adLine =
        scene.place(sheet, Anchor::Bottom, {0, 144}, panel(theme::picture::kOverlay, {520, 88}, "line_AD"));
    auto& ad = adLine.add<LadderAD>();
    scene.place(adLine, Anchor::Center, {0, 0},
                button(
                    "看广告 再掷一次骰子", ButtonRole::Other, [&ad] { ad.Btn_ShowAD(); }, {480, 80}, "btn_ad"));
    fight.line_AD = adLine;
    fight.line_tower =
        scene.place(sheet, Anchor::BottomLeft, {32, 32},
                    button(
                        "挑战高塔", ButtonRole::Other, [&fight] { fight.Btn_GoTower(); }, kEndButton, "line_tower"));
    scene.place(sheet, Anchor::BottomRight, {-32, 32},
                button(
                    "返回", ButtonRole::Main, [&fight] { fight.Btn_End(); }, kEndButton, "btn_end"));
    fight.endPanel = veil;
}

void buildLadderFightScene(SceneBuilder& scene)
{
    addVersusBattlefield(scene);
    GameObject& canvas = scene.canvas("canvas_bar", 10);
    GameObject& controls = scene.object("GameSpeedController");
    auto& speed = controls.add<GameSpeedController>();
    GameObject& inspector = scene.object("BattleController");
    auto& inspect = inspector.add<BattleController>();
    addInspection(scene, canvas, inspect);
    scene.place(canvas, Anchor::TopLeft, {24, -24}, backButton(scene, std::string(Scene_1V1Fight::kMenuScene)));
    scene.place(canvas, Anchor::Bottom, {0, 0}, toast());

    GameObject& controller = scene.object("Scene_1V1Fight");
    auto& fight = controller.add<Scene_1V1Fight>();
    fight.canvas_bar = canvas;
    fight.showHint = topHint(Panel_HintText::kTopHint);
    addTopBar(scene, canvas, fight);
    addFightControls(scene, canvas, fight, speed);
    addRoundEnd(scene, fight, [&fight] { fight.Btn_NextRound(); });
    addEndPanel(scene, fight);
}

const SceneEntry kLadderFightEntry{std::string(Scene_1V1Fight::kSceneName), Orientation::Landscape,
                                   buildLadderFightScene};

} // namespace
} // namespace zorvak
