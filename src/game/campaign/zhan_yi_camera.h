#pragma once

// The mouse wheel zooms the campaign's camera between a close and a far view.

#include "engine/input/pointer_handlers.h"
#include "engine/scene/behaviour.h"

namespace zorvak {

class ZhanYiCamera : public Behaviour, public PointerWatcher {
public:
    static constexpr float kWheelAxisPerNotch = 0.25f;

    float minZoom = 5;
    float maxZoom = 8;
    float zoomFactor = 1;

    void onPointerEvent(const PointerEvent& event, const std::vector<UiHit>& hits) override;

    std::string_view typeName() const override { return "ZhanYiCamera"; }
};

} // namespace zorvak
