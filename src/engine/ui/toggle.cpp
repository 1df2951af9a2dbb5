/*
 * Keeps a toggle's state, its checkmark and its group in step. A change sets the state first, then
 * the group switches the other members off through their own setIsOn, and only then do this
 * toggle's listeners hear of it.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/game_object.h"
#include "engine/ui/toggle_group.h"

namespace zorvak {

void Toggle::setIsOn(bool on)
{
    if (on == on_)
        return;
    setIsOnWithoutNotify(on);
    // The others go off first, so that a row of tabs hides the old page before it shows the new one.
    if (on && group_)
        group_->turnedOn(*this);
    onValueChanged.invoke(where("value change"), on);
}

void Toggle::setIsOnWithoutNotify(bool on)
{
    on_ = on;
    showCheckmark();
}

void Toggle::setGroup(ToggleGroup* group)
{
    // Leaving comes first, so that joining the same group again does not list the toggle twice.
    if (group_)
        group_->leave(*this);
    group_ = group;
    if (group)
        group->join(*this);
}

void Toggle::press()
{
    if (!isActiveAndEnabled() || !isInteractable())
        return;
    const bool mustStayOn = on_ && group_ && !group_->allowSwitchOff;
    if (!mustStayOn)
        setIsOn(!on_);
}

void Toggle::showCheckmark()
{
    if (checkmark)
        checkmark->setActive(on_);
}

Toggle* ToggleGroup::activeToggle() const
{
    for (Toggle* toggle : members())
        if (toggle->isOn())
            return toggle;
    return nullptr;
}

std::vector<Toggle*> ToggleGroup::members() const
{
    std::vector<Toggle*> alive;
    for (const Ref<Toggle>& member : members_)
        if (member)
            alive.push_back(member.get());
    return alive;
}

void ToggleGroup::join(Toggle& toggle)
{
    members_.emplace_back(toggle);
}

void ToggleGroup::leave(Toggle& toggle)
{
    std::erase(members_, Ref<Toggle>(toggle));
}

void ToggleGroup::turnedOn(Toggle& toggle)
{
    // The calls end here: switching off never calls back into the group. members() returns a copy,
    // so listeners may join or leave meanwhile.
    for (Toggle* other : members())
        if (other != &toggle)
            other->setIsOn(false);
}

} // namespace zorvak
