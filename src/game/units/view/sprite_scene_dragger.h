#pragma once

// The battle camera: it keeps the view over the map background, lets the player pan by dragging one finger and zoom
// with the wheel or a two-finger pinch once the fight has started, and offers the smooth moves that fight scenes call
// at fixed moments (the start of a fight, a look at the enemy line-up during deployment). Before the fight it answers
// only those moves. It sits on the camera's object.

#include "engine/input/pointer_handlers.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <glm/vec3.hpp>

namespace zorvak {

class GameObject;
class SceneCamera;

class SpriteSceneDragger : public Behaviour, public PointerWatcher {
public:
    static constexpr float minZoom = 3;
    static constexpr float maxZoom = 16;
    /// The wheel axis of one notch.
    static constexpr float kWheelAxisPerNotch = 0.25f;
    /// The size change for one unit of wheel axis.
    static constexpr float kWheelZoomFactor = 2;

    /// The camera controller of the scene on show.
    static SpriteSceneDragger* instance;

    /// The map background, whose picture's bounds hold the camera.
    Ref<GameObject> Background;
    float dragSensitivity = 1;
    bool allowZoom = true;
    /// The game speed last chosen with the fight's speed buttons.
    float curTimeScale = 1;

    void Setup(GameObject* background);
    void ZoomToCombatSize(float newSize, float newX, float duration);
    Routine SmoothZoom(float targetSize, float duration);
    Routine SmoothZoomAndPosition(float targetSize, float targetX, float duration);
    void ShiftCameraYThenReturn(float targetY, float stayDuration, float moveBackDuration);
    void SetAllowZoom(bool isAllow) { allowZoom = isAllow; }
    void UpdateBaseOrthographicSize(float newBaseSize, bool immediateUpdateBounds);
    void UpdateBaseOrthographicSize();

    float minX() const { return minX_; }
    float maxX() const { return maxX_; }
    float minY() const { return minY_; }
    float maxY() const { return maxY_; }
    float baseOrthographicSize() const { return baseOrthographicSize_; }

    void onPointerEvent(const PointerEvent& event, const std::vector<UiHit>& hits) override;
    void onPinchEvent(const PinchEvent& event, const std::vector<UiHit>& hits) override;

    std::string_view typeName() const override { return "SpriteSceneDragger"; }

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

private:
    SceneCamera& camera() const;
    bool takeBackground(GameObject* background);
    void UpdateCameraBounds(float size);
    void ClampCameraPosition();
    void HandleZoom();
    void setSize(float size);
    Routine MoveYThenReturn(float targetY, float stayDuration, float moveBackDuration);

    float minX_ = 0;
    float maxX_ = 0;
    float minY_ = 0;
    float maxY_ = 0;
    glm::vec3 lastMouseWorldPosition_{0, 0, 0};
    glm::vec3 backgroundInitialPosition_{0, 0, 0};
    float backgroundWidth_ = 0;
    float backgroundHeight_ = 0;
    float baseOrthographicSize_ = 5;
    float originalCameraY_ = 0;
    bool panning_ = false;
    float wheelThisFrame_ = 0;
    float pinchThisFrame_ = 0;
    bool pinchedThisFrame_ = false;
};

} // namespace zorvak
