#pragma once

// The shots unit templates fire: one projectile template per kind, drawn pointing along +x, and the choice of kind
// for a unit.

#include "game/units/roster/roster_row.h"

#include <string_view>

namespace zorvak {

enum class Shot {
    /// Whatever the class's shot and career suggest: arrows for archers, orbs otherwise, nothing for units that
    /// never shoot.
    ByClass,
    Arrow,
    Orb,
    Fire,
    Frost,
    Quill,
    Boulder,
    /// The flash of a strike, which deals nothing.
    Spark,
    /// A star that carries its own homing shot.
    Fairy,
};

struct ShotPaths {
    std::string_view bullet;
    /// Empty: a critical shot uses the plain one.
    std::string_view critical;
};

ShotPaths shotPathsOf(Shot shot, const RosterRow& row);

} // namespace zorvak
