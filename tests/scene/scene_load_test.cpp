#include "engine/scene/registry.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace zorvak {
namespace {

const SceneRegistration kBehindBar{"LoadedBehindBar", Orientation::Portrait, [](Scene&) {}};
const SceneRegistration kDirect{"LoadedDirectly", Orientation::Portrait, [](Scene&) {}};

class SceneLoads : public ::testing::Test {
protected:
    void SetUp() override
    {
        world().clear();
        world().startEmptyScene();
    }
    void TearDown() override { world().clear(); }
};

// A scene is a recipe in the program, so a load behind a bar is as far as it gets before activation on the next
// frame; the bar then fills at once instead of creeping up over a third of a second.
TEST_F(SceneLoads, ALoadBehindABarIsReadyTheFrameAfterItIsAskedFor)
{
    auto load = world().loadSceneAsync("LoadedBehindBar");
    load->allowActivation = false;
    world().step();
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_EQ(world().scene().name(), "test");
    load->allowActivation = true;
    world().step();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(world().scene().name(), "LoadedBehindBar");
}

// The screen that showed the bar is gone once another scene is loaded directly; its load must not replace that
// scene a frame later.
TEST_F(SceneLoads, ASceneLoadedDirectlyEndsTheLoadsBehindABar)
{
    auto load = world().loadSceneAsync("LoadedBehindBar");
    load->allowActivation = false;
    world().step();
    world().loadScene("LoadedDirectly");
    load->allowActivation = true;
    for (int i = 0; i < 60; ++i)
        world().step();
    EXPECT_EQ(world().scene().name(), "LoadedDirectly");
    EXPECT_FALSE(load->isDone);
}

} // namespace
} // namespace zorvak
