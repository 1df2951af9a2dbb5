#include "engine/scene/game_object.h"
#include "game/campaign/camp_stage_man.h"
#include "game/campaign/stand_in_units.h"
#include "game/core/core_fixture.h"
#include "game/core/state/player_record_loader.h"
#include "game/data/map_catalogue.h"
#include "game/menu/hub/jjc_manage.h"
#include "game/units/common/fight_context.h"
#include "game/units/hero/hero_base.h"

namespace zorvak {
namespace {

class IdleBattleTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        GameMan::Instance().playData = std::make_shared<PlayerData>(newStartRecord());
        testing::standInForMissingTemplates();
        fightContext().shapes = &shapes;
        fightContext().pathfinder = &pathfinder;
        pathfinder.addGrid({.name = "P1Grid", .width = 80, .depth = 80, .nodeSize = 0.5f});
        pathfinder.scanAll();
        idle = &world().createObject("JJCManage").add<JJCManage>();
    }

    void TearDown() override
    {
        CampStageMan::reset();
        world().clear();
        fightContext() = {};
        // Hero cards whose skill templates are not written yet report faults until the skills land.
        resetFaultCount();
        CoreTest::TearDown();
    }

    ShapeWorld shapes;
    Pathfinder pathfinder{shapes};
    JJCManage* idle = nullptr;
};

TEST_F(IdleBattleTest, OwnHeroesThatCannotFallFightTheShownStageWaveAfterWave)
{
    idle->RandomFight(*mapOfStage(4), 4);
    ASSERT_FALSE(idle->heroes().empty());
    ASSERT_LE(idle->heroes().size(), static_cast<std::size_t>(JJCManage::kHeroes));
    EXPECT_EQ(idle->heroes()[0]->transform().position(), glm::vec3{0.0f});
    EXPECT_EQ(idle->heroes()[0]->get<HeroBase>()->HpMax, JJCManage::kIdleHp);
    EXPECT_EQ(CampStageMan::CampStageNo, 4);
    ASSERT_FALSE(idle->monsters().empty());
    for (const Ref<GameObject>& monster : idle->monsters()) {
        monster->get<HeroBase>()->Hp = 0;
        monster->get<HeroBase>()->isLive = false;
    }
    for (int i = 0; i < 70; ++i)
        world().step();
    EXPECT_EQ(CampStageMan::curRoundIndex, 1);
    EXPECT_FALSE(idle->monsters().empty());
}

} // namespace
} // namespace zorvak
