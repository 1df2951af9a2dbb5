/*
 * Builds a small walled grid and keeps a unit walking between two flags on it. A request for a
 * path is answered in a later look at the seeker, which the frame method notices by a changed
 * answer count; it then copies the points and redraws the trail. The unit follows the points,
 * rests at the flag, swaps the target and asks again. Setting up must come first, and the shape
 * world, pathfinder and seeker are made in that order because each is built on the one before.
 */
#include "grid_walker.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/view/sprite_renderer.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace zorvak::gallery {
namespace {

/// The most dots of a trail; a longer path shows every other point, and so on.
constexpr std::size_t kTrailDots = 40;
constexpr float kRestSeconds = 0.6f;
constexpr float kUnitSize = 0.72f;
constexpr float kFlagSize = 0.56f;
constexpr float kDotSize = 0.16f;
/// How far the ground reaches past the grid on each side.
constexpr float kGroundMargin = 0.1f;
/// Sort orders inside the stage: the ground under everything, the unit on top.
enum Depth : int { kGround, kTrail, kProps, kUnit };

GameObject& spriteObject(std::string name, GameObject& parent, glm::vec2 at, std::string picture, glm::vec2 size,
                         int order)
{
    GameObject& made = world().createObject(std::move(name), &parent);
    made.transform().setPosition({at, 0});
    auto& sprite = made.add<SpriteRenderer>();
    sprite.setPicture(std::move(picture));
    sprite.size = size;
    sprite.sortingOrder = order;
    return made;
}

} // namespace

// Call this once for a walker: each call creates a new set of sprites and adds forty more dots to
// the trail.
void GridWalker::setUp(const Layout& layout)
{
    layout_ = layout;
    shapes_ = std::make_unique<ShapeWorld>();
    Shape wall = Shape::box(layout.wallCenter, layout.wallSize);
    wall.layers = layers::kObstacle;
    shapes_->add(wall);
    pathfinder_ = std::make_unique<Pathfinder>(*shapes_);
    pathfinder_->addGrid({.name = kGridName,
                          .center = layout.gridCenter,
                          .width = layout.gridWidth,
                          .depth = layout.gridDepth,
                          .nodeSize = layout.nodeSize});
    // The scan has to follow both the wall and the grid, or the wall would not be seen as an
    // obstacle.
    pathfinder_->scanAll();
    seeker_ = std::make_unique<PathSeeker>(*pathfinder_);

    const glm::vec2 gridSize = glm::vec2{layout.gridWidth, layout.gridDepth} * layout.nodeSize;
    spriteObject("ground", object(), layout.gridCenter, "gallery/ground", gridSize + 2 * kGroundMargin, kGround);
    spriteObject("wall", object(), layout.wallCenter, "gallery/wall", layout.wallSize, kProps);
    // The target starts as 1 while the unit is placed at flag 0, so the first leg has a distance
    // to cover.
    flag_ = spriteObject("flag", object(), layout.flags[target_], "gallery/goal", {kFlagSize, kFlagSize}, kProps);
    // The dots are made once and hidden; showTrail only moves and switches them.
    for (std::size_t dot = 0; dot < kTrailDots; ++dot) {
        GameObject& made = spriteObject("dot", object(), {0, 0}, "gallery/path_dot", {kDotSize, kDotSize}, kTrail);
        made.setActive(false);
        trail_.emplace_back(made);
    }
    unit_ = spriteObject("walker", object(), layout.flags[0], "gallery/walker", {kUnitSize, kUnitSize}, kUnit);
    askForPath();
}

void GridWalker::askForPath()
{
    flag_->transform().setPosition({layout_.flags[target_], 0});
    seeker_->request(kGridName, unit_->transform().position(), {layout_.flags[target_], 0});
}

void GridWalker::onFrame()
{
    if (!pathfinder_)
        return;
    pathfinder_->frame();
    if (seeker_->answers() != answersSeen_) {
        answersSeen_ = seeker_->answers();
        path_ = seeker_->points();
        nextPoint_ = 0;
        showTrail();
    }
    const float seconds = world().time().deltaTime;
    // While resting the unit does not walk, and the next path is asked for only when the time has
    // run out.
    if (resting_ > 0) {
        resting_ -= seconds;
        if (resting_ <= 0)
            askForPath();
        return;
    }
    walk(seconds);
}

void GridWalker::walk(float seconds)
{
    // Distance left over at one point carries on to the next: with 0.32 to go and a point 0.2
    // away, 0.12 remains for the following stretch, so speed does not depend on how points are
    // spaced.
    float reach = layout_.speed * seconds;
    while (reach > 0 && nextPoint_ < path_.size()) {
        const glm::vec3 at = unit_->transform().position();
        const glm::vec3 to{glm::vec2(path_[nextPoint_]), at.z};
        const float gap = glm::distance(at, to);
        // On top of a point there is no direction to face, so the unit keeps the one it had.
        if (gap > 0.0001f)
            unit_->get<SpriteRenderer>()->flipX = to.x < at.x;
        if (gap > reach) {
            unit_->transform().setPosition(at + (to - at) * (reach / gap));
            return;
        }
        unit_->transform().setPosition(to);
        reach -= gap;
        ++nextPoint_;
    }
    // An empty path means no answer to follow yet, not an arrival; without this test each waiting
    // frame would count one.
    if (path_.empty() || nextPoint_ < path_.size())
        return;
    path_.clear();
    ++arrivals_;
    target_ = 1 - target_;
    resting_ = kRestSeconds;
}

void GridWalker::showTrail()
{
    // Rounds the division up so the trail reaches the end: 41 points give 80 / 40 = 2 and use 21
    // dots, while 40 points give a step of 1. The minimum of 1 covers an empty path.
    const std::size_t every = std::max<std::size_t>(1, (path_.size() + kTrailDots - 1) / kTrailDots);
    std::size_t used = 0;
    for (std::size_t point = 0; point < path_.size() && used < trail_.size(); point += every, ++used) {
        trail_[used]->transform().setPosition({glm::vec2(path_[point]), 0});
        trail_[used]->setActive(true);
    }
    for (; used < trail_.size(); ++used)
        trail_[used]->setActive(false);
}

} // namespace zorvak::gallery
