#include "engine/ui/ui_dump.h"

#include "engine/input/handler_lookup.h"
#include "engine/input/pointer_handlers.h"
#include "engine/text/rich_text.h"
#include "engine/ui/graphic.h"
#include "engine/ui/recording_painter.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_draw_pass.h"
#include "engine/ui/ui_raycast.h"
#include "engine/ui/ui_walk.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace zorvak {
namespace {

/// The part of a rectangle that its clip leaves on screen, if any.
std::optional<Rect> visiblePart(const Rect& bounds, const std::optional<Rect>& clip)
{
    const Rect shown = clip ? overlapOf(bounds, *clip) : bounds;
    if (shown.width <= 0 || shown.height <= 0)
        return std::nullopt;
    return shown;
}

bool answers(Behaviour& handler)
{
    const auto* control = dynamic_cast<Selectable*>(&handler);
    return !control || control->isInteractable();
}

/// The behaviour that would take a tap on the object, or else a drag.
std::pair<Behaviour*, Gesture> controlOf(GameObject* object)
{
    if (Behaviour* tapped = findHandler<ClickHandler>(object))
        return {tapped, Gesture::Tap};
    return {findHandler<DragHandler>(object), Gesture::Drag};
}

std::vector<UiControl> findControls()
{
    std::vector<UiControl> found;
    std::vector<Behaviour*> listed;
    walkUi(UiWalkPurpose::HitTesting, [&](const UiNode& node) {
        if (!node.blocksPresses)
            return;
        for (const Graphic* graphic : node.object->getAll<Graphic>()) {
            if (!graphic->enabled() || !graphic->raycastTarget)
                continue;
            const auto [handler, gesture] = controlOf(node.object);
            const std::optional<Rect> shown = visiblePart(node.frame.canvasBounds(), node.clip);
            if (!handler || !shown || !answers(*handler) || std::ranges::count(listed, handler) > 0)
                continue;
            listed.push_back(handler);
            const std::vector<UiHit> hits = raycastUi(shown->center());
            const bool covered = hits.empty() || controlOf(hits.front().object).first != handler;
            found.push_back({handler->object().path(), *shown, gesture, covered});
        }
    });
    return found;
}

std::string oneLine(std::string text)
{
    std::string::size_type at = 0;
    while ((at = text.find('\n', at)) != std::string::npos)
        text.replace(at, 1, "\\n");
    return text;
}

std::string formatRect(const Rect& rect)
{
    return fmt::format("{:g},{:g} {:g}x{:g}", rect.x, rect.y, rect.width, rect.height);
}

} // namespace

UiDump takeUiDump()
{
    RecordingPainter painter;
    drawUi(painter);
    UiDump dump;
    for (TextBox& box : painter.texts())
        if (visiblePart(box.placement.rect, box.clip))
            dump.texts.push_back(std::move(box));
    dump.controls = findControls();
    return dump;
}

std::string formatUiDump(const UiDump& dump)
{
    std::string lines;
    for (const TextBox& box : dump.texts)
        lines +=
            fmt::format("text \"{}\" {}\n", oneLine(shownText(box.text, box.rich)), formatRect(box.placement.rect));
    for (const UiControl& control : dump.controls) {
        const char* gesture = control.gesture == Gesture::Tap ? "tap" : "drag";
        const char* covered = control.covered ? " covered" : "";
        lines += fmt::format("{} {} {}{}\n", gesture, control.path, formatRect(control.rect), covered);
    }
    return lines;
}

} // namespace zorvak
