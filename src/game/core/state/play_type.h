#pragma once

// The play mode that the scenes of a run read to know what they are part of.

namespace zorvak {

enum class PlayType {
    战役模式 = 0,
    对战模式 = 1,
    天梯加赛模式 = 2,
    锦标赛模式 = 3,
    天梯回溯 = 4,
    图鉴 = 5,
    测试模式 = 6,
};

/// The mode of the game state, for the fight's units, which must not make one; the campaign when there is none.
PlayType currentPlayType();

} // namespace zorvak
