/*
 * Turns a wave count and the current wave, counted from 1, into the fill width and the plate and
 * mark of each node. Counts other than 3, 5 and 7 return the bar as constructed, without nodes.
 */
#include "game/campaign/wave_bar.h"

namespace zorvak {
namespace {

constexpr float kSevenWaveStep = 77.833336f;
constexpr float kWaveStep = 80;
constexpr const char* kBeatenPlate = "0UI/UI/冒险战斗/bgStage@0";
constexpr const char* kToComePlate = "0UI/UI/冒险战斗/bgStage@3";
constexpr const char* kCurrentPlate = "0UI/UI/冒险战斗/fightStage";
constexpr const char* kBeatenMark = "0UI/UI/冒险战斗/icStage@0";
constexpr const char* kWaveMark = "0UI/UI/冒险战斗/icStage@1-1";
constexpr const char* kLastWaveMark = "0UI/UI/冒险战斗/icStage@3";

} // namespace

WaveBar waveBarFor(int waveCount, int wave)
{
    WaveBar bar;
    if (waveCount != 3 && waveCount != 5 && waveCount != 7)
        return bar;
    bar.length = waveCount;
    const float step = waveCount == 7 ? kSevenWaveStep : kWaveStep;
    // The fill covers the steps already passed: wave 1 gives 0, wave 3 of 5 gives 160.
    bar.fillWidth = static_cast<float>(wave - 1) * step;
    for (int i = 1; i <= waveCount; ++i) {
        WaveNode node;
        if (i < wave) {
            node.state = WaveNodeState::Beaten;
            node.plate = kBeatenPlate;
            node.mark = kBeatenMark;
        } else {
            node.state = i == wave ? WaveNodeState::Current : WaveNodeState::ToCome;
            // Set only for waves not yet beaten. On the final wave the node is both current and
            // last, so it pairs kCurrentPlate with kLastWaveMark.
            node.last = i == waveCount;
            node.plate = node.state == WaveNodeState::Current ? kCurrentPlate : kToComePlate;
            node.mark = node.last ? kLastWaveMark : kWaveMark;
        }
        bar.nodes.push_back(node);
    }
    return bar;
}

} // namespace zorvak
