#pragma once

namespace zorvak::tween {

/// The shape of a change over time: how far along a tween (or a skeleton key) is at a given share of its duration.
/// `OutQuad` is what a tween uses unless told otherwise: quick at first, settling at the end.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutBack,
    OutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Progress at share `t` (0 to 1) of the duration; 0 at the start and 1 at the end for every ease.
float ease(Ease kind, float t);

} // namespace zorvak::tween
