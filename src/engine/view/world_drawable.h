#pragma once

#include "engine/scene/behaviour.h"

namespace zorvak {

class Renderer;

/// A behaviour that shows something in the world, through the scene camera: a sprite, a figure, an effect. The draw
/// pass calls every shown one once a frame; the renderer sorts what they submit by layer and order.
class WorldDrawable : public Behaviour {
public:
    virtual void draw(Renderer& renderer) = 0;
};

} // namespace zorvak
