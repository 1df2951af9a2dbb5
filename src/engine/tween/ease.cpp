/*
 * Maps a share of a tween's duration to its eased progress. The share is first clamped to the
 * range 0 to 1, then run through the formula of the chosen curve; the bounce and back curves have
 * helpers of their own.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvak::tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

// Four parabola arcs that meet at 1. At 0.5 the second applies: 0.5 - 1.5/2.75 is about -0.045,
// giving 0.0156 + 0.75 = 0.766.
float outBounce(float t)
{
    constexpr float kScale = 7.5625f;
    constexpr float kSpan = 2.75f;
    if (t < 1 / kSpan)
        return kScale * t * t;
    if (t < 2 / kSpan) {
        t -= 1.5f / kSpan;
        return kScale * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        t -= 2.25f / kSpan;
        return kScale * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kScale * t * t + 0.984375f;
}

// Passes 1 before settling: at 0.5, u is -0.5 and the result about 1.088.
float outBack(float t)
{
    const float u = t - 1;
    return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
}

} // namespace

float ease(Ease kind, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    switch (kind) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2 - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    case Ease::InSine:
        return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
        return std::sin(t * kPi / 2);
    case Ease::InOutSine:
        return (1 - std::cos(t * kPi)) / 2;
    case Ease::OutBack:
        return outBack(t);
    case Ease::OutBounce:
        return outBounce(t);
    }
    // A value outside the enum falls back to linear.
    return t;
}

} // namespace zorvak::tween
