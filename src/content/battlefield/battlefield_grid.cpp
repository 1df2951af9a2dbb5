/*
 * Owns the shape world and the pathfinder over it, and lends them to the fight through the shared
 * fight context together with the battlefield show. The constructors only add the grids; the first
 * scan and the lending wait for onCreate, after which onFrame rescans on a timer. The context
 * receives raw pointers, so onDestroy has to clear them before their owners here are gone.
 */
#include "content/battlefield/battlefield_grid.h"

#include "engine/path/pathfinder.h"
#include "engine/physics/shape_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/units/common/fight_context.h"
#include "game/units/common/path_ticker.h"
#include "game/units/view/battlefield_show.h"

#include <fmt/format.h>

namespace zorvak {
namespace {

constexpr std::string_view kMainGrid = "P1Grid";

} // namespace

BattlefieldGrid::BattlefieldGrid(int width, int depth, float nodeSize)
    : BattlefieldGrid(std::vector<GridSettings>{
          GridSettings{.name = std::string(kMainGrid), .width = width, .depth = depth, .nodeSize = nodeSize}})
{
}

// The pathfinder is built on the shape world, so shapes_ must stay declared before pathfinder_;
// destruction then runs the other way round.
BattlefieldGrid::BattlefieldGrid(std::vector<GridSettings> grids)
    : shapes_(std::make_unique<ShapeWorld>()), pathfinder_(std::make_unique<Pathfinder>(*shapes_))
{
    for (GridSettings& grid : grids)
        pathfinder_->addGrid(std::move(grid));
}

BattlefieldGrid::~BattlefieldGrid() = default;

std::vector<GridSettings> BattlefieldGrid::tournamentGrids(int width, int depth, float nodeSize)
{
    std::vector<GridSettings> grids;
    grids.reserve(kTournamentMaps);
    for (int map = 0; map < kTournamentMaps; ++map)
        grids.push_back(GridSettings{.name = map == 0 ? std::string(kMainGrid) : fmt::format("map{}Grid", map + 1),
                                     .center = {kTournamentMapStep * static_cast<float>(map), 0},
                                     .width = width,
                                     .depth = depth,
                                     .nodeSize = nodeSize});
    return grids;
}

void BattlefieldGrid::onCreate()
{
    pathfinder_->scanAll();
    fightContext().shapes = shapes_.get();
    fightContext().pathfinder = pathfinder_.get();
    fightContext().show = &battlefieldShow();
    object().add<PathTicker>(*pathfinder_);
}

void BattlefieldGrid::onFrame()
{
    timer_ += world().time().deltaTime;
    if (timer_ < kRescanSeconds)
        return;
    // Starting from zero drops the overshoot, so a frame of ten seconds still brings one scan, not
    // three.
    timer_ = 0;
    pathfinder_->scanAll();
}

void BattlefieldGrid::onDestroy()
{
    // If another grid has put its own pathfinder in the context since, the context is left as it
    // is.
    if (fightContext().pathfinder != pathfinder_.get())
        return;
    fightContext().pathfinder = nullptr;
    fightContext().shapes = nullptr;
    if (fightContext().show == &battlefieldShow())
        fightContext().show = nullptr;
}

} // namespace zorvak
