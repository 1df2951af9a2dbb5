/*
 * Builds a display-only possession cell and later fills it from a view. The two halves meet
 * through the child names "icon", "count" and "name", so a child renamed in one must be renamed in
 * the other.
 */
#include "content/scenes/hub/reward_cell_widget.h"

#include "content/builder/scene_builder.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace zorvak {
namespace {

// Share of the cell's side left free at each edge: a cell of 100 gets an icon of 100 * (1 - 0.28)
// = 72.
constexpr float kIconInset = 0.14f;
constexpr float kNameHeight = 36;

const TextLook kCount{.size = theme::text::kSmall,
                      .color = theme::color::kLight,
                      .bold = true,
                      .outlined = true,
                      .alignment = Alignment::Right,
                      .wrap = false};
const TextLook kName{.size = theme::text::kSmall, .bold = true, .wrap = false, .bestFit = true, .minSize = 16};

GameObject& placeIn(GameObject& parent, Anchor anchor, glm::vec2 offset, const Widget& widget)
{
    SceneBuilder builder(world().scene());
    return builder.place(parent, anchor, offset, widget);
}

} // namespace

Widget rewardCell(float size, std::string name)
{
    return Widget([size, name](GameObject& parent) -> GameObject& {
        GameObject& frame = placeIn(parent, Anchor::Center, {0, 0}, picture("", {size, size}, name));
        const float icon = size * (1 - 2 * kIconInset);
        placeIn(frame, Anchor::Center, {0, 0}, picture("", {icon, icon}, "icon"));
        placeIn(frame, Anchor::BottomRight, {-10, 6}, text("", {size - 16, 32}, kCount, "count"));
        // Lowered by its own height plus 4, so the name hangs clear below the frame and takes room
        // outside `size`.
        placeIn(frame, Anchor::Bottom, {0, -kNameHeight - 4}, text("", {size + 8, kNameHeight}, kName, "name"));
        return frame;
    });
}

void showRewardCell(GameObject& cell, const RewardCellView& view)
{
    // Every part is set again on each call, so a reused cell keeps nothing of the possession it
    // showed before.
    cell.setActive(true);
    if (auto* frame = cell.get<Image>())
        frame->picture = view.framePath.empty() ? "0UI/Fight/#通用弹窗/item_empty" : view.framePath;
    if (GameObject* icon = cell.find("icon")) {
        // Without an icon path the object is switched off, leaving just the frame.
        icon->setActive(!view.iconPath.empty());
        icon->get<Image>()->picture = view.iconPath;
    }
    if (GameObject* count = cell.find("count"))
        count->get<Label>()->text = view.countText;
    if (GameObject* name = cell.find("name"))
        name->get<Label>()->text = view.name;
}

} // namespace zorvak
