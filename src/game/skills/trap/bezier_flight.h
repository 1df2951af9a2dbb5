#pragma once

// A flight along a quadratic curve from a moving start to a fixed landing point, high in the middle: a thrown mine
// and a unit thrown over its thrower's shoulder both fly this way. The start follows the object it was given while
// that object exists; the flight takes its curve length over its speed in game time, so that pause freezes it.
// A flight of no length lands at once. What happens on landing is the owner's: a callback, called once.

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

#include <glm/vec3.hpp>

#include <functional>

namespace zorvak {

class BezierFlight {
public:
    float launchAngle = 45;
    float heightMultiplier = 1;
    float speed = 5;
    float startTime = 0;
    float totalDuration = 0;
    glm::vec3 controlPoint{0, 0, 0};
    glm::vec3 targetPoint{0, 0, 0};
    bool isLaunched = false;

    /// Starts the flight: places the object at the start and fixes the curve through the start's place now.
    void Launch(GameObject& flyer, Ref<GameObject> start, glm::vec3 target, float angle, float heightMult,
                float projectileSpeed);
    /// Moves the flyer to where the flight stands now; calls `landed` once when it arrives.
    void step(GameObject& flyer, const std::function<void()>& landed);
    glm::vec3 CalculateBezierPoint(float t) const;
    float CalculateBezierPathLength(int segments) const;

private:
    void CalculateControlPoint();
    glm::vec3 startPosition() const;

    Ref<GameObject> start_;
    mutable glm::vec3 lastStart_{0, 0, 0};
};

} // namespace zorvak
