#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/listeners.h"
#include "engine/ui/selectable.h"

namespace zorvak {

class GameObject;
class ToggleGroup;

/// A switch that a tap turns on or off: the full-screen switch, a tab of a row of tabs. Its listeners hear only real
/// changes, whether a tap or the code made them.
class Toggle : public Selectable, public ClickHandler {
public:
    Listeners<bool> onValueChanged;
    /// Shown while the toggle is on.
    Ref<GameObject> checkmark;

    bool isOn() const { return on_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    /// Joins a group in which one toggle at most is on (nullptr leaves it).
    void setGroup(ToggleGroup* group);
    ToggleGroup* group() const { return group_.get(); }

    /// What a tap does, when the toggle is switched on: flips it, except that the one toggle on in a group that must
    /// keep one on stays on.
    void press();
    void onPointerClick(const PointerEvent&) override { press(); }

    std::string_view typeName() const override { return "Toggle"; }

protected:
    void onCreate() override { showCheckmark(); }
    void onDestroy() override { setGroup(nullptr); }

private:
    void showCheckmark();

    bool on_ = false;
    Ref<ToggleGroup> group_;
};

} // namespace zorvak
