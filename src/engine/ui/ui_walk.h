#pragma once

#include "engine/ui/rect_transform.h"

#include <functional>
#include <optional>

namespace zorvak {

class Canvas;
class GameObject;
class Selectable;

/// One shown object of a canvas as the walk meets it, with what its parents pass down to it.
struct UiNode {
    GameObject* object = nullptr;
    Canvas* canvas = nullptr;
    UiFrame frame;
    /// The product of the canvas groups' opacities above and on it.
    float alpha = 1;
    bool blocksPresses = true;
    /// False inside a canvas group that switches its controls off.
    bool groupsInteractable = true;
    /// The nearest control at or above the object, whose state its graphics show.
    const Selectable* control = nullptr;
    std::optional<Rect> clip;
};

/// The part two rectangles share; of no size when they do not meet.
Rect overlapOf(const Rect& a, const Rect& b);

/// Drawing shows a pressed button sunk; hit tests take every widget where it stands.
enum class UiWalkPurpose { Drawing, HitTesting };

/// Visits every shown object of every canvas, canvases bottom first and each canvas in drawing order (an object
/// before its children, children by their place), so that a later visit draws over an earlier one.
void walkUi(UiWalkPurpose purpose, const std::function<void(const UiNode&)>& visit);

} // namespace zorvak
