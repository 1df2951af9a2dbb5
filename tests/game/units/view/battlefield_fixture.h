#pragma once

// A landscape battlefield for view tests: a shape world, a camera at the origin showing five units above and below,
// and pointer events given in world units, so that tests press and drag where the units stand.

#include "engine/input/event_system.h"
#include "engine/physics/shape_world.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"
#include "engine/view/scene_camera.h"
#include "engine/view/sprite_renderer.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/units/common/box_collider.h"
#include "game/units/common/fight_context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvak::testing {

class BattlefieldFixture : public ::testing::Test {
protected:
    static constexpr float kCameraSize = 5;
    /// Design pixels per world unit with the camera at its size: 1080 / 10.
    static constexpr float kPixelsPerUnit = 108;

    void SetUp() override
    {
        world().clear();
        world().startEmptyScene("test", Orientation::Landscape);
        eventSystem().reset();
        resetFaultCount();
        fightContext() = {};
        fightContext().shapes = &shapes;
        Constant::isFightStart = false;
        GameMan::Instance().playType = PlayType::战役模式;
        cameraObject = &world().createObject("Main Camera");
        camera = &cameraObject->add<SceneCamera>();
        camera->size = kCameraSize;
    }

    void TearDown() override
    {
        world().clear();
        eventSystem().reset();
        fightContext() = {};
        Constant::isFightStart = true;
        GameMan::Instance().playType = PlayType::战役模式;
    }

    /// The design point over a world point, with the camera where it stands now.
    glm::vec2 screenAt(glm::vec2 worldPoint) const
    {
        const glm::vec3 at = cameraObject->transform().position();
        const float perUnit = kLandscapeDesignSize.y / (2 * camera->size);
        return kLandscapeDesignSize / 2.0f + (worldPoint - glm::vec2(at.x, at.y)) * perUnit;
    }

    /// A unit root of the side standing at the point, drawn as one picture with a collider over it.
    GameObject& unitAt(const std::string& tag, glm::vec2 at)
    {
        GameObject& unit = world().createObject(tag + "_" + std::to_string(++made_));
        unit.setTag(tag);
        unit.transform().setPosition({at.x, at.y, 0});
        unit.add<SpriteRenderer>().color = Color{0.5f, 0.8f, 1, 1};
        unit.add<BoxCollider>();
        return unit;
    }

    GameObject& obstacleAt(glm::vec2 at, glm::vec2 size)
    {
        GameObject& wall = world().createObject("围墙");
        wall.transform().setPosition({at.x, at.y, 0});
        wall.add<BoxCollider>(size, glm::vec2(0, 0), layers::kObstacle);
        return wall;
    }

    /// Presses over a world point, moves over each further point one frame apart, and lets go at the last. The
    /// finger's way is fixed on the screen when the drag starts, as a camera that pans under it would see it.
    void dragThrough(std::initializer_list<glm::vec2> points, bool release = true)
    {
        std::vector<glm::vec2> onScreen;
        for (const glm::vec2& point : points)
            onScreen.push_back(screenAt(point));
        for (std::size_t i = 0; i < onScreen.size(); ++i) {
            if (i == 0)
                eventSystem().pointerDown(0, onScreen[i]);
            else
                eventSystem().pointerMove(0, onScreen[i]);
            world().step();
        }
        if (release && !onScreen.empty()) {
            eventSystem().pointerUp(0, onScreen.back());
            world().step();
        }
    }

    static glm::vec2 at(const GameObject& object)
    {
        const glm::vec3 position = object.transform().position();
        return {position.x, position.y};
    }

    ShapeWorld shapes;
    GameObject* cameraObject = nullptr;
    SceneCamera* camera = nullptr;

private:
    int made_ = 0;
};

} // namespace zorvak::testing
