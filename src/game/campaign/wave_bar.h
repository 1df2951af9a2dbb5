#pragma once

// The wave bar of a campaign stage: one node per wave along a green fill that grows as waves are beaten. Stages have
// 3, 5 or 7 waves, each length with a bar of its own; the last node carries the stage's end mark.

#include <string>
#include <vector>

namespace zorvak {

enum class WaveNodeState { Beaten, Current, ToCome };

struct WaveNode {
    WaveNodeState state = WaveNodeState::ToCome;
    /// The stage's last wave.
    bool last = false;
    /// The pictures of the node's plate and mark.
    std::string plate;
    std::string mark;
};

struct WaveBar {
    /// 3, 5 or 7: which bar shows; 0 for none.
    int length = 0;
    float fillWidth = 0;
    std::vector<WaveNode> nodes;
};

/// The bar of a stage of `waveCount` waves while wave `wave` (from 1) is played.
WaveBar waveBarFor(int waveCount, int wave);

} // namespace zorvak
