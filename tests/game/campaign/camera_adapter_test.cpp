/*
 * Checks that the portrait camera keeps the field's visible width the same on different screens,
 * and what switching the adapter on does to a scene. The first test needs no world and calls the
 * size calculation directly. The others use a landscape scene with a smaller camera, so that each
 * change the adapter makes shows up.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/view/scene_camera.h"
#include "engine/view/sprite_renderer.h"
#include "game/campaign/camera_vertical_adapter.h"
#include "game/units/view/sprite_scene_dragger.h"

#include <gtest/gtest.h>

namespace zorvak {
namespace {

TEST(CameraVerticalAdapter, EveryScreenShowsTheFieldAsWideAsTheDesignScreen)
{
    const CameraVerticalAdapter adapter;
    struct Case {
        glm::vec2 screen;
        float size;
    };
    // The width seen, 2 · size · width / height, is that of the design screen at size 10 on every shape.
    const float designWidth = 20 * 750.0f / 1335.0f;
    for (const Case& shape : {Case{{750, 1335}, 10}, Case{{1080, 2400}, 12.4844f}, Case{{1920, 1080}, 3.1601f}}) {
        const float size = adapter.sizeFor(shape.screen);
        EXPECT_NEAR(size, shape.size, 1e-4f) << shape.screen.x << "x" << shape.screen.y;
        EXPECT_NEAR(2 * size * shape.screen.x / shape.screen.y, designWidth, 1e-4f);
    }
    // A height or width of zero leaves no ratio to work with.
    EXPECT_FLOAT_EQ(adapter.sizeFor({0, 0}), 10) << "no screen yet: the design size";
}

class CameraAdapterScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        world().clear();
        world().startEmptyScene("test", Orientation::Landscape);
        GameObject& ground = world().createObject("Background");
        ground.add<SpriteRenderer>().size = {40, 40};
        cameraObject = &world().createObject("Main Camera");
        cameraObject->transform().setPosition({2, 3, -10});
        camera = &cameraObject->add<SceneCamera>();
        camera->size = 5;
        cameraObject->add<SpriteSceneDragger>().Background = ground;
    }

    void TearDown() override { world().clear(); }

    GameObject* cameraObject = nullptr;
    SceneCamera* camera = nullptr;
};

TEST_F(CameraAdapterScene, SwitchingOnTurnsThePortraitSizeAndBringsTheBattleCameraOverThePlayersSide)
{
    auto& adapter = cameraObject->add<CameraVerticalAdapter>();
    world().step();
    EXPECT_EQ(world().scene().orientation(), Orientation::Portrait);
    EXPECT_FLOAT_EQ(camera->size, 10);
    EXPECT_EQ(cameraObject->transform().position(), glm::vec3(-5, 3, -10)) << "only x moves";
    // The dragger must take over the new size too, not the 5 the camera was created with.
    EXPECT_FLOAT_EQ(SpriteSceneDragger::instance->baseOrthographicSize(), 10);

    // A zoom and pan of the fight is undone each time the adapter is switched on again.
    camera->size = 15;
    cameraObject->transform().setPosition({4, 0, -10});
    // No step runs between switching and checking, so the reset has to happen within the switch
    // itself.
    adapter.setEnabled(false);
    adapter.setEnabled(true);
    EXPECT_FLOAT_EQ(camera->size, 10);
    EXPECT_FLOAT_EQ(cameraObject->transform().position().x, -5);
}

} // namespace
} // namespace zorvak
