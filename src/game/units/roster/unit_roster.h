#pragma once

// The roster of every unit class by name, and the way a unit template puts one on its object. The rows live in
// one file per family of classes: numbered heroes, named heroes, early skeleton units, monsters, squads, other
// heroes, and the giant with the simple units.

#include "game/units/roster/roster_unit.h"

#include <span>
#include <string_view>
#include <vector>

namespace zorvak {

/// The row of a class, or null.
const RosterRow* findRosterRow(std::string_view className);
/// Every row, family by family.
std::vector<const RosterRow*> rosterRows();

/// Adds the class named to the object; throws for an unknown class.
RosterUnit& addUnitClass(GameObject& object, std::string_view className);
/// Adds the class of a row, which may be an adjusted copy of a roster row (a summon's own stats).
RosterUnit& addUnitClass(GameObject& object, const RosterRow& row);

template <class T>
RosterUnit& addClassAs(GameObject& object, const RosterRow& row);

// The families.
std::span<const RosterRow> numberedHeroRows();
std::span<const RosterRow> namedHeroRows();
std::span<const RosterRow> earlyUnitRows();
std::span<const RosterRow> monsterRows();
std::span<const RosterRow> squadRows();
std::span<const RosterRow> otherHeroRows();
std::span<const RosterRow> giantAndSimpleRows();

} // namespace zorvak

#include "engine/scene/game_object.h"

namespace zorvak {

template <class T>
RosterUnit& addClassAs(GameObject& object, const RosterRow& row)
{
    return object.add<T>(row);
}

} // namespace zorvak
