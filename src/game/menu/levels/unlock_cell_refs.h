#pragma once

// The widgets of one unlock cell of the level list: the frame, the icon on it, and the name under it.

#include "engine/scene/ref.h"
#include "game/menu/levels/level_unlocks.h"

namespace zorvak {

class GameObject;
class Image;
class Label;

struct UnlockCellRefs {
    Ref<GameObject> cell;
    Ref<Image> frame;
    Ref<Image> icon;
    Ref<Label> name;
    /// Where the pictures of unlocks that name no item of their own (the trap upgrades) are found: this and the
    /// unlock's name. Empty leaves such a cell without an icon.
    std::string blankIconPrefix;

    /// Shows the cell with the unlock; an unlock of another kind leaves it as it was.
    void fill(const LVUnlockItem& unlock) const;
};

} // namespace zorvak
