/*
 * Owns a battlefield's shapes and pathfinder, lends them to the fight context as plain pointers,
 * and rescans the grid on a timer.
 */
#include "content/scenes/campaign/battlefield_grid.h"

#include "engine/path/pathfinder.h"
#include "engine/physics/shape_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/units/common/fight_context.h"
#include "game/units/common/path_ticker.h"

namespace zorvak {

BattlefieldGrid::BattlefieldGrid(int width, int depth, float nodeSize)
    : shapes_(std::make_unique<ShapeWorld>()), pathfinder_(std::make_unique<Pathfinder>(*shapes_))
{
    pathfinder_->addGrid({.name = "P1Grid", .width = width, .depth = depth, .nodeSize = nodeSize});
}

// Defined here because the unique_ptrs need the complete types to delete them.
BattlefieldGrid::~BattlefieldGrid() = default;

void BattlefieldGrid::onCreate()
{
    pathfinder_->scanAll();
    fightContext().shapes = shapes_.get();
    fightContext().pathfinder = pathfinder_.get();
    object().add<PathTicker>(*pathfinder_);
}

void BattlefieldGrid::onFrame()
{
    timer_ += world().time().deltaTime;
    if (timer_ < kRescanSeconds)
        return;
    // Time beyond the limit is dropped, so a long frame causes one scan, not several.
    timer_ = 0;
    pathfinder_->scanAll();
}

void BattlefieldGrid::onDestroy()
{
    // Clears the context only while it still holds this grid's pathfinder; another's pointers
    // stay.
    if (fightContext().pathfinder == pathfinder_.get()) {
        fightContext().pathfinder = nullptr;
        fightContext().shapes = nullptr;
    }
}

} // namespace zorvak
