/*
 * Watches mouse presses while the panel is active and closes it when a delayed check finds the
 * pointer outside its rectangle. A press only starts the routine; the decision is made after the
 * wait, from the pointer's position at that time. The canvas found in onCreate is needed for
 * checking to begin, and onEnable and onDisable keep the active flag that gates new presses.
 */
#include "game/core/widgets/panel_auto_close.h"

#include "engine/input/event_system.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_raycast.h"
#include "platform/log.h"

#include <fmt/format.h>

namespace zorvak {
namespace {

constexpr int kMouse = 0;

void line(std::string_view text)
{
    writeConsoleLine(fmt::format("[ItemInfoPanel] {}", text));
}

} // namespace

void PanelAutoClose::onCreate()
{
    if (!panelRect)
        panelRect = Ref<RectTransform>(&rectTransformOf(object()));
    if (Canvas* found = panelRect->canvas())
        canvas_ = Ref<Canvas>(found);
    line(fmt::format("Awake - 面板: {}, 画布: {}", panelRect->object().name(),
                     canvas_ ? canvas_->object().name() : "无"));
    if (!canvas_) {
        writeConsoleError("[ItemInfoPanel] Awake - 找不到父级画布，已停用检测");
        checking_ = false;
    }
}

void PanelAutoClose::onEnable()
{
    isPanelActive_ = true;
    if (canvas_ && !canvas_->enabled()) {
        logWarning("[ItemInfoPanel] OnEnable - 画布已停用，重新启用");
        canvas_->setEnabled(true);
    }
}

void PanelAutoClose::onDisable()
{
    // Hiding also ends a pending check, which is a routine of this object.
    isPanelActive_ = false;
}

void PanelAutoClose::ShowPanel()
{
    line("ShowPanel - 显示面板");
    object().setActive(true);
    checking_ = true;
}

void PanelAutoClose::ClosePanel()
{
    line("ClosePanel - 关闭面板");
    object().setActive(false);
    // The callback is static, so all panels of this kind share it and a later bind replaces the
    // earlier one. It runs after the panel is hidden.
    overlay_();
}

void PanelAutoClose::onPointerEvent(const PointerEvent& event, const std::vector<UiHit>& hits)
{
    if (!checking_ || !isPanelActive_ || event.phase != PointerPhase::Down || event.pointerId != kMouse)
        return;
    const bool onUi = !hits.empty();
    line(fmt::format("Update - 鼠标位置: ({}, {}), 点在其他界面上: {}", event.position.x, event.position.y, onUi));
    // With ignoreUiBlock set, a press on the panel itself starts a check too, and isPointerOutside
    // then keeps the panel open if the pointer is still inside. Without it, a press that hits any
    // widget is ignored.
    if (ignoreUiBlock || !onUi)
        startRoutine(checkAfterDelay());
}

Routine PanelAutoClose::checkAfterDelay()
{
    co_await wait(closeDelay);
    if (isPointerOutside())
        ClosePanel();
}

bool PanelAutoClose::isPointerOutside() const
{
    const std::optional<glm::vec2> pointer = eventSystem().pointerPosition(kMouse);
    if (!panelRect || !pointer) {
        logWarning("[ItemInfoPanel] IsPointerOutside - 无法取得面板或鼠标位置，按面板外处理");
        return true;
    }
    const UiFrame frame = panelRect->frame();
    // The pointer is brought into the panel's own coordinates, the ones its rectangle is compared
    // in.
    const glm::vec2 local = frame.localPoint(*pointer);
    const bool outside = !frame.rect.contains(local);
    line(fmt::format("IsPointerOutside - 本地坐标: ({}, {}), 面板范围: ({}, {})-({}, {}), 结果: {}", local.x, local.y,
                     frame.rect.min().x, frame.rect.min().y, frame.rect.max().x, frame.rect.max().y, outside));
    return outside;
}

} // namespace zorvak
