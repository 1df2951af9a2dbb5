// "4Map1" and "4Map2": the older two-map ladder fight, on the forest and on the island map. The map fills the
// screen; over it the top bar with the round and both names, the tournament's Go button and speed strip in their
// ladder form, the opponent's preview, the unit inspection panel and the way back to the older menu. A decided round
// opens the round-end panel (back to the shop), the end of the match the end panel with its result and statistics.

#include "content/builder/scene_builder.h"
#include "content/scenes/versus/team_info_rows.h"
#include "content/scenes/versus/versus_fight_widgets.h"
#include "engine/scene/game_object.h"
#include "game/core/records/ladder_history.h"
#include "game/versus/ladder/fight_manage.h"
#include "game/versus/tournament/game_speed_controller_jbs.h"

namespace zorvak {
namespace {

constexpr EndSheetLook kEndSheet{.size = {600, 440}};

void buildTwoMapFight(SceneBuilder& scene, std::string_view mapName)
{
    GameObject& canvas = addVersusFrame(scene, FightManage::kMenuScene);
    auto& speed = scene.object("GameSpeedController_JBS").add<GameSpeedController_JBS>();
    auto& fight = scene.object("FightManage").add<FightManage>();
    fight.curMapName = std::string(mapName);
    addFightBar(scene, canvas, fight, speed);
    addTeamInfo(scene, canvas, fight);
    addRoundEnd(scene, fight, [&fight] {
        if (fight.fightRoundResult == match_result::kWon)
            fight.Btn_WinOK();
        else
            fight.Btn_LoseOK();
    });
    addEndPanel(scene, fight, kEndSheet, [&fight] { fight.Btn_End(); });
}

const SceneEntry kForestEntry{std::string(FightManage::kForestScene), Orientation::Landscape,
                              [](SceneBuilder& scene) { buildTwoMapFight(scene, "密林"); }};
const SceneEntry kIslandEntry{std::string(FightManage::kIslandScene), Orientation::Landscape,
                              [](SceneBuilder& scene) { buildTwoMapFight(scene, "海岛"); }};

} // namespace
} // namespace zorvak
