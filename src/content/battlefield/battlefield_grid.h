#pragma once

// The ground of a fight scene, on its object "Astar": the shape world that holds the colliders of units, walls and
// trees, the named walking grids over it, and the battlefield show of numbers and effects. A fight scene adds one
// before it makes any unit; while it exists the fight context hands all three to the units, and when the scene ends
// it takes them back. The grids are scanned again every three seconds.
//
// The campaign and the menu's fights walk on one grid "P1Grid" about the origin; the tournament's parallel maps add
// "map2Grid" to "map4Grid" beside it, one map width apart, which a unit picks by its `fightMapIndex`.

#include "engine/path/grid_graph.h"
#include "engine/scene/behaviour.h"

#include <memory>
#include <vector>

namespace zorvak {

class Pathfinder;
class ShapeWorld;

class BattlefieldGrid : public Behaviour {
public:
    static constexpr float kRescanSeconds = 3;
    /// How far apart the tournament's maps lie along x.
    static constexpr float kTournamentMapStep = 80;
    static constexpr int kTournamentMaps = 4;

    /// One grid "P1Grid" of nodes across and down, and their size, about the origin.
    BattlefieldGrid(int width, int depth, float nodeSize);
    /// The grids given, each with its own name and centre.
    explicit BattlefieldGrid(std::vector<GridSettings> grids);
    ~BattlefieldGrid() override;

    /// The tournament's four grids: "P1Grid" about the origin, then "map2Grid", "map3Grid" and "map4Grid" at x 80,
    /// 160 and 240.
    static std::vector<GridSettings> tournamentGrids(int width, int depth, float nodeSize);

    std::string_view typeName() const override { return "BattlefieldGrid"; }

    Pathfinder& pathfinder() { return *pathfinder_; }
    ShapeWorld& shapes() { return *shapes_; }

protected:
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

private:
    std::unique_ptr<ShapeWorld> shapes_;
    std::unique_ptr<Pathfinder> pathfinder_;
    float timer_ = 0;
};

} // namespace zorvak
