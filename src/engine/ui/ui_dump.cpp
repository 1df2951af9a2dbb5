#include "engine/ui/ui_dump.h"

#include "engine/input/handler_lookup.h"
#include "engine/input/pointer_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/recording_painter.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_draw_pass.h"
#include "engine/ui/ui_raycast.h"
#include "engine/ui/ui_walk.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace zorvak {
namespace {

std::optional<Rect> visiblePart(const Rect& bounds, const std::optional<Rect>& clip)
{
    if (!clip)
        return bounds;
    const glm::vec2 low = glm::max(bounds.min(), clip->min());
    const glm::vec2 high = glm::min(bounds.max(), clip->max());
    if (high.x <= low.x || high.y <= low.y)
        return std::nullopt;
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

bool answers(Behaviour& handler)
{
    const auto* control = dynamic_cast<Selectable*>(&handler);
    return !control || control->isInteractable();
}

std::vector<Tappable> findTappables()
{
    std::vector<Tappable> found;
    std::vector<Behaviour*> listed;
    walkUi(UiWalkPurpose::HitTesting, [&](const UiNode& node) {
        if (!node.blocksPresses)
            return;
        for (const Graphic* graphic : node.object->getAll<Graphic>()) {
            if (!graphic->enabled() || !graphic->raycastTarget)
                continue;
            Behaviour* handler = findHandler<ClickHandler>(node.object);
            const std::optional<Rect> shown = visiblePart(node.frame.canvasBounds(), node.clip);
            if (!handler || !shown || !answers(*handler) || std::ranges::count(listed, handler) > 0)
                continue;
            listed.push_back(handler);
            const std::vector<UiHit> hits = raycastUi(shown->center());
            const bool covered = hits.empty() || findHandler<ClickHandler>(hits.front().object) != handler;
            found.push_back({handler->object().path(), *shown, covered});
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
    dump.tappables = findTappables();
    return dump;
}

std::string formatUiDump(const UiDump& dump)
{
    std::string lines;
    for (const TextBox& box : dump.texts)
        lines += fmt::format("text \"{}\" {}\n", oneLine(box.text), formatRect(box.placement.rect));
    for (const Tappable& tappable : dump.tappables)
        lines +=
            fmt::format("tap {} {}{}\n", tappable.path, formatRect(tappable.rect), tappable.covered ? " covered" : "");
    return lines;
}

} // namespace zorvak
