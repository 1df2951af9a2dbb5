/*
 * Reports what the screen shows by drawing the interface into a recording painter and by walking
 * it as a hit test does. Texts come from the recorded commands, whose order tells which pictures
 * were drawn over them; controls come from press targets, each checked with a raycast. Taking the
 * dump and formatting it are separate steps, so a caller can prepare notes by text index in
 * between.
 */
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
#include <span>
#include <utility>

namespace zorvak {
namespace {

/// The part of a rectangle that its clip leaves on screen, if any.
std::optional<Rect> visiblePart(const Rect& bounds, const std::optional<Rect>& clip)
{
    // Rectangles that only touch share no area and count as not visible.
    const Rect shown = clip ? overlapOf(bounds, *clip) : bounds;
    if (shown.width <= 0 || shown.height <= 0)
        return std::nullopt;
    return shown;
}

bool answers(Behaviour& handler)
{
    // A handler that is no Selectable has no switched-off state, so it counts as answering.
    const auto* control = dynamic_cast<Selectable*>(&handler);
    return !control || control->isInteractable();
}

/// The behaviour that would take a tap on the object, or else a drag.
std::pair<Behaviour*, Gesture> controlOf(GameObject* object)
{
    // Tap wins when both handlers are found. With neither, the handler is null and the gesture
    // means nothing.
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
            // Two graphics on one object lead to the same handler, so it is listed once, with the
            // rectangle of the first that passes.
            if (!handler || !shown || !answers(*handler) || std::ranges::count(listed, handler) > 0)
                continue;
            listed.push_back(handler);
            // The centre of the visible part is probed, not that of the whole frame: a button from
            // 0 to 100 of which 50 to 100 shows is tested at 75. A top graphic that leads to the
            // same handler does not cover it.
            const std::vector<UiHit> hits = raycastUi(shown->center());
            const bool covered = hits.empty() || controlOf(hits.front().object).first != handler;
            const auto* control = dynamic_cast<const Selectable*>(handler);
            found.push_back({handler->object().path(), *shown, gesture, covered, control && control->shownChosen});
        }
    });
    return found;
}

std::string oneLine(std::string text)
{
    std::string::size_type at = 0;
    // The search can resume at the replaced spot, since the two characters put there hold no line
    // break.
    while ((at = text.find('\n', at)) != std::string::npos)
        text.replace(at, 1, "\\n");
    return text;
}

std::string formatRect(const Rect& rect)
{
    return fmt::format("{:g},{:g} {:g}x{:g}", rect.x, rect.y, rect.width, rect.height);
}

/// Whether a picture drawn after the text lies over the middle of what its clip shows. A faint glow does not count.
bool coveredLater(const Rect& shown, std::span<const RecordingPainter::Command> later)
{
    constexpr float kCoveringAlpha = 0.5f;
    const glm::vec2 middle = shown.center();
    for (const RecordingPainter::Command& command : later) {
        const auto* quad = std::get_if<PictureQuad>(&command);
        if (!quad || quad->tint.a < kCoveringAlpha)
            continue;
        const auto part = visiblePart(quad->placement.rect, quad->clip);
        if (part && part->contains(middle))
            return true;
    }
    return false;
}

} // namespace

UiDump takeUiDump()
{
    RecordingPainter painter;
    drawUi(painter);
    UiDump dump;
    const auto& commands = painter.commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const auto* box = std::get_if<TextBox>(&commands[i]);
        if (!box)
            continue;
        const auto shown = visiblePart(box->placement.rect, box->clip);
        if (!shown)
            continue;
        dump.texts.push_back(*box);
        // Only commands after this text can cover it. Both lists grow together, so one index
        // serves both.
        dump.textsCovered.push_back(coveredLater(*shown, std::span(commands).subspan(i + 1)));
    }
    dump.controls = findControls();
    return dump;
}

std::string formatUiDump(const UiDump& dump, const std::vector<std::string>& textNotes)
{
    std::string lines;
    for (std::size_t i = 0; i < dump.texts.size(); ++i) {
        const TextBox& box = dump.texts[i];
        // There may be fewer notes than texts; the rest get no note and no trailing space.
        const std::string note = i < textNotes.size() ? " " + textNotes[i] : "";
        lines += fmt::format("text \"{}\" {}{}\n", oneLine(shownText(box.text, box.rich)),
                             formatRect(box.placement.rect), note);
    }
    for (const UiControl& control : dump.controls) {
        const char* gesture = control.gesture == Gesture::Tap ? "tap" : "drag";
        const char* covered = control.covered ? " covered" : "";
        const char* chosen = control.chosen ? " chosen" : "";
        lines += fmt::format("{} {} {}{}{}\n", gesture, control.path, formatRect(control.rect), covered, chosen);
    }
    return lines;
}

} // namespace zorvak
