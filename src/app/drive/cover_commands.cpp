/*
 * Adds two script commands that inspect a fight without changing it: one prints the side rings,
 * the other checks that nothing hides the units. The check first gathers the heads on screen,
 * measured both in the world and on the canvas. Widgets are then compared on the canvas and props
 * in the world, and both searches append to one list. The step fails with the whole list at once,
 * so a single run names all the cases.
 */
#include "app/drive/cover_commands.h"

#include "app/drive/script_driver.h"
#include "engine/base/orientation.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_walk.h"
#include "engine/view/skeleton_renderer.h"
#include "engine/view/sprite_renderer.h"
#include "game/core/widgets/depth_sort.h"
#include "game/core/widgets/see_through_prop.h"
#include "game/core/widgets/see_through_widget.h"
#include "game/units/hero/hero_base.h"
#include "game/units/view/side_mark.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace zorvak {
namespace {

/// Below this opacity a widget or prop is taken as see-through.
constexpr float kSeeThrough = 0.5f;

// A snapshot of one unit for a single check. The world rectangle is compared with scenery, the
// design rectangles with widgets, and feetY tells which of unit and prop stands in front.
struct ShownHead {
    std::string unit;
    Rect world;
    Rect design;
    /// The whole figure on the canvas: widgets keep off all of it.
    Rect figureDesign;
    float feetY = 0;
};

// Rounds to whole units: x 10.4, y 20.6, width 30, height 40 reads "10,21 30x40".
std::string rectText(const Rect& rect)
{
    return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", rect.x, rect.y, rect.width, rect.height);
}

std::vector<ShownHead> headsOnScreen()
{
    std::vector<ShownHead> heads;
    const glm::vec2 design = designSize(world().scene().orientation());
    const Rect screen{0, 0, design.x, design.y};
    for (const HeroBase* unit : world().findAll<HeroBase>()) {
        // The head is measured from this component, so a unit without it is left out, as is one
        // that is not live.
        const auto* sort = unit->object().get<UnitFootSort>();
        if (!unit->isLive || !sort)
            continue;
        const std::optional<Rect> head = headOf(*sort);
        if (!head)
            continue;
        const std::optional<Rect> shown = worldRectOnCanvas(*head);
        // A figure without bounds falls back to the head, so the figure test then finds nothing
        // beyond the head test.
        const std::optional<Rect> figure = worldRectOnCanvas(sort->figure->bounds().value_or(*head));
        // The head itself must touch the screen; a unit with only its body in view is left out.
        if (shown && figure && shown->overlaps(screen))
            heads.push_back({unit->object().path(), *head, *shown, *figure, unit->object().transform().position().y});
    }
    return heads;
}

void findWidgetCovers(const std::vector<ShownHead>& heads, std::vector<std::string>& covers)
{
    walkUi(UiWalkPurpose::Drawing, [&](const UiNode& node) {
        for (const Graphic* graphic : node.object->getAll<Graphic>()) {
            // The graphic's own opacity is multiplied by the node's: 0.8 times 0.6 is 0.48 and
            // counts as see-through, while 0.8 times 0.7 is 0.56 and can cover.
            if (!graphic->enabled() || graphic->color.a * node.alpha < kSeeThrough)
                continue;
            // An empty text box draws nothing.
            if (const auto* label = dynamic_cast<const Label*>(graphic); label && label->text.empty())
                continue;
            Rect bounds = node.frame.canvasBounds();
            // Only the part inside the clip can hide anything. A graphic clipped away entirely has
            // no width or height left and is skipped.
            if (node.clip)
                bounds = overlapOf(bounds, *node.clip);
            if (bounds.width <= 0 || bounds.height <= 0)
                continue;
            for (const ShownHead& head : heads) {
                // The head is tested first, so a widget over both head and body gives one line for
                // that unit. The same widget can still give a line for each unit it touches.
                if (bounds.overlaps(head.design))
                    covers.push_back(fmt::format("{} ({}) covers the head of {} ({})", node.object->path(),
                                                 rectText(bounds), head.unit, rectText(head.design)));
                else if (bounds.overlaps(head.figureDesign))
                    covers.push_back(fmt::format("{} ({}) covers the figure of {} ({})", node.object->path(),
                                                 rectText(bounds), head.unit, rectText(head.figureDesign)));
            }
        }
    });
}

void findPropCovers(const std::vector<ShownHead>& heads, std::vector<std::string>& covers)
{
    for (SeeThroughProp* prop : world().findAll<SeeThroughProp>()) {
        const auto* sprite = prop->object().get<SpriteRenderer>();
        if (!sprite || sprite->color.a < kSeeThrough)
            continue;
        const Rect picture = spriteBounds(*sprite);
        const float feetY = prop->transform().position().y;
        // A lower y is taken as nearer to the viewer: a prop at 2.5 can cover a unit at 3.0, but
        // not one at 2.5 or 2.0.
        for (const ShownHead& head : heads)
            if (head.feetY > feetY && head.world.overlaps(picture))
                covers.push_back(fmt::format("the prop {} covers the head of {} (alpha {:.2f})", prop->object().path(),
                                             head.unit, sprite->color.a));
    }
}

} // namespace

std::string_view ringName(const Color& color)
{
    // Full transparency is tested before the colour, so an invisible ring in the player's colour
    // reads "none". Any other visible colour reads "opponent".
    if (color.a == 0)
        return "none";
    return color == SideMark::kPlayerColor ? "player" : "opponent";
}

void addCoverCommands(ScriptDriver& driver)
{
    driver.addCommand("side-rings", [](const ScriptCommand&) {
        for (const SideMark* mark : world().findAll<SideMark>()) {
            const GameObject& unit = mark->object();
            const std::string_view colour = mark->ring ? ringName(mark->ring->color) : "none";
            // An empty tag is printed as "-", so that the colour stays the fourth field of the
            // line.
            fmt::print("ring {} {} {}\n", unit.path(), unit.tag().empty() ? "-" : unit.tag(), colour);
        }
    });
    driver.addCommand("expect-heads-clear", [](const ScriptCommand&) {
        const std::vector<ShownHead> heads = headsOnScreen();
        // With no head to look at, the check would pass without having tested anything, so it
        // fails instead.
        if (heads.empty())
            ScriptDriver::fail("no unit's head is on screen");
        std::vector<std::string> covers;
        findWidgetCovers(heads, covers);
        findPropCovers(heads, covers);
        if (covers.empty())
            return;
        std::string message = fmt::format("{} heads covered:", covers.size());
        for (const std::string& cover : covers)
            message += "\n  " + cover;
        ScriptDriver::fail(message);
    });
}

} // namespace zorvak
