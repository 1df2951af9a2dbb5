// Every screen that can say something in a toast carries one: a message raised there reaches the player instead
// of the console. The screens below raise none.

#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/core/core_fixture.h"
#include "game/core/services/toast_sink.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/core/widgets/panel_toast.h"

#include <gmock/gmock.h>

#include <set>
#include <string>

namespace zorvak {
namespace {

const std::set<std::string, std::less<>> kQuietScenes = {
    "boot",        // the loading bar before the title
    "2FindBattle", // matchmaking answers on its own panel
    "2ZhanYiList", // the older chapter list: stage buttons and a way back
    "3ZhanYi1",    // the older chapter maps
    "3ZhanYi2",    "3ZhanYi3",
    "BigMap",    // a note that the far lands are not drawn yet
    "Shop",      // a note that the older shop is empty
    "gallery",   // the figures' gallery
    "TestFight", // the fight bench of stored line-ups
};

bool isPictureSheet(std::string_view scene)
{
    return scene.starts_with("sheet/");
}

class SceneToastsTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        GameMan& game = GameMan::Instance();
        game.playData = std::make_shared<PlayerData>(newStartRecord());
        game.Init();
    }
};

TEST_F(SceneToastsTest, EveryScreenButTheQuietOnesCarriesAToastThatTheServicesReach)
{
    std::vector<std::string> without;
    for (const std::string& name : registeredSceneNames()) {
        if (isPictureSheet(name))
            continue;
        ASSERT_TRUE(world().loadSceneNow(name)) << name;
        const bool carried = PanelToast::instance() != nullptr && showToast("测试");
        if (!carried && !kQuietScenes.contains(name))
            without.push_back(name);
        if (carried) {
            EXPECT_FALSE(kQuietScenes.contains(name)) << name << " carries a toast: it is not a quiet screen";
        }
    }
    EXPECT_THAT(without, ::testing::IsEmpty());
    world().startEmptyScene();
}

} // namespace
} // namespace zorvak
