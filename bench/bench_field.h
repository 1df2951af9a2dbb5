#pragma once

#include "engine/path/pathfinder.h"
#include "engine/physics/shape_world.h"
#include "engine/scene/world.h"
#include "game/units/common/fight_context.h"
#include "game/units/common/path_ticker.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/random.h"

#include <glm/vec3.hpp>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

namespace zorvak {

/// The bare battlefield of the fight benchmarks, set up as a fight scene sets up its own: colliders, one walking grid
/// with its path ticker, and the team registry, in a fresh empty scene. The grid is scanned by the caller, once its
/// walls stand. Leaving clears the scene and the fight context again.
struct BenchField {
    static constexpr int kPerColumn = 10;
    static constexpr float kColumnGap = 1.2f;
    static constexpr float kFirstRow = -9;
    static constexpr float kLineLength = 18;

    ShapeWorld shapes;
    Pathfinder pathfinder{shapes};
    MapTeamManager registry;

    BenchField(std::uint64_t seed, GridSettings grid)
    {
        world().clear();
        world().startEmptyScene();
        rng().seed(seed);
        fightContext() = {};
        fightContext().shapes = &shapes;
        fightContext().pathfinder = &pathfinder;
        pathfinder.addGrid(std::move(grid));
        world().createObject("paths").add<PathTicker>(pathfinder);
    }

    ~BenchField()
    {
        world().clear();
        fightContext() = {};
    }

    BenchField(const BenchField&) = delete;
    BenchField& operator=(const BenchField&) = delete;

    /// Where the `index`th of `perSide` units of `tag`'s side stands: columns of ten, `front` units from the middle.
    static glm::vec3 linePlace(const std::string& tag, int index, int perSide, float front)
    {
        const float side = tag == "P1" ? -1.0f : 1.0f;
        const int columns = std::max(1, perSide / kPerColumn);
        const int column = index % columns;
        const int row = index / columns;
        const int rows = perSide / columns;
        const float x = side * (front + kColumnGap * static_cast<float>(column));
        const float y = kFirstRow + kLineLength * static_cast<float>(row) / static_cast<float>(rows);
        return {x, y, 0};
    }

    /// Puts a unit in `tag`'s team, as a deployment does.
    void enlist(GameObject& object, HeroBase& unit, const std::string& tag)
    {
        object.setTag(tag);
        unit.teamManager = &registry;
        registry.SwitchTeam(object);
        unit.InitHpBar(object);
    }
};

} // namespace zorvak
