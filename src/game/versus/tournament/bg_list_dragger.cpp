/*
 * Turns pointer, wheel and pinch input into a camera position and view size, with the limits kept
 * by `rules`. Drags act at once, while wheel and pinch steps add up between frames and are spent
 * in `onFrame`. Each change to `rules` is followed by `apply`, which copies the result to this
 * object and the camera.
 */
#include "game/versus/tournament/bg_list_dragger.h"

#include "engine/input/event_system.h"
#include "engine/scene/game_object.h"
#include "engine/view/scene_camera.h"
#include "engine/view/sprite_renderer.h"
#include "game/core/log/debug_base.h"
#include "game/core/state/constant.h"
#include "game/units/view/world_point.h"

#include <cmath>

namespace zorvak {
namespace {

constexpr float kCameraZ = -10;

} // namespace

SceneCamera* BGListDragger::camera() const
{
    if (SceneCamera* own = object().get<SceneCamera>())
        return own;
    return SceneCamera::main();
}

void BGListDragger::onCreate()
{
    instance = this;
    // Read once, before `apply` ever changes the camera's size, so that each `Setup` starts from
    // this size and not from the last zoom.
    if (const SceneCamera* view = camera())
        baseOrthographicSize_ = view->size;
}

void BGListDragger::onDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void BGListDragger::Setup(GameObject* map, glm::vec3 origin)
{
    DebugBase::Log("BGListDragger - Setup");
    Background = Ref<GameObject>(map);
    glm::vec2 centre{origin.x, origin.y};
    glm::vec2 size{0, 0};
    if (const SpriteRenderer* sprite = map ? map->get<SpriteRenderer>() : nullptr) {
        const glm::vec3 scale = sprite->transform().lossyScale();
        const glm::vec2 shown = sprite->size * glm::vec2(scale.x, scale.y);
        const glm::vec3 at = sprite->transform().position();
        // Moves from the sprite's pivot to its middle: a 20 by 10 sprite at (3, 0) with pivot (0,
        // 0) has its centre at (13, 5). A mirrored scale makes `shown` negative, which this line
        // needs and the size below must not have.
        centre = glm::vec2(at.x, at.y) + (glm::vec2(0.5f, 0.5f) - sprite->pivot) * shown;
        size = glm::abs(shown);
    }
    rules.setup({origin.x, origin.y}, centre, size, baseOrthographicSize_, cameraAspect());
    apply();
}

void BGListDragger::apply()
{
    transform().setPosition({rules.position().x, rules.position().y, kCameraZ});
    if (SceneCamera* view = camera())
        view->size = rules.size();
}

void BGListDragger::onPointerEvent(const PointerEvent& event, const std::vector<UiHit>& hits)
{
    if (!Constant::isFightStart) {
        panning_ = false;
        return;
    }
    if (event.phase == PointerPhase::Wheel) {
        wheel_ += event.wheel * kWheelAxisPerNotch;
        return;
    }
    if (eventSystem().pressedCount() > 1) {
        // A second finger ends the drag, and it takes a new press to start another.
        panning_ = false;
        return;
    }
    if (event.phase == PointerPhase::Down) {
        // A press that hits UI does not start a drag.
        panning_ = hits.empty();
        rules.press(worldPointOf(event.position));
    } else if (event.phase == PointerPhase::Move && panning_) {
        rules.drag(worldPointOf(event.position));
        apply();
    } else if (event.phase == PointerPhase::Up) {
        panning_ = false;
    }
}

void BGListDragger::onPinchEvent(const PinchEvent& event, const std::vector<UiHit>& /*hits*/)
{
    pinch_ += (event.distance - event.previousDistance) * MapCameraRules::kPinchFactor;
    pinched_ = true;
}

void BGListDragger::onFrame()
{
    if (Constant::isFightStart && (wheel_ != 0 || pinched_)) {
        // The wheel wins when both came in one frame. The sums are cleared below even before Go,
        // so an early pinch does not zoom later.
        rules.zoom(wheel_ != 0 ? -MapCameraRules::kWheelFactor * wheel_ : pinch_);
        apply();
    }
    wheel_ = 0;
    pinch_ = 0;
    pinched_ = false;
}

} // namespace zorvak
