#pragma once

// Where the campaign stage's toast stands: no one place is free in every phase, so it moves to the room that the
// phase on show leaves. Below the offer panel while the player picks, between the line-up and the start button in
// the deployment, above the side list in the fight; the wave bar and the deployment's tip keep the top.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <vector>

namespace zorvak {

class GameObject;
class RectTransform;

class ToastSpot final : public Behaviour {
public:
    struct Spot {
        /// The phase's canvas; the first of the list that is shown decides.
        Ref<GameObject> phase;
        /// The toast's lower edge over the screen's, in design pixels.
        float bottom = 0;
    };

    Ref<RectTransform> toast;
    std::vector<Spot> spots;

    std::string_view typeName() const override { return "ToastSpot"; }

protected:
    void onLateFrame() override;
};

} // namespace zorvak
