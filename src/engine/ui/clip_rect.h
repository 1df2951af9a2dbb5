#pragma once

#include "engine/scene/behaviour.h"

namespace zorvak {

/// Clips everything below its object to the object's rectangle, for drawing and for presses alike: the viewport of a
/// scroll list, where rows scrolled out of sight can be neither seen nor tapped. The clip is a box upright on the
/// canvas; a turned viewport clips to the box around it.
class ClipRect : public Behaviour {
public:
    std::string_view typeName() const override { return "ClipRect"; }
};

} // namespace zorvak
