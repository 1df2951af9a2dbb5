#pragma once

#include "engine/base/color.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/ui_painter.h"

#include <glm/vec2.hpp>

namespace zorvak {

struct UiNode;

/// A widget part that draws something: a picture, a text, a caret. Only graphics stop presses, and only those that
/// are marked as press targets.
class Graphic : public Behaviour {
public:
    Color color;
    /// Presses on it stop here and go to the handlers of its object and parents.
    bool raycastTarget = true;

    virtual void draw(UiPainter& painter, const UiNode& node) const = 0;
    /// Whether a canvas point falls on it, clipping aside.
    virtual bool contains(const UiNode& node, glm::vec2 point) const;

protected:
    /// The colour with the opacity that the canvas groups above pass down.
    Color shownColor(const UiNode& node) const;
    /// Whether it should draw without colour: it belongs to a control that is switched off, by itself or by a group.
    /// Other graphics in a switched-off group keep their colours, so a panel that blocks its buttons while it slides
    /// in does not flash grey.
    bool greyed(const UiNode& node) const;
    /// Whether the control it belongs to is switched off, by itself or by a group, whatever that means for its look.
    bool switchedOff(const UiNode& node) const;
};

} // namespace zorvak
