#pragma once

#include "engine/ui/listeners.h"
#include "engine/ui/selectable.h"

namespace zorvak {

/// A control that answers a tap: its listeners run on a click while it is switched on.
class Button : public Selectable, public ClickHandler {
public:
    Listeners<> onClick;

    /// Runs the listeners as a tap would, when the button is switched on; for scripts that drive the game.
    void press();

    void onPointerClick(const PointerEvent&) override { press(); }

    std::string_view typeName() const override { return "Button"; }
};

} // namespace zorvak
