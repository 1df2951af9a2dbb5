#pragma once

// What the campaign fight shows over the battlefield: the chapter's title art and the wave bar at the top, and the
// hero panel with the side's summed hit points and attack at the bottom.

#include "engine/scene/ref.h"

#include <array>
#include <vector>

namespace zorvak {

class FightUI_TeamInfo;
class GameObject;
class Image;
class RectTransform;
class SceneBuilder;

struct WaveBarView {
    struct Bar {
        Ref<GameObject> line;
        Ref<RectTransform> fill;
        /// Each node's plate and mark.
        std::vector<std::array<Ref<Image>, 2>> nodes;
    };

    Ref<GameObject> wavePanel;
    Ref<Image> chapterTitle;
    /// The bars of 3, 5 and 7 waves.
    std::array<Bar, 3> bars;

    /// Draws the bar of a stage of `waveCount` waves at wave `wave`, from 1; no bar for another length.
    void show(int waveCount, int wave);
    void close();
};

/// Makes the wave bar at the top of the fight canvas.
void placeWaveBar(SceneBuilder& scene, GameObject& canvas, WaveBarView& bound);
/// Makes the hero panel at the bottom of the fight canvas, above the speed buttons.
void placeTeamInfo(SceneBuilder& scene, GameObject& canvas, FightUI_TeamInfo& info);

} // namespace zorvak
