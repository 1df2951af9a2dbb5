#include "game/campaign/camera_vertical_adapter.h"

#include "engine/base/orientation.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/view/scene_camera.h"
#include "game/units/view/sprite_scene_dragger.h"
#include "platform/log.h"

namespace zorvak {
namespace {

/// The screen the field is drawn on. The window shows the scene's canvas letterboxed, so the canvas, not the window,
/// is what the camera fills.
glm::vec2 shownScreen()
{
    return designSize(world().scene().orientation());
}

} // namespace

float CameraVerticalAdapter::sizeFor(glm::vec2 screen) const
{
    if (screen.x <= 0 || screen.y <= 0)
        return baseOrthographicSize;
    const double baseAspect = static_cast<double>(baseWidth) / static_cast<double>(baseHeight);
    const double aspect = static_cast<double>(screen.x) / static_cast<double>(screen.y);
    return static_cast<float>(static_cast<double>(baseOrthographicSize) * baseAspect / aspect);
}

void CameraVerticalAdapter::onCreate()
{
    camera_ = Ref<SceneCamera>(object().get<SceneCamera>());
    if (!camera_)
        logError("该脚本仅适用于正交相机！");
}

void CameraVerticalAdapter::onEnable()
{
    world().scene().setOrientation(Orientation::Portrait);
    AdjustCameraSize();
}

void CameraVerticalAdapter::onStart()
{
    AdjustCameraSize();
}

void CameraVerticalAdapter::AdjustCameraSize()
{
    if (!camera_)
        return;
    const glm::vec2 screen = shownScreen();
    const float size = sizeFor(screen);
    camera_->size = size;
    logInfo("当前分辨率: {}×{}, 宽高比: {:.3f}, 新正交大小: {:.3f}", screen.x, screen.y, screen.x / screen.y, size);
    SpriteSceneDragger* dragger = SpriteSceneDragger::instance;
    if (!dragger || !dragger->hasObject())
        return;
    Transform& at = dragger->transform();
    const glm::vec3 position = at.position();
    at.setPosition({kDraggerX, position.y, position.z});
    // The bounds stay as they are: the battle camera may not have taken its background yet, and it recomputes them
    // at its next zoom or glide.
    dragger->UpdateBaseOrthographicSize(size, false);
    logInfo("已同步SpriteSceneDragger基准镜头大小为: {}", size);
}

} // namespace zorvak
