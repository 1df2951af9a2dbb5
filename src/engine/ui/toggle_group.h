#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <vector>

namespace zorvak {

class Toggle;

/// Toggles of which one at most is on: turning one on turns the others off. Unless switching off is allowed, a tap
/// on the toggle that is on leaves it on.
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    /// The first member that is on, or nullptr.
    Toggle* activeToggle() const;
    std::vector<Toggle*> members() const;

    std::string_view typeName() const override { return "ToggleGroup"; }

private:
    friend class Toggle;

    void join(Toggle& toggle);
    void leave(Toggle& toggle);
    void turnedOn(Toggle& toggle);

    std::vector<Ref<Toggle>> members_;
};

} // namespace zorvak
