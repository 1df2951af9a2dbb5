/*
 * Keeps the options and a chosen index, and builds the open list as short-lived objects under the
 * canvas. Opening creates a blocker and then the list, with one button row for each option; a
 * row's tap sets the value and closes, while the blocker's tap only closes. The reference to the
 * list doubles as the open state. Closing, disabling and destruction share one teardown.
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/linear_layout.h"

#include <algorithm>

namespace zorvak {

void Dropdown::setOptions(std::vector<std::string> options)
{
    options_ = std::move(options);
    // The index is kept, not the text: value 4 with three new options becomes 2, and with none it
    // becomes 0.
    value_ = accepted(value_);
    showChoice();
}

void Dropdown::addOptions(const std::vector<std::string>& options)
{
    std::vector<std::string> all = options_;
    all.insert(all.end(), options.begin(), options.end());
    setOptions(std::move(all));
}

std::string Dropdown::chosenText() const
{
    return options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)];
}

int Dropdown::accepted(int index) const
{
    // The empty case has to be split off first, because clamp needs an upper bound no lower than
    // 0. Index 0 therefore does not prove that an option exists.
    return options_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::setValue(int index)
{
    const int old = value_;
    setValueWithoutNotify(index);
    // Compared after clamping: with three options and value 2, setting 9 lands on 2 again and
    // stays silent.
    if (value_ != old)
        onValueChanged.invoke(where("value change"), value_);
}

void Dropdown::setValueWithoutNotify(int index)
{
    value_ = accepted(index);
    showChoice();
}

void Dropdown::showChoice()
{
    if (caption)
        caption->text = chosenText();
}

void Dropdown::show()
{
    Canvas* canvas = rectTransformOf(object()).canvas();
    // Opening twice would overwrite both references and leave the first list with nothing to close
    // it.
    if (isShown() || options_.empty() || !canvas || !isActiveAndEnabled() || !isInteractable())
        return;
    // The blocker comes first so that the list is the later sibling and lies above it.
    blocker_ = buildBlocker(canvas->object());
    list_ = buildList(canvas->object());
}

GameObject& Dropdown::buildBlocker(GameObject& root)
{
    GameObject& blocker = world().createObject("Dropdown Blocker", &root);
    rectTransformOf(blocker).stretch();
    // Only graphics stop presses, so the button needs this image even though it is clear.
    blocker.add<Image>().color = palette::kClear;
    blocker.add<Button>().onClick.add([this] { hide(); });
    return blocker;
}

GameObject& Dropdown::buildList(GameObject& root)
{
    const Rect box = rectTransformOf(object()).canvasBounds();
    // Three rows of 72 with 8 of padding above and below make 232; a box whose bottom is at 200
    // leaves too little room, so the list opens upward from the box's top edge.
    const float height = rowHeight * static_cast<float>(options_.size()) + listPadding.top + listPadding.bottom;
    const bool roomBelow = box.y - height >= 0;
    GameObject& list = world().createObject("Dropdown List", &root);
    RectTransform& listRect = rectTransformOf(list);
    // With anchor and pivot at the canvas's lower-left corner, the box's canvas coordinates serve
    // directly as the anchored position.
    listRect.setAnchor({0, 0});
    listRect.setPivot({0, 0});
    listRect.setSizeDelta({box.width, height});
    listRect.setAnchoredPosition({box.x, roomBelow ? box.y - height : box.max().y});
    auto& background = list.add<Image>();
    background.picture = listPicture;
    background.type = listPicture.empty() ? ImageType::Simple : ImageType::Sliced;
    background.slice = listSlice;
    background.color = listColor;
    auto& column = list.add<ColumnLayout>();
    column.controlChildWidth = true;
    column.padding = listPadding;
    for (int i = 0; i < static_cast<int>(options_.size()); ++i)
        buildRow(list, i);
    // Runs once all rows exist, so that the column places every one of them.
    column.layoutNow();
    return list;
}

void Dropdown::buildRow(GameObject& list, int index)
{
    const std::string& text = options_[static_cast<std::size_t>(index)];
    GameObject& row = world().createObject("Item " + std::to_string(index) + ": " + text, &list);
    rectTransformOf(row).setSizeDelta({0, rowHeight});
    auto& shade = row.add<Image>();
    shade.color = index == value_ ? rowHighlight : palette::kClear;
    row.add<Button>().onClick.add([this, index] {
        // The value changes before the list closes, so value listeners still see the dropdown as
        // shown.
        setValue(index);
        hide();
    });
    GameObject& captionObject = world().createObject("Label", &row);
    rectTransformOf(captionObject).stretch();
    auto& label = captionObject.add<Label>();
    label.text = text;
    label.style = rowTextStyle;
    label.color = rowTextColor;
}

void Dropdown::hide()
{
    // Hidden at once, so that no later press of this frame lands on them before they go.
    for (const Ref<GameObject>& part : {list_, blocker_}) {
        // Disabling and destruction also come here, often with nothing open.
        if (!part)
            continue;
        part->setActive(false);
        part->destroy();
    }
    list_.reset();
    blocker_.reset();
}

void Dropdown::onDisable()
{
    Selectable::onDisable();
    hide();
}

} // namespace zorvak
