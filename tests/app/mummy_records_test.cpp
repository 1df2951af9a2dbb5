// The brown and the green mummy are the mummy in other colours: they carry its name, so the player's record of the
// mummy gives them its evolution as well.

#include "app/game_links.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/core_fixture.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/units/hero/hero_base.h"
#include "game/units/roster/roster_links.h"

#include <gtest/gtest.h>

namespace zorvak {
namespace {

class MummyRecordsTest : public CoreTest {
protected:
    void TearDown() override
    {
        rosterLinks() = {};
        CoreTest::TearDown();
    }
};

TEST_F(MummyRecordsTest, EveryColourOfTheMummyReadsTheMummysEvolution)
{
    GameMan& game = GameMan::Instance();
    game.playData = std::make_shared<PlayerData>(newStartRecord());
    game.playData->heroDataList.push_back(HeroData{.HeroCode = "木乃伊", .Lv = 3, .HasEvolution1 = true});
    linkGameState();
    for (std::string_view path : {"Prefabs/Hero/木乃伊", "Prefabs/Hero/木乃伊_棕", "Prefabs/Hero/木乃伊_绿"}) {
        Ref<GameObject> object = world().instantiate(path);
        ASSERT_TRUE(object) << path;
        const HeroBase& mummy = *object->get<HeroBase>();
        EXPECT_EQ(mummy.HeroName, "木乃伊") << path;
        EXPECT_TRUE(mummy.HasEvolution1) << path;
    }
}

} // namespace
} // namespace zorvak
