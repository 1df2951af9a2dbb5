// "4Map1V1Fight": a round of a ladder match. The versus map fills the screen; over it the top bar with the round
// and both names, the Go button with the deployment tip and the opponent's preview, the speed strip, the unit
// inspection panel, and the way back to the older menu. A won or lost round opens the round-end panel, the end of
// the match the end panel with its result, dice, the tower and the statistics of the whole match.

#include "content/builder/scene_builder.h"
#include "content/scenes/versus/versus_fight_widgets.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "game/versus/fight/game_speed_controller.h"
#include "game/versus/ladder/ladder_ad.h"
#include "game/versus/ladder/scene_1v1_fight.h"

namespace zorvak {
namespace {

using theme::ButtonRole;

constexpr glm::vec2 kEndButton{256, 96};
constexpr EndSheetLook kEndSheet{
    .size = {600, 760}, .infoHeight = 96, .backAnchor = Anchor::BottomRight, .backOffset = {-32, 32}};

/// The ladder's own lines on the end sheet: the gold, the dice, a second throw by ad and the way on to the tower.
void addEndLines(SceneBuilder& scene, GameObject& sheet, Scene_1V1Fight& fight)
{
    GameObject& goldLine = scene.place(sheet, Anchor::Top, {0, -256}, panel(theme::picture::kOverlay, {320, 64}));
    scene.place(goldLine, Anchor::Left, {16, 0}, picture("ui/icon/coin", {48, 48}, "coin"));
    fight.text_gold =
        scene
            .place(goldLine, Anchor::Right, {-16, 0},
                   text("", {224, 48}, {.color = theme::color::kLight, .bold = true, .alignment = Alignment::Right},
                        "text_gold"))
            .get<Label>();
    GameObject& dice =
        scene.place(sheet, Anchor::Top, {0, -336},
                    text("", {520, 120}, {.size = theme::text::kSmall, .bestFit = true}, "text_骰子info"));
    dice.get<Label>()->rich = true;
    fight.text_骰子info = dice.get<Label>();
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
}

void buildLadderFightScene(SceneBuilder& scene)
{
    GameObject& canvas = addVersusFrame(scene, Scene_1V1Fight::kMenuScene);
    auto& speed = scene.object("GameSpeedController").add<GameSpeedController>();
    auto& fight = scene.object("Scene_1V1Fight").add<Scene_1V1Fight>();
    addFightBar(scene, canvas, fight, speed);
    addRoundEnd(scene, fight, [&fight] { fight.Btn_NextRound(); });
    addEndLines(scene, addEndPanel(scene, fight, kEndSheet, [&fight] { fight.Btn_End(); }), fight);
}

const SceneEntry kLadderFightEntry{std::string(Scene_1V1Fight::kSceneName), Orientation::Landscape,
                                   buildLadderFightScene};

} // namespace
} // namespace zorvak
