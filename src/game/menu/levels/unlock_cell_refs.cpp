/*
 * Copies what levelUnlockCell works out for an unlock into whichever widgets of the cell are
 * bound.
 */
#include "game/menu/levels/unlock_cell_refs.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace zorvak {

void UnlockCellRefs::fill(const LVUnlockItem& unlock) const
{
    const auto shown = levelUnlockCell(unlock);
    if (!shown)
        return;
    if (cell)
        cell->setActive(true);
    if (frame)
        frame->picture = shown->framePath;
    if (icon) {
        const bool blank = shown->iconPath.empty();
        // With a prefix of "pics/" and a Name of "saw", an empty path becomes "pics/saw"; without
        // a prefix it stays empty and the icon is hidden.
        icon->picture = blank && !blankIconPrefix.empty() ? blankIconPrefix + unlock.Name : shown->iconPath;
        icon->object().setActive(!icon->picture.empty());
    }
    if (name)
        name->text = shown->name;
}

} // namespace zorvak
