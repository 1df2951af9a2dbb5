#pragma once

// What the wave loop asks of the fight scene's widgets and camera: the wave bar, the side list, and
// the camera moves and drag handler of deployment. The scene fills it with its
// panels and its camera dragger; a test fills it with a recorder. Every call has a do-nothing default, so that a
// scene without one of these widgets still plays.

#include "game/data/boss_drop_item.h"
#include "game/data/stage_monster_data.h"

#include <string_view>
#include <vector>

namespace zorvak {

class CampaignScreens {
public:
    virtual ~CampaignScreens() = default;

    /// The wave bar shows the wave of this number, from 1.
    virtual void showWave(int /*waveNumber*/) {}
    /// The side list of the fight canvas reads the new registry.
    virtual void refreshTeamInfo() {}

    // --- Camera and dragging; bound to the battlefield view's dragger and camera
    /// Moves the camera at once, keeping z.
    virtual void placeCamera(float /*x*/, float /*y*/) {}
    virtual float cameraSize() const { return 0; }
    virtual void setCameraSize(float /*size*/) {}
    /// Glides to the size at x within the time.
    virtual void glideCamera(float /*size*/, float /*x*/, float /*seconds*/) {}
    /// A new drag-to-place handler for the deployment that begins.
    virtual void beginDrag() {}
    /// Ends a drag still in progress.
    virtual void endDrag() {}
};

} // namespace zorvak
