#pragma once

// A fight's widget that stands where units can walk (the wave bar along the top, where enemies arrive) fades while
// any part of a unit's figure lies under it, and comes back once the unit has gone: a bar that waited for the head
// stayed opaque over the bodies of units whose heads stood above it. It needs a canvas group on its object, whose
// opacity it sets.

#include "engine/base/rect.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <optional>

namespace zorvak {

class CanvasGroup;
class GameObject;

/// A rectangle of the world where the main camera shows it on the canvas; nothing without a camera.
std::optional<Rect> worldRectOnCanvas(const Rect& world);

/// Gives a widget a canvas group and the fade; answers the widget.
GameObject& fadeOverHeads(GameObject& widget);

class SeeThroughWidget final : public Behaviour {
public:
    static constexpr float kSeeThroughAlpha = 0.3f;

    std::string_view typeName() const override { return "SeeThroughWidget"; }

protected:
    void onCreate() override;
    void onLateFrame() override;

private:
    Ref<CanvasGroup> group_;
};

} // namespace zorvak
