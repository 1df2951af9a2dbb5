// The statistics panels of a versus fight as the real scene opens them: rows stand one under another from the
// first frame the panel shows, and only a side that fielded nobody says so.

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/core/state/game_man.h"
#include "game/units/view/panel_fight_total.h"
#include "game/versus/fight/fight_verdict.h"
#include "game/versus/fight/game_speed_controller.h"
#include "game/versus/tower/scene_tower_1v1_fight.h"
#include "game/versus/tower/tower_state.h"
#include "versus_scene_fixture.h"

#include <vector>

namespace zorvak {
namespace {

struct PanelLook {
    std::vector<Rect> rows;
    bool noteShown = false;
};

PanelLook lookAt(const Panel_FightTotal& panel)
{
    PanelLook look;
    const GameObject* note = panel.object().find("emptyNote");
    look.noteShown = note && note->activeInHierarchy();
    if (const GameObject* list = panel.itemList.get())
        for (const auto& row : list->children())
            if (row->activeInHierarchy())
                look.rows.push_back(rectTransformOf(*row).canvasBounds());
    return look;
}

bool overlap(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class FightTotalsPanelsTest : public VersusSceneFixture {};

TEST_F(FightTotalsPanelsTest, TheTowersEndPanelShowsItsRowsApartAndTheNoteOnlyOnTheEmptySide)
{
    GameMan& game = GameMan::Instance();
    game.playType = PlayType::天梯加赛模式;
    game.curPlayerPos = "左";
    game.curTowerStageIndex = 4;
    // The top floor's keeper fields nobody.
    game.towerOppoDataList = {{.mapName = "战场-海岛", .playerPos = "右"}};
    TowerState::curTowerData.UserName = "塔主";
    for (const char* name : {"Hero_001", "Hero_002", "Hero_003"})
        game.ChooseHero(game.heroModel_dic.find(name)->Clone())->HeroSkillList.clear();
    ASSERT_TRUE(world().loadSceneNow(Scene_Tower1V1Fight::kSceneName));
    world().step();
    Scene_Tower1V1Fight* fight = Scene_Tower1V1Fight::Instance();
    ASSERT_NE(fight, nullptr);
    ASSERT_TRUE(fight->endPanel && fight->panel_matchTotal_left && fight->panel_matchTotal_right);
    GameSpeedController::Instance()->Btn_Go();
    world().step();
    fight->fightRoundResult = match_result::kLost;
    fight->ShowEndPanel();

    // What the next picture shows, whenever in the frame the panel opened.
    const PanelLook mine = lookAt(*fight->panel_matchTotal_left);
    const PanelLook theirs = lookAt(*fight->panel_matchTotal_right);
    ASSERT_EQ(mine.rows.size(), 3u);
    for (std::size_t i = 0; i + 1 < mine.rows.size(); ++i)
        for (std::size_t j = i + 1; j < mine.rows.size(); ++j)
            EXPECT_FALSE(overlap(mine.rows[i], mine.rows[j])) << "rows " << i << " and " << j;
    EXPECT_FALSE(mine.noteShown) << "the side that fought shows its rows alone";
    EXPECT_TRUE(theirs.rows.empty());
    EXPECT_TRUE(theirs.noteShown) << "the side that fielded nobody says so";
}

} // namespace
} // namespace zorvak
