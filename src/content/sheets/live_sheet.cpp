/*
 * Searches the world afresh on each call, so live sheets need no registering.
 */
#include "content/sheets/live_sheet.h"

#include "engine/scene/world.h"

#include <algorithm>

namespace zorvak {

bool LiveSheet::allDone()
{
    return std::ranges::all_of(world().findAll<LiveSheet>(), [](const LiveSheet* sheet) { return sheet->done(); });
}

} // namespace zorvak
