#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/behaviour.h"

#include <string>

namespace zorvak {

/// What every control shares: it can be switched off, which greys it and everything on it, and it sinks while a
/// finger holds it down, so that a press is felt before the release.
class Selectable : public Behaviour, public PressHandler {
public:
    static constexpr float kSinkPixels = 6;

    /// Switched off by itself, it stands for the choice in use (one speed of a strip of speeds) rather than for one
    /// that cannot be had: its graphics keep their colours and show their chosen look.
    bool offMeansChosen = false;
    /// Stands for the choice in use while it can still be pressed (a speed that was set without its button): its
    /// graphics show their chosen look all the same.
    bool shownChosen = false;

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    /// Its own switch, and that of every canvas group above it.
    bool isInteractable() const;

    bool isPressed() const { return pressed_; }
    /// How far the control and its contents are drawn below where they stand.
    float visualSink() const { return pressed_ && isInteractable() ? kSinkPixels : 0; }

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

    std::string_view typeName() const override { return "Selectable"; }

protected:
    void onDisable() override { pressed_ = false; }
    /// Names the control and an event for fault messages: "click on Canvas/btn_ok".
    std::string where(std::string_view event) const;

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

} // namespace zorvak
