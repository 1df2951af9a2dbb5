#pragma once

// The walking grid "P1Grid" and the shape world of a battlefield scene, on its object "Astar": made when the scene
// is made, handed to the fight through the fight context, and taken back when the scene ends. The grids are
// scanned again every three seconds.

#include "engine/scene/behaviour.h"

#include <memory>

namespace zorvak {

class Pathfinder;
class ShapeWorld;

class BattlefieldGrid : public Behaviour {
public:
    static constexpr float kRescanSeconds = 3;

    /// Nodes across and down, and their size: the grid covers the whole ground about the origin.
    BattlefieldGrid(int width, int depth, float nodeSize);
    ~BattlefieldGrid() override;

    std::string_view typeName() const override { return "BattlefieldGrid"; }

    Pathfinder& pathfinder() { return *pathfinder_; }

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
