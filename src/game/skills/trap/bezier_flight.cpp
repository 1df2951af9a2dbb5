/*
 * Moves one object along a quadratic curve in game time. Launch settles the control point and the
 * duration once; step, called frame by frame, turns the elapsed time into t and places the object
 * until t reaches 1. The start point is read afresh at each evaluation, so a moving start bends
 * the rest of the path while the control point and the duration stay as launched.
 */
#include "game/skills/trap/bezier_flight.h"

#include "engine/scene/world.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace zorvak {
namespace {

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr glm::vec3 kUp{0, 1, 0};
constexpr int kLengthSegments = 20;
/// A flight shorter than this (start and landing in one place) lands at once instead of dividing by nothing.
constexpr float kInstant = 1e-5f;

float gameNow()
{
    return static_cast<float>(world().time().gameTime);
}

} // namespace

void BezierFlight::Launch(GameObject& flyer, Ref<GameObject> start, glm::vec3 target, float angle, float heightMult,
                          float projectileSpeed)
{
    start_ = std::move(start);
    lastStart_ = start_ ? start_->transform().position() : flyer.transform().position();
    targetPoint = target;
    launchAngle = angle;
    heightMultiplier = heightMult;
    speed = projectileSpeed;
    flyer.transform().setPosition(lastStart_);
    // The order matters: the control point needs the start, target, angle and height set above,
    // and the length needs the control point.
    CalculateControlPoint();
    totalDuration = speed > 0 ? CalculateBezierPathLength(kLengthSegments) / speed : 0;
    startTime = gameNow();
    isLaunched = true;
}

void BezierFlight::step(GameObject& flyer, const std::function<void()>& landed)
{
    if (!isLaunched)
        return;
    float t = 1;
    if (totalDuration > kInstant)
        t = (gameNow() - startTime) / totalDuration;
    const bool arrived = !(t < 1);
    if (arrived)
        t = 1;
    flyer.transform().setPosition(CalculateBezierPoint(t));
    if (!arrived)
        return;
    // Cleared before the callback, so that a Launch made inside it starts a new flight which is
    // not switched off here.
    isLaunched = false;
    if (landed)
        landed();
}

glm::vec3 BezierFlight::CalculateBezierPoint(float t) const
{
    const float u = 1 - t;
    return u * u * startPosition() + 2 * u * t * controlPoint + t * t * targetPoint;
}

float BezierFlight::CalculateBezierPathLength(int segments) const
{
    float length = 0;
    glm::vec3 previous = CalculateBezierPoint(0);
    for (int i = 1; i <= segments; ++i) {
        const glm::vec3 next = CalculateBezierPoint(static_cast<float>(i) / static_cast<float>(segments));
        length += glm::distance(previous, next);
        previous = next;
    }
    return length;
}

void BezierFlight::CalculateControlPoint()
{
    const glm::vec3 from = startPosition();
    // From (0,0,0) to (4,0,0) at 45 degrees with multiplier 1 the control point lies 4 above the
    // middle; the curve itself peaks at half that, 2, when t is 0.5.
    const float height =
        glm::distance(from, targetPoint) * std::tan(launchAngle * kRadiansPerDegree) * heightMultiplier;
    controlPoint = (from + targetPoint) * 0.5f + kUp * height;
}

glm::vec3 BezierFlight::startPosition() const
{
    // The start follows its object while it exists, and stays where it was last seen afterwards.
    if (start_)
        lastStart_ = start_->transform().position();
    return lastStart_;
}

} // namespace zorvak
