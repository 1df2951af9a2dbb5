#pragma once

#include "engine/scene/behaviour.h"

namespace zorvak {

/// Settings for a whole part of a screen at once: its opacity (a panel fading in), whether its controls answer, and
/// whether it stops presses at all (a fading banner that fingers pass through). One to an object.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    /// Off: every control below is switched off and greys out.
    bool interactable = true;
    /// Off: presses pass through this part to whatever lies below it.
    bool blocksPresses = true;

    std::string_view typeName() const override { return "CanvasGroup"; }
};

} // namespace zorvak
