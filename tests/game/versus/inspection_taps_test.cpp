// Presses on the ladder fight through the input system: every press looks into the battlefield, one over a widget
// too, so a press on a widget over empty ground closes the inspection panel and one over a unit shows that unit.

#include "engine/base/orientation.h"
#include "engine/input/event_system.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/view/scene_camera.h"
#include "game/core/state/game_man.h"
#include "game/units/common/box_collider.h"
#include "game/units/hero/hero_base.h"
#include "game/versus/fight/battle_controller.h"
#include "game/versus/fight/game_speed_controller.h"
#include "game/versus/ladder/scene_1v1_fight.h"
#include "game/versus/protocol/battle_oppo_data.h"
#include "versus_scene_fixture.h"

namespace zorvak {
namespace {

constexpr int kFinger = 0;

class InspectionTapsTest : public VersusSceneFixture {
protected:
    // The base fixture runs first, and the match is complete before a test loads the scene:
    // opponent record, side and one own hero. That hero's cards are cleared, so it stands on the
    // field without any.
    void SetUp() override
    {
        VersusSceneFixture::SetUp();
        GameMan& game = GameMan::Instance();
        game.playType = PlayType::对战模式;
        BattleOppoData::ladder = Ladder{.ID = 5, .UserName = "对手", .PlayPos = "P2", .MapName = "战场-密林"};
        StagePlayerData opponent{.playName = "对手"};
        // Each round up to the last gets an entry, but only round 0 fields a unit, so the opponent
        // has one hero at (6, 1) in the round played here.
        opponent.stageData.resize(Scene_1V1Fight::kFinalRound);
        opponent.stageData[0].curHeroList = {StageHero{.heroName = "Hero_002", .pos_x = 6, .pos_y = 1}};
        game.InitBattleData(opponent);
        game.play2Name = "对手";
        game.curPlayerPos = "左";
        game.ChooseHero(game.heroModel_dic.find("Hero_001")->Clone())->HeroSkillList.clear();
    }

    // Down and up fall on the same point with the same finger, which makes a tap and not a drag.
    // The step runs a frame before the caller checks the panel.
    static void press(glm::vec2 point)
    {
        eventSystem().pointerDown(kFinger, point);
        eventSystem().pointerUp(kFinger, point);
        world().step();
    }

    // Aims at the collider's centre, not at the transform's position, since the two need not
    // coincide. The unit must carry a BoxCollider and a main camera must exist, so call it only
    // after the scene has loaded.
    static glm::vec2 screenPointOf(const GameObject& unit)
    {
        const glm::vec2 design = designSize(world().scene().orientation());
        return SceneCamera::main()->view().worldToDesign(design).apply(unit.get<BoxCollider>()->bounds().center());
    }

    static glm::vec2 worldPointUnder(glm::vec2 point)
    {
        const glm::vec2 design = designSize(world().scene().orientation());
        return SceneCamera::main()->view().designToWorld(design, point);
    }
};

TEST_F(InspectionTapsTest, APressOnAWidgetLooksAtTheGroundUnderIt)
{
    ASSERT_TRUE(world().loadSceneNow(Scene_1V1Fight::kSceneName));
    world().step();
    Scene_1V1Fight* fight = Scene_1V1Fight::Instance();
    ASSERT_NE(fight, nullptr);
    GameSpeedController::Instance()->Btn_Go();
    world().step();
    const std::vector<BattleController*> controllers = world().findAll<BattleController>();
    ASSERT_EQ(controllers.size(), 1u);
    BattleController& inspector = *controllers.front();
    ASSERT_TRUE(inspector.panel_heroInfo);
    GameObject* mine = nullptr;
    // Entries without a hero model are passed over, so the unit taken is a hero.
    fight->teamManager().teamP1HeroMap.forEach([&mine](GameObject& object, HeroBase& unit) {
        if (unit.heroModel)
            mine = &object;
    });
    ASSERT_NE(mine, nullptr);

    // The panel has to be open first, or the later check that the plate hides it would prove
    // nothing.
    press(screenPointOf(*mine));
    ASSERT_TRUE(inspector.panel_heroInfo->activeSelf()) << "a press on the unit shows it";

    // The player's name plate stands over the far corner of the field, where nothing stands.
    ASSERT_TRUE(fight->text_p1name);
    const glm::vec2 plate = rectTransformOf(*fight->text_p1name->object().parent()).canvasBounds().center();
    press(plate);
    EXPECT_FALSE(inspector.panel_heroInfo->activeSelf()) << "a press on the plate over empty ground hides the panel";
    EXPECT_FALSE(inspector.isShowHeroInfo);

    // The unit walks under the plate: a press there shows it again.
    const glm::vec2 under = worldPointUnder(plate);
    const glm::vec2 aim = mine->get<BoxCollider>()->bounds().center();
    const glm::vec3 at = mine->transform().position();
    // Moves the unit by the gap between collider and target. With the transform at (-6, 1), the
    // collider centre at (-6, 1.5) and the target at (-8, 4), the transform goes to (-8, 3.5) and
    // the centre lands on the target.
    mine->transform().setPosition({at.x + under.x - aim.x, at.y + under.y - aim.y, at.z});
    // The transform was written directly and the press comes before the next step, so the collider
    // is brought up to date by hand.
    mine->get<BoxCollider>()->sync();
    press(plate);
    EXPECT_TRUE(inspector.panel_heroInfo->activeSelf());
    EXPECT_EQ(inspector.heroBase.get(), mine->get<HeroBase>());
}

} // namespace
} // namespace zorvak
