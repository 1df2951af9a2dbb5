/*
 * Turns anchors, pivot, size delta and the object's own transform into a frame: a rectangle around
 * the pivot and a matrix to the canvas. A widget asks its nearest parent rectangle for a frame,
 * and so on upwards, then each level is composed on the way back. No result is stored, so a size
 * or position read walks the chain again and sees the current state. The setters that take a size
 * or a canvas point invert the same formulas, so they hold for the parent's frame at the moment of
 * the call.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvak {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

glm::mat3 translation(glm::vec2 offset)
{
    glm::mat3 matrix{1.0f};
    // glm stores matrices by column; the third column is the offset.
    matrix[2] = glm::vec3(offset, 1);
    return matrix;
}

glm::mat3 turnAndScale(float degrees, glm::vec2 scale)
{
    const float radians = degrees * kRadiansPerDegree;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    glm::mat3 matrix{1.0f};
    // The columns are where the x and y axes land: at 90 degrees with scale (2, 1), the point (1,
    // 0) goes to (0, 2).
    matrix[0] = glm::vec3(c * scale.x, s * scale.x, 0);
    matrix[1] = glm::vec3(-s * scale.y, c * scale.y, 0);
    return matrix;
}

} // namespace

glm::vec2 UiFrame::canvasPoint(glm::vec2 local) const
{
    return glm::vec2(toCanvas * glm::vec3(local, 1));
}

glm::vec2 UiFrame::localPoint(glm::vec2 canvas) const
{
    const float determinant = glm::determinant(toCanvas);
    // A scale of zero flattens the frame, so no single local point exists. Comparisons with NaN
    // are false, so callers that need a real point must test for it, as Slider does.
    if (determinant == 0)
        return {NAN, NAN};
    return glm::vec2(glm::inverse(toCanvas) * glm::vec3(canvas, 1));
}

Rect UiFrame::canvasBounds() const
{
    // Once the widget is turned, any corner may be the outermost, so all four are compared.
    const glm::vec2 corners[] = {canvasPoint(rect.min()), canvasPoint({rect.x + rect.width, rect.y}),
                                 canvasPoint(rect.max()), canvasPoint({rect.x, rect.y + rect.height})};
    glm::vec2 low = corners[0];
    glm::vec2 high = corners[0];
    for (glm::vec2 corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Placement UiFrame::placementOf(const Rect& local) const
{
    const glm::vec2 xAxis{toCanvas[0]};
    const glm::vec2 yAxis{toCanvas[1]};
    const glm::vec2 size{local.width * glm::length(xAxis), local.height * glm::length(yAxis)};
    const float rotation = std::atan2(xAxis.y, xAxis.x) / kRadiansPerDegree;
    return {Rect::centered(canvasPoint(local.center()), size), rotation};
}

void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max)
{
    anchorMin_ = min;
    anchorMax_ = max;
}

glm::vec2 RectTransform::anchoredPosition() const
{
    return glm::vec2(transform().localPosition());
}

void RectTransform::setAnchoredPosition(glm::vec2 position)
{
    const glm::vec3 old = transform().localPosition();
    // Only x and y are the anchored position; the object's z is kept.
    transform().setLocalPosition({position, old.z});
}

void RectTransform::stretch()
{
    setAnchors({0, 0}, {1, 1});
    sizeDelta_ = {0, 0};
    setAnchoredPosition({0, 0});
}

void RectTransform::setSize(glm::vec2 size)
{
    const RectTransform* parent = parentRect();
    const glm::vec2 parentSize = parent ? parent->size() : glm::vec2{0, 0};
    // Solves frameIn's size formula for the delta: with anchors 0 and 1 across a 400 wide parent,
    // a width of 300 stores -100. If the parent later grows to 500, the widget becomes 400 wide.
    sizeDelta_ = size - (anchorMax_ - anchorMin_) * parentSize;
}

UiFrame RectTransform::frame() const
{
    const RectTransform* parent = parentRect();
    return frameIn(parent ? parent->frame() : UiFrame{});
}

glm::vec2 RectTransform::anchorPointIn(const Rect& parent) const
{
    // The pivot picks a point between the anchors: with anchors 0.25 and 0.75, pivot 0.5 and a 200
    // wide parent, it is 100 from the left edge.
    return parent.min() + parent.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

UiFrame RectTransform::frameIn(const UiFrame& parent) const
{
    const glm::vec2 size = (anchorMax_ - anchorMin_) * parent.rect.size() + sizeDelta_;
    const Transform& own = transform();
    // The matrix on the right acts first, so points turn and scale about the pivot before they are
    // shifted. In the other order the offset itself would be turned.
    const glm::mat3 local = translation(anchorPointIn(parent.rect) + anchoredPosition()) *
                            turnAndScale(own.localRotation(), glm::vec2(own.localScale()));
    // The pivot is the origin: a width of 100 with pivot 0.25 spans -25 to 75.
    return {{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y}, parent.toCanvas * local};
}

void RectTransform::setCanvasPosition(glm::vec2 point)
{
    const RectTransform* parent = parentRect();
    const UiFrame parentFrame = parent ? parent->frame() : UiFrame{};
    // The widget's own turn and scale leave the pivot where it is, so only the parent's frame has
    // to be undone.
    setAnchoredPosition(parentFrame.localPoint(point) - anchorPointIn(parentFrame.rect));
}

void RectTransform::setParentKeepingPlace(GameObject* parent)
{
    // Read before the move, because the new parent changes what the anchored position is measured
    // from.
    const glm::vec2 place = canvasPosition();
    object().setParent(parent, false);
    setCanvasPosition(place);
}

RectTransform* RectTransform::parentRect() const
{
    // Parents without a rectangle are skipped, so their transforms do not enter the frame.
    for (GameObject* parent = object().parent(); parent; parent = parent->parent())
        if (auto* rect = parent->get<RectTransform>())
            return rect;
    return nullptr;
}

Canvas* RectTransform::canvas() const
{
    return object().getInParent<Canvas>();
}

RectTransform& rectTransformOf(GameObject& object)
{
    if (auto* existing = object.get<RectTransform>())
        return *existing;
    return object.add<RectTransform>();
}

} // namespace zorvak
