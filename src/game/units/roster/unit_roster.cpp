/*
 * Collects pointers to the rows of the family tables and turns a class name into a unit on a game
 * object. The overload that takes a name looks up its row and hands over to the one that takes a
 * row.
 */
#include "game/units/roster/unit_roster.h"

#include <stdexcept>
#include <string>

namespace zorvak {

std::vector<const RosterRow*> rosterRows()
{
    std::vector<const RosterRow*> rows;
    for (auto family : {numberedHeroRows(), namedHeroRows(), earlyUnitRows(), monsterRows(), squadRows(),
                        otherHeroRows(), giantAndSimpleRows()})
        for (const RosterRow& row : family)
            rows.push_back(&row);
    return rows;
}

const RosterRow* findRosterRow(std::string_view className)
{
    // Built on the first call and kept, so the family tables must leave their rows in place
    // afterwards.
    static const std::vector<const RosterRow*> rows = rosterRows();
    for (const RosterRow* row : rows)
        if (row->className == className)
            return row;
    return nullptr;
}

RosterUnit& addUnitClass(GameObject& object, std::string_view className)
{
    const RosterRow* row = findRosterRow(className);
    if (!row)
        throw std::invalid_argument("no unit class " + std::string(className));
    return addUnitClass(object, *row);
}

RosterUnit& addUnitClass(GameObject& object, const RosterRow& row)
{
    // A row with its own `add` chooses the unit type; without one the object gets a plain
    // RosterUnit.
    if (row.add)
        return row.add(object, row);
    return object.add<RosterUnit>(row);
}

} // namespace zorvak
