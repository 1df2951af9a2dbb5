// "4Map1" and "4Map2": the older two-map ladder fight, on the forest and on the island map. The map fills the
// screen; over it the top bar with the round and both names, the tournament's Go button and speed strip in their
// ladder form, the opponent's preview, the unit inspection panel and the way back to the older menu. A decided round
// opens the round-end panel (back to the shop), the end of the match the end panel with its result and statistics.

#include "content/builder/scene_builder.h"
#include "content/scenes/versus/team_info_rows.h"
#include "content/scenes/versus/versus_fight_widgets.h"
#include "content/widgets/basic_widgets.h"
#include "content/widgets/game/game_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "game/core/records/ladder_history.h"
#include "game/core/widgets/panel_hint_text.h"
#include "game/versus/fight/battle_controller.h"
#include "game/versus/ladder/fight_manage.h"
#include "game/versus/tournament/game_speed_controller_jbs.h"

namespace zorvak {
namespace {

using theme::ButtonRole;

constexpr glm::vec2 kEndSheet{600, 440};
constexpr glm::vec2 kEndButton{256, 96};

Ref<Label> labelOf(GameObject& object)
{
    return object.get<Label>();
}

void addEndPanel(SceneBuilder& scene, FightManage& fight)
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

void buildTwoMapFight(SceneBuilder& scene, std::string_view mapName)
{
    addVersusBattlefield(scene);
    GameObject& canvas = scene.canvas("canvas_bar", 10);
    GameObject& controls = scene.object("GameSpeedController_JBS");
    auto& speed = controls.add<GameSpeedController_JBS>();
    GameObject& inspector = scene.object("BattleController");
    auto& inspect = inspector.add<BattleController>();
    addInspection(scene, canvas, inspect);
    scene.place(canvas, Anchor::TopLeft, {24, -24}, backButton(scene, std::string(FightManage::kMenuScene)));
    scene.place(canvas, Anchor::Bottom, {0, 0}, toast());

    GameObject& controller = scene.object("FightManage");
    auto& fight = controller.add<FightManage>();
    fight.curMapName = std::string(mapName);
    fight.canvas_bar = canvas;
    fight.showHint = topHint(Panel_HintText::kTopHint);
    addTopBar(scene, canvas, fight);
    addTeamInfo(scene, canvas, fight);
    addFightControls(scene, canvas, fight, speed);
    addRoundEnd(scene, fight, [&fight] {
        if (fight.fightRoundResult == match_result::kWon)
            fight.Btn_WinOK();
        else
            fight.Btn_LoseOK();
    });
    addEndPanel(scene, fight);
}

const SceneEntry kForestEntry{std::string(FightManage::kForestScene), Orientation::Landscape,
                              [](SceneBuilder& scene) { buildTwoMapFight(scene, "密林"); }};
const SceneEntry kIslandEntry{std::string(FightManage::kIslandScene), Orientation::Landscape,
                              [](SceneBuilder& scene) { buildTwoMapFight(scene, "海岛"); }};

} // namespace
} // namespace zorvak
