/*
 * Assembles a `SkeletonData` step by step and turns names into indices as it goes. `RigBuilder`
 * owns the data until `build` gives it away, and each `AnimationBuilder` writes into one animation
 * of that same data. Since names are looked up at the moment of the call, a bone must be added
 * before its children, slots and keys, and an animation before its aliases.
 */
#include "engine/skeleton/rig_builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace zorvak::skeleton {
namespace {

// Replaces whatever the timeline held. Keys may be given in any order, and those with equal times
// keep the order in which they were written.
template <class Value>
void fill(Timeline<Value>& timeline, std::initializer_list<Key<Value>> keys)
{
    timeline.keys.assign(keys.begin(), keys.end());
    std::stable_sort(timeline.keys.begin(), timeline.keys.end(),
                     [](const Key<Value>& a, const Key<Value>& b) { return a.time < b.time; });
}

// Looks at every key because the list is still in the caller's order; an empty list gives 0 and so
// never lengthens an animation.
template <class Value>
float lastTime(std::initializer_list<Value> keys)
{
    float last = 0;
    for (const Value& key : keys)
        last = std::max(last, key.time);
    return last;
}

// Being `[[noreturn]]`, it lets callers go on with the index or pointer they have just checked.
[[noreturn]] void unknown(std::string_view what, std::string_view name, std::string_view rig)
{
    throw std::invalid_argument(fmt::format("rig {} has no {} \"{}\"", rig, what, name));
}

} // namespace

// Finds or creates the animation's single entry for a bone, so rotate, translate and scale keys of
// one bone end up together. The reference holds only until another entry is appended, so use it at
// once.
BoneTimelines& AnimationBuilder::bone(std::string_view name)
{
    const int index = data_.findBone(name);
    if (index < 0)
        unknown("bone", name, data_.name);
    auto& bones = animation().bones;
    const auto found = std::find_if(bones.begin(), bones.end(), [index](const auto& t) { return t.bone == index; });
    if (found != bones.end())
        return *found;
    return bones.emplace_back(BoneTimelines{.bone = index});
}

// Works like `bone`: attachment and colour keys of a slot share one entry.
SlotTimelines& AnimationBuilder::slot(std::string_view name)
{
    const int index = data_.findSlot(name);
    if (index < 0)
        unknown("slot", name, data_.name);
    auto& slots = animation().slots;
    const auto found = std::find_if(slots.begin(), slots.end(), [index](const auto& t) { return t.slot == index; });
    if (found != slots.end())
        return *found;
    return slots.emplace_back(SlotTimelines{.slot = index});
}

// Only ever lengthens the animation, and does nothing once `duration` has fixed the length.
void AnimationBuilder::reach(float time)
{
    if (!fixedDuration_)
        animation().duration = std::max(animation().duration, time);
}

// A second call for the same bone replaces its rotation keys, but a duration already reached by
// the first call does not shrink.
AnimationBuilder& AnimationBuilder::rotate(std::string_view bone, std::initializer_list<Key<float>> keys)
{
    fill(this->bone(bone).rotate, keys);
    reach(lastTime(keys));
    return *this;
}

AnimationBuilder& AnimationBuilder::translate(std::string_view bone, std::initializer_list<Key<glm::vec2>> keys)
{
    fill(this->bone(bone).translate, keys);
    reach(lastTime(keys));
    return *this;
}

AnimationBuilder& AnimationBuilder::scale(std::string_view bone, std::initializer_list<Key<glm::vec2>> keys)
{
    fill(this->bone(bone).scale, keys);
    reach(lastTime(keys));
    return *this;
}

AnimationBuilder& AnimationBuilder::attachment(std::string_view slot, std::initializer_list<AttachmentKey> keys)
{
    auto& timeline = this->slot(slot).attachment;
    timeline.assign(keys.begin(), keys.end());
    std::stable_sort(timeline.begin(), timeline.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    reach(lastTime(keys));
    return *this;
}

AnimationBuilder& AnimationBuilder::color(std::string_view slot, std::initializer_list<Key<Color>> keys)
{
    fill(this->slot(slot).color, keys);
    reach(lastTime(keys));
    return *this;
}

AnimationBuilder& AnimationBuilder::event(float time, std::string_view name, int number, std::string_view text)
{
    auto& events = animation().events;
    const EventKey key{.time = time, .name = std::string(name), .number = number, .text = std::string(text)};
    // `upper_bound` keeps the events in time order and puts a new one behind those of the same
    // time: adding 0.4 to 0.2, 0.4, 0.6 places it third.
    const auto place = std::upper_bound(events.begin(), events.end(), time,
                                        [](float at, const EventKey& event) { return at < event.time; });
    events.insert(place, key);
    reach(time);
    return *this;
}

// Wins over the key times whether it is called before or after them, and may be shorter or longer
// than the last key.
AnimationBuilder& AnimationBuilder::duration(float seconds)
{
    animation().duration = seconds;
    fixedDuration_ = true;
    return *this;
}

RigBuilder::RigBuilder(std::string name) : data_(std::make_shared<SkeletonData>())
{
    data_->name = std::move(name);
    data_->defaultSkin = Skin("default");
}

int RigBuilder::boneIndex(std::string_view name) const
{
    const int index = data().findBone(name);
    if (index < 0)
        unknown("bone", name, data().name);
    return index;
}

int RigBuilder::slotIndex(std::string_view name) const
{
    const int index = data().findSlot(name);
    if (index < 0)
        unknown("slot", name, data().name);
    return index;
}

RigBuilder& RigBuilder::bone(std::string_view name, std::string_view parent, BonePose setup)
{
    // An empty parent makes a root. Any other parent must already be there, which guarantees that
    // parents have lower indices than their children.
    const int parentIndex = parent.empty() ? -1 : boneIndex(parent);
    data().bones.push_back({.name = std::string(name), .parent = parentIndex, .setup = setup});
    return *this;
}

// Slots are drawn in the order of these calls.
RigBuilder& RigBuilder::slot(std::string_view name, std::string_view bone, std::string_view attachment)
{
    data().slots.push_back({.name = std::string(name), .bone = boneIndex(bone), .attachment = std::string(attachment)});
    return *this;
}

// Creates a skin on first use, so a mistyped skin name makes a new skin and does not throw. The
// reference is good only until the next skin is added.
Skin& RigBuilder::skin(std::string_view name)
{
    if (name.empty() || name == data().defaultSkin.name())
        return data().defaultSkin;
    auto& skins = data().skins;
    const auto found = std::find_if(skins.begin(), skins.end(), [name](const Skin& s) { return s.name() == name; });
    if (found != skins.end())
        return *found;
    return skins.emplace_back(std::string(name));
}

RigBuilder& RigBuilder::attachment(std::string_view skin, std::string_view slot, std::string_view name,
                                   Attachment picture)
{
    this->skin(skin).add(slotIndex(slot), name, std::move(picture));
    return *this;
}

// Always appends, even if the name is taken, and `findAnimation` then still returns the earlier
// one. The builder gets an index, not a reference, because adding further animations can move the
// whole vector.
AnimationBuilder RigBuilder::animation(std::string_view name)
{
    data().animations.push_back({.name = std::string(name)});
    return AnimationBuilder(data(), data().animations.size() - 1);
}

RigBuilder& RigBuilder::alias(std::string_view name, std::string_view existing)
{
    const Animation* source = data().findAnimation(existing);
    if (!source)
        unknown("animation", existing, data().name);
    // A full copy under a new name: keys added to the source afterwards do not reach the alias.
    Animation copy = *source;
    copy.name = std::string(name);
    data().animations.push_back(std::move(copy));
    return *this;
}

std::shared_ptr<const SkeletonData> RigBuilder::build()
{
    // Leaves `data_` null, which is how `data` recognises later use and throws.
    return std::exchange(data_, nullptr);
}

SkeletonData& RigBuilder::data() const
{
    if (!data_)
        throw std::logic_error("a rig builder is used after it was built");
    return *data_;
}

} // namespace zorvak::skeleton
