#pragma once

// The camera of the tournament round over its parallel maps. The round controller points it at one map at a time;
// before Go it stays fixed on the player's map, after Go the player drags the view within the map and zooms it with
// the wheel or two fingers. It sits on the main camera's object.

#include "engine/input/pointer_handlers.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/versus/tournament/map_camera_rules.h"

#include <glm/vec3.hpp>

namespace zorvak {

class GameObject;
class SceneCamera;

class BGListDragger final : public Behaviour, public PointerWatcher {
public:
    static constexpr float kWheelAxisPerNotch = 0.25f;

    static inline BGListDragger* instance = nullptr;

    MapCameraRules rules;
    Ref<GameObject> Background;

    /// Points the camera at a map: the map's origin, the view size 5, the map's background as the bounds.
    void Setup(GameObject* map, glm::vec3 origin);

    std::string_view typeName() const override { return "BGListDragger"; }

protected:
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;
    void onPointerEvent(const PointerEvent& event, const std::vector<UiHit>& hits) override;
    void onPinchEvent(const PinchEvent& event, const std::vector<UiHit>& hits) override;

private:
    SceneCamera* camera() const;
    void apply();

    float baseOrthographicSize_ = MapCameraRules::kMapViewSize;
    float wheel_ = 0;
    float pinch_ = 0;
    bool pinched_ = false;
    bool panning_ = false;
};

} // namespace zorvak
