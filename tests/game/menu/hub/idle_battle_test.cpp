/*
 * Starts the menu's idle battle on a stage and checks what it puts into the world. The fixture
 * builds a start record, a shape world, a pathfinding grid and one JJCManage; each test then calls
 * RandomFight and reads the resulting heroes and monsters. The shapes and the pathfinder are
 * handed over through the global fightContext, so the fixture fills it before a fight starts and
 * empties it afterwards.
 */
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
        // The world goes first, while the context is still filled. The context is emptied next
        // because it points at members that die with the fixture.
        world().clear();
        fightContext() = {};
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
    // The hero's record (its evolution and talents) adds to the idle hit points once it starts, as in the game.
    EXPECT_GE(idle->heroes()[0]->get<HeroBase>()->HpMax, JJCManage::kIdleHp);
    EXPECT_EQ(CampStageMan::CampStageNo, 4);
    ASSERT_FALSE(idle->monsters().empty());
    for (const Ref<GameObject>& monster : idle->monsters()) {
        // Striking the units down by hand skips the fighting. The steps below then give the
        // manager time to notice the dead wave and bring the next one.
        monster->get<HeroBase>()->Hp = 0;
        monster->get<HeroBase>()->isLive = false;
    }
    for (int i = 0; i < 70; ++i)
        world().step();
    EXPECT_EQ(CampStageMan::curRoundIndex, 1);
    EXPECT_FALSE(idle->monsters().empty());
}

// The catalogue's talents reach the idle battle's units as they reach a campaign fight's.
TEST_F(IdleBattleTest, HeroesAndMonstersTakeTheirModelsTalent)
{
    GameMan& game = GameMan::Instance();
    const auto talent = std::make_shared<const HeroTalent>(HeroTalent::Create(TalentName::死中求生, 0));
    for (KeyedTable<HeroModel>* table : {&game.heroModel_dic, &game.footmanModel_dic})
        for (std::size_t i = 0; i < table->size(); ++i) {
            // The model is copied, changed and put back under its own key, so a holder of the old
            // model does not see the talent. The bound is read again on each pass, so the loop
            // relies on add replacing the entry instead of growing the table.
            auto model = std::make_shared<HeroModel>(*table->at(i));
            model->heroTalent = talent;
            table->add(table->keyAt(i), model);
        }
    idle->RandomFight(*mapOfStage(4), 4);
    ASSERT_FALSE(idle->heroes().empty());
    ASSERT_FALSE(idle->monsters().empty());
    for (const auto* side : {&idle->heroes(), &idle->monsters()})
        for (const Ref<GameObject>& unit : *side)
            EXPECT_EQ(unit->get<HeroBase>()->heroTalent.talentName, TalentName::死中求生) << unit->name();
}

} // namespace
} // namespace zorvak
