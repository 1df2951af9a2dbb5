/*
 * Moves and zooms the battle camera while holding its view to the background picture. The
 * picture's world rectangle and the camera size give the range in which the camera centre may lie,
 * so a new size calls for a new range and then a new clamp of the position. A drag moves the
 * camera at once, whereas wheel and pinch input is summed up and turned into one size change in
 * onFrame. The timed moves are routines that take one step per frame on the same camera and range.
 */
#include "game/units/view/sprite_scene_dragger.h"

#include "engine/input/event_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/view/scene_camera.h"
#include "engine/view/sprite_renderer.h"
#include "game/core/state/constant.h"
#include "game/units/view/world_point.h"
#include "platform/log.h"

#include <algorithm>

namespace zorvak {
namespace {

/// Where a pan puts the camera in depth, in front of the battlefield.
constexpr float kCameraDepth = -10;

// Gives the eased share of the way, from 0 to 1, slow at both ends: a quarter of the time gives
// 0.25 * 0.25 * 2.5, about 0.16, and half gives 0.5. A duration of zero or less counts as
// finished, which also avoids dividing by zero.
float smoothStep(float elapsed, float duration)
{
    const float t = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
    return t * t * (3 - 2 * t);
}

float frameTime()
{
    return world().time().deltaTime;
}

} // namespace

SpriteSceneDragger* SpriteSceneDragger::instance = nullptr;

// The size is written to the camera found here, but the position to this object's own transform,
// so the two belong together only when this sits on the camera's object.
SceneCamera& SpriteSceneDragger::camera() const
{
    SceneCamera* own = object().get<SceneCamera>();
    if (own)
        return *own;
    SceneCamera* main = SceneCamera::main();
    if (!main)
        throw std::logic_error("the battle camera needs a scene camera");
    return *main;
}

void SpriteSceneDragger::onCreate()
{
    instance = this;
    baseOrthographicSize_ = camera().size;
    originalCameraY_ = transform().position().y;
}

void SpriteSceneDragger::onDestroy()
{
    // A newer controller may have taken over the pointer already; the test keeps the end of the
    // older one from clearing it.
    if (instance == this)
        instance = nullptr;
}

void SpriteSceneDragger::onStart()
{
    logInfo("战斗相机: 设置背景");
    // The background has to be set by now, since without its bounds there is nothing to hold the
    // camera to; the component then switches itself off.
    if (!Background) {
        logError("请设置背景图片 Background");
        setEnabled(false);
        return;
    }
    if (!takeBackground(Background.get())) {
        logError("背景图片上没有 SpriteRenderer");
        setEnabled(false);
    }
}

// Returns false, with the former bounds untouched, when there is no object or it has no sprite.
bool SpriteSceneDragger::takeBackground(GameObject* background)
{
    const SpriteRenderer* sprite = background ? background->get<SpriteRenderer>() : nullptr;
    if (!sprite)
        return false;
    const glm::vec3 scale = sprite->transform().lossyScale();
    const glm::vec2 size = sprite->size * glm::vec2(scale.x, scale.y);
    const glm::vec3 at = sprite->transform().position();
    // The pivot need not be the middle: a picture 20 wide at x 0 with pivot x 0 has its centre at
    // 0 + 0.5 * 20 = 10. The size keeps its sign here so that a mirrored picture shifts to the
    // correct side; only the stored width and height are made positive.
    const glm::vec2 centre = glm::vec2(at.x, at.y) + (glm::vec2(0.5f, 0.5f) - sprite->pivot) * size;
    backgroundInitialPosition_ = {centre.x, centre.y, at.z};
    backgroundWidth_ = std::abs(size.x);
    backgroundHeight_ = std::abs(size.y);
    UpdateCameraBounds(camera().size);
    return true;
}

void SpriteSceneDragger::Setup(GameObject* background)
{
    logInfo("执行 Setup 初始化背景");
    Background = Ref<GameObject>(background);
    takeBackground(background);
}

// The size is half the visible height. With a picture 40 wide and an aspect of 2, size 5 shows 20
// units, so x may move 10 to either side of the centre. Size 12 would show 48, so the extent
// becomes 0 and the camera is pinned to the centre. The floor of zero also keeps each minimum at
// or below its maximum, which std::clamp requires.
void SpriteSceneDragger::UpdateCameraBounds(float size)
{
    const float seenWidth = 2 * cameraAspect() * size;
    const float seenHeight = 2 * size;
    const float extentX = std::max(0.0f, backgroundWidth_ - seenWidth) / 2;
    const float extentY = std::max(0.0f, backgroundHeight_ - seenHeight) / 2;
    minX_ = backgroundInitialPosition_.x - extentX;
    maxX_ = backgroundInitialPosition_.x + extentX;
    minY_ = backgroundInitialPosition_.y - extentY;
    maxY_ = backgroundInitialPosition_.y + extentY;
}

void SpriteSceneDragger::ClampCameraPosition()
{
    glm::vec3 at = transform().position();
    at.x = std::clamp(at.x, minX_, maxX_);
    at.y = std::clamp(at.y, minY_, maxY_);
    transform().setPosition(at);
}

// The order matters: the range must come from the clamped size, and the position must be clamped
// last, because zooming out shrinks the range and may leave the camera outside it.
void SpriteSceneDragger::setSize(float size)
{
    camera().size = std::clamp(size, minZoom, maxZoom);
    UpdateCameraBounds(camera().size);
    ClampCameraPosition();
}

void SpriteSceneDragger::onPointerEvent(const PointerEvent& event, const std::vector<UiHit>& hits)
{
    if (!Constant::isFightStart) {
        panning_ = false;
        return;
    }
    if (event.phase == PointerPhase::Wheel) {
        wheelThisFrame_ += event.wheel * kWheelAxisPerNotch;
        return;
    }
    // A second finger ends the pan, so a pinch does not drag the map as well. The pan starts again
    // only with a new press.
    if (eventSystem().pressedCount() > 1) {
        logInfo("HandleDrag   1111");
        panning_ = false;
        return;
    }
    if (event.phase == PointerPhase::Down) {
        // A press on a widget belongs to the widget.
        panning_ = hits.empty();
        const glm::vec2 point = worldPointOf(event.position);
        lastMouseWorldPosition_ = {point.x, point.y, 0};
    } else if (event.phase == PointerPhase::Move && panning_) {
        const glm::vec2 current = worldPointOf(event.position);
        glm::vec3 at = transform().position();
        // The camera moves against the pointer so that the ground follows it: from world x 2 to 3
        // at sensitivity 1, the camera's x drops by 1.
        at.x += (lastMouseWorldPosition_.x - current.x) * dragSensitivity;
        at.y += (lastMouseWorldPosition_.y - current.y) * dragSensitivity;
        at.z = kCameraDepth;
        transform().setPosition(at);
        ClampCameraPosition();
        // The camera has moved, so the same screen point now lies over another world point.
        // Without measuring again, the next move would count the camera's own shift as pointer
        // travel.
        const glm::vec2 again = worldPointOf(event.position);
        lastMouseWorldPosition_ = {again.x, again.y, 0};
    } else if (event.phase == PointerPhase::Up) {
        panning_ = false;
    }
}

void SpriteSceneDragger::onPinchEvent(const PinchEvent& event, const std::vector<UiHit>& /*hits*/)
{
    pinchThisFrame_ += event.distance - event.previousDistance;
    pinchedThisFrame_ = true;
}

void SpriteSceneDragger::onFrame()
{
    if (Constant::isFightStart && allowZoom)
        HandleZoom();
    // The sums are cleared even while zooming is off; otherwise input gathered in that time would
    // be applied in one jump later.
    wheelThisFrame_ = 0;
    pinchThisFrame_ = 0;
    pinchedThisFrame_ = false;
}

void SpriteSceneDragger::HandleZoom()
{
    float change = 0;
    // The wheel wins when both came in one frame. A wheel value of 1 was stored as 0.25 and, times
    // 2, takes the size from 5 to 4.5; fingers moving apart also make it smaller.
    if (wheelThisFrame_ != 0)
        change = -kWheelZoomFactor * wheelThisFrame_;
    else if (pinchedThisFrame_)
        change = -pinchThisFrame_;
    else
        return;
    setSize(camera().size + change);
}

// Starts the move and returns at once. It also allows the player's zoom again, even after
// SetAllowZoom(false).
void SpriteSceneDragger::ZoomToCombatSize(float newSize, float newX, float duration)
{
    allowZoom = true;
    logInfo(" 平滑过渡相机");
    startRoutine(SmoothZoomAndPosition(newSize, newX, duration));
}

Routine SpriteSceneDragger::SmoothZoomAndPosition(float targetSize, float targetX, float duration)
{
    allowZoom = true;
    // The start values are read once and each step is computed from them, so a player's zoom or
    // sideways pan during the move is overwritten by the next step.
    const float startSize = camera().size;
    const float startX = transform().position().x;
    float elapsed = 0;
    while (elapsed < duration) {
        const float s = smoothStep(elapsed, duration);
        camera().size = std::clamp(startSize + s * (targetSize - startSize), minZoom, maxZoom);
        glm::vec3 at = transform().position();
        // The x range still belongs to the size of the step before; setSize below renews it and
        // clamps both axes.
        at.x = std::clamp(startX + s * (targetX - startX), minX_, maxX_);
        transform().setPosition(at);
        setSize(camera().size);
        elapsed += frameTime();
        co_await nextFrame();
    }
    // The end x is held to the rectangle of the last step before the rectangle of the final size applies.
    camera().size = std::clamp(targetSize, minZoom, maxZoom);
    glm::vec3 at = transform().position();
    at.x = std::clamp(targetX, minX_, maxX_);
    transform().setPosition(at);
    UpdateCameraBounds(camera().size);
    ClampCameraPosition();
}

Routine SpriteSceneDragger::SmoothZoom(float targetSize, float duration)
{
    allowZoom = true;
    const float startSize = camera().size;
    float elapsed = 0;
    while (elapsed < duration) {
        setSize(startSize + smoothStep(elapsed, duration) * (targetSize - startSize));
        elapsed += frameTime();
        co_await nextFrame();
    }
    // The loop ends before the share reaches 1, so this sets the exact target. With a duration of
    // zero it is the only step.
    setSize(targetSize);
}

void SpriteSceneDragger::ShiftCameraYThenReturn(float targetY, float stayDuration, float moveBackDuration)
{
    startRoutine(MoveYThenReturn(targetY, stayDuration, moveBackDuration));
}

// Jumps to the target height in one step, stays there, then eases back to the position read at the
// start.
Routine SpriteSceneDragger::MoveYThenReturn(float targetY, float stayDuration, float moveBackDuration)
{
    const glm::vec3 start = transform().position();
    const glm::vec3 target{start.x, std::clamp(targetY, minY_, maxY_), start.z};
    transform().setPosition(target);
    for (float held = 0; held < stayDuration; held += frameTime())
        co_await nextFrame();
    for (float elapsed = 0; elapsed < moveBackDuration; elapsed += frameTime()) {
        glm::vec3 at = target + smoothStep(elapsed, moveBackDuration) * (start - target);
        // The range is read afresh in each step, because a zoom may change it during the way back.
        at.x = std::clamp(at.x, minX_, maxX_);
        at.y = std::clamp(at.y, minY_, maxY_);
        transform().setPosition(at);
        co_await nextFrame();
    }
    transform().setPosition(start);
}

// Stores the base size without changing the camera's own size; the bounds, if asked for, are
// renewed from the size the camera has now.
void SpriteSceneDragger::UpdateBaseOrthographicSize(float newBaseSize, bool immediateUpdateBounds)
{
    if (newBaseSize < minZoom || newBaseSize > maxZoom) {
        logWarning("基准镜头大小 {} 超出范围[{},{}]，已自动修正", newBaseSize, minZoom, maxZoom);
        newBaseSize = std::clamp(newBaseSize, minZoom, maxZoom);
    }
    baseOrthographicSize_ = newBaseSize;
    if (!immediateUpdateBounds)
        return;
    UpdateCameraBounds(camera().size);
    ClampCameraPosition();
    logInfo("基准镜头大小已更新为：{}，并重新计算了拖拽边界", newBaseSize);
}

void SpriteSceneDragger::UpdateBaseOrthographicSize()
{
    UpdateBaseOrthographicSize(camera().size, true);
}

} // namespace zorvak
