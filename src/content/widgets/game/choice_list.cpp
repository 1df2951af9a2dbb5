/*
 * Returns a Widget that, when built, makes a panel with a caption label and an arrow picture, then
 * adds a Dropdown to the panel and hands it the label, the looks of the opened list and the
 * options.
 */
#include "content/widgets/game/choice_list.h"

#include "content/builder/scene_builder.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"

#include <utility>

namespace zorvak {
namespace {

constexpr float kBoxHeight = 72;
constexpr glm::vec2 kArrowSize{40, 40};
constexpr float kTextInset = 24;
/// The chosen row glows gold without hiding the parchment's border.
constexpr float kHighlightAlpha = 0.45f;

} // namespace

Widget choiceList(std::vector<std::string> options, float width, std::string name)
{
    // The options are moved into the lambda and stay there: each build passes them on without
    // moving them out, so building the Widget again gives the same list.
    return Widget([options = std::move(options), width, name = std::move(name)](GameObject& parent) -> GameObject& {
        SceneBuilder scene(world().scene());
        GameObject& made = panel(theme::picture::kInputField, {width, kBoxHeight}, name).buildUnder(parent);
        // Leaves out an inset at both sides and the arrow's width, so the text stops short of the
        // arrow: a box 520 wide gives 520 - 48 - 40 = 432.
        const glm::vec2 captionSize{width - 2 * kTextInset - kArrowSize.x, kBoxHeight};
        GameObject& shown = scene.place(made, Anchor::Left, {kTextInset, 0},
                                        text("", captionSize, {.alignment = Alignment::Left, .wrap = false}, "label"));
        scene.place(made, Anchor::Right, {-kTextInset / 2, 0}, picture("ui/dropdown_arrow", kArrowSize, "arrow"));
        auto& box = made.add<Dropdown>();
        // The label starts empty and is bound before the options are set.
        box.caption = Ref<Label>(shown.get<Label>());
        box.listPicture = std::string(theme::picture::kParchment.picture);
        box.listSlice = theme::picture::kParchment.insets;
        box.listColor = palette::kWhite;
        box.rowHeight = kBoxHeight;
        box.rowTextStyle = {.size = theme::text::kBody, .bold = false};
        box.rowTextColor = theme::color::kInk;
        box.rowHighlight = theme::color::kGold.withAlpha(kHighlightAlpha);
        box.setOptions(options);
        return made;
    });
}

} // namespace zorvak
