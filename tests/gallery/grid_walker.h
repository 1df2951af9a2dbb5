#pragma once

#include "engine/path/path_seeker.h"
#include "engine/path/pathfinder.h"
#include "engine/physics/shape_world.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace zorvak {

class GameObject;

namespace gallery {

/// A unit walking back and forth between two flags on a small walking grid, the long way round a wall. It owns its
/// little battlefield: the shape world with the wall, the pathfinder with one grid over it, and the seeker that asks
/// for a path whenever the unit reaches a flag. The path it walks is shown as a trail of dots.
class GridWalker : public Behaviour {
public:
    static constexpr const char* kGridName = "GalleryGrid";

    struct Layout {
        glm::vec2 gridCenter{0, 0};
        int gridWidth = 0;
        int gridDepth = 0;
        float nodeSize = 0;
        glm::vec2 wallCenter{0, 0};
        glm::vec2 wallSize{0, 0};
        glm::vec2 flags[2];
        /// World units a second.
        float speed = 0;
    };

    /// Builds the stage under the behaviour's object: ground, wall, flag, trail and unit.
    void setUp(const Layout& layout);

    /// Legs walked from flag to flag, for scripts and tests.
    int arrivals() const { return arrivals_; }
    const Pathfinder& pathfinder() const { return *pathfinder_; }

    std::string_view typeName() const override { return "GridWalker"; }

protected:
    void onFrame() override;

private:
    void askForPath();
    void showTrail();
    void walk(float seconds);

    Layout layout_;
    std::unique_ptr<ShapeWorld> shapes_;
    std::unique_ptr<Pathfinder> pathfinder_;
    std::unique_ptr<PathSeeker> seeker_;
    Ref<GameObject> unit_;
    Ref<GameObject> flag_;
    std::vector<Ref<GameObject>> trail_;
    std::vector<glm::vec3> path_;
    std::size_t nextPoint_ = 0;
    std::uint64_t answersSeen_ = 0;
    int target_ = 1;
    int arrivals_ = 0;
    float resting_ = 0;
};

} // namespace gallery
} // namespace zorvak
