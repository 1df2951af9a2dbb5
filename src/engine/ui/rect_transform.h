#pragma once

#include "engine/base/rect.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/ui_painter.h"

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace zorvak {

class Canvas;
class GameObject;

/// A widget's rectangle and how it maps to the canvas: `rect` is in the widget's own frame, whose origin is its pivot;
/// `toCanvas` carries points of that frame to canvas design pixels (y up).
struct UiFrame {
    Rect rect;
    glm::mat3 toCanvas{1.0f};

    glm::vec2 canvasPoint(glm::vec2 local) const;
    glm::vec2 localPoint(glm::vec2 canvas) const;
    /// The axis-aligned canvas rectangle that holds the whole turned rectangle.
    Rect canvasBounds() const;
    /// A part of the rectangle, given in the widget's frame, as the painter takes it.
    Placement placementOf(const Rect& local) const;
    Placement placement() const { return placementOf(rect); }
};

/// Where a widget sits on its canvas. Its rectangle hangs from two anchor points given as fractions of the parent's
/// rectangle: when they meet, the widget keeps its size; when they differ, it stretches with the parent by
/// `sizeDelta` more than the anchors span. The pivot is the point of the widget (as fractions of its own size) that
/// the object's position moves: the object's local position is its offset from the anchors (the anchored position),
/// so tweens that move a widget move it there. The object's turn and scale apply about the pivot, so a punched button
/// swells about its centre.
class RectTransform : public Behaviour {
public:
    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    void setAnchors(glm::vec2 min, glm::vec2 max);
    void setAnchor(glm::vec2 point) { setAnchors(point, point); }

    glm::vec2 pivot() const { return pivot_; }
    void setPivot(glm::vec2 pivot) { pivot_ = pivot; }

    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(glm::vec2 sizeDelta) { sizeDelta_ = sizeDelta; }

    glm::vec2 anchoredPosition() const;
    void setAnchoredPosition(glm::vec2 position);

    /// Makes the widget cover its parent's rectangle exactly, as backgrounds and captions do.
    void stretch();
    /// Sets the size the widget has now, whatever its anchors.
    void setSize(glm::vec2 size);
    glm::vec2 size() const { return frame().rect.size(); }

    /// The rectangle in the widget's own frame and its mapping to the canvas, through the parents.
    virtual UiFrame frame() const;
    /// The same, given the frame of the parent rectangle; the parents' walk of the draw pass uses it.
    virtual UiFrame frameIn(const UiFrame& parent) const;

    Rect canvasBounds() const { return frame().canvasBounds(); }
    /// Where the pivot stands on the canvas.
    glm::vec2 canvasPosition() const { return frame().canvasPoint({0, 0}); }
    /// Moves the widget so that its pivot stands at a canvas point: a dragged card under the finger.
    void setCanvasPosition(glm::vec2 point);
    /// Moves the object under another parent, keeping where its pivot stands on the canvas; the object's own
    /// `setParent` keeps a scene position, which means nothing to a widget placed by anchors.
    void setParentKeepingPlace(GameObject* parent);
    glm::vec2 canvasToLocal(glm::vec2 point) const { return frame().localPoint(point); }

    /// The rectangle of the nearest parent that has one.
    RectTransform* parentRect() const;
    /// The canvas this widget is drawn on, or nullptr.
    Canvas* canvas() const;

    std::string_view typeName() const override { return "RectTransform"; }

private:
    /// The point of the parent's rectangle that the anchored position counts from.
    glm::vec2 anchorPointIn(const Rect& parent) const;

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 sizeDelta_{100, 100};
};

/// The object's rectangle, added with its defaults when it has none yet.
RectTransform& rectTransformOf(GameObject& object);

} // namespace zorvak
