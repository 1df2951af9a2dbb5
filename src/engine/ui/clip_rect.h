#pragma once

#include "engine/scene/behaviour.h"

namespace zorvak {

/// Clips everything below its object to the object's rectangle, for drawing and for presses alike: the viewport of a
/// scroll list, where rows scrolled out of sight can be neither seen nor tapped.
class ClipRect : public Behaviour {
public:
    std::string_view typeName() const override { return "ClipRect"; }
};

} // namespace zorvak
