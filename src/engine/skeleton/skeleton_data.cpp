/*
 * Looks up the parts of a rig by name and keeps the pictures of a skin. Searches run through the
 * lists from the front, so the first of several equal names wins. A miss is reported as -1 or null
 * and left to the caller to handle.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>

namespace zorvak::skeleton {
namespace {

// Needs items with a `name` field; `Skin` has a `name()` method, which is why `findSkin` searches
// by itself.
template <class List>
auto findNamed(const List& list, std::string_view name)
{
    return std::find_if(list.begin(), list.end(), [name](const auto& item) { return item.name == name; });
}

template <class List>
int indexOfNamed(const List& list, std::string_view name)
{
    const auto found = findNamed(list, name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

} // namespace

// A second picture for the same slot and name replaces the first.
void Skin::add(int slot, std::string_view attachment, Attachment picture)
{
    attachments_.insert_or_assign({slot, std::string(attachment)}, std::move(picture));
}

void Skin::merge(const Skin& other)
{
    for (const auto& [key, picture] : other.attachments_)
        attachments_.insert_or_assign(key, picture);
}

// The map's key holds a `std::string`, so each lookup builds one from the view.
const Attachment* Skin::find(int slot, std::string_view attachment) const
{
    const auto found = attachments_.find(std::pair<int, std::string>{slot, attachment});
    return found == attachments_.end() ? nullptr : &found->second;
}

// The pointer leads into the vector and is lost when an animation is added.
const Animation* SkeletonData::findAnimation(std::string_view name) const
{
    const auto found = findNamed(animations, name);
    return found == animations.end() ? nullptr : &*found;
}

const Skin* SkeletonData::findSkin(std::string_view name) const
{
    if (name == defaultSkin.name())
        return &defaultSkin;
    const auto found =
        std::find_if(skins.begin(), skins.end(), [name](const Skin& skin) { return skin.name() == name; });
    return found == skins.end() ? nullptr : &*found;
}

int SkeletonData::findBone(std::string_view name) const
{
    return indexOfNamed(bones, name);
}

int SkeletonData::findSlot(std::string_view name) const
{
    return indexOfNamed(slots, name);
}

} // namespace zorvak::skeleton
