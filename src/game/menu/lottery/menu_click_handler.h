#pragma once

// The lottery host's press: a press on the figure, then the next release anywhere, opens the bet panel.

#include "engine/input/pointer_handlers.h"
#include "game/core/log/mono_base.h"

namespace zorvak {

class MenuClickHandler final : public MonoBase, public PressHandler {
public:
    bool isMouseDown = false;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

    std::string_view typeName() const override { return "MenuClickHandler"; }

protected:
    /// Presses that hit no widget reach the world's colliders, so the host can be pressed.
    void onCreate() override;
};

} // namespace zorvak
