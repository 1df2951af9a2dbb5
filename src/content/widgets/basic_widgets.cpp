/*
 * Turns the theme's pictures, colours and sizes into ready UI parts. A factory function packs its
 * arguments into the lambda of a Widget, so nothing exists in the world until that recipe runs
 * with a parent object. It then creates the objects, adds and wires the engine components, and
 * returns the outermost object. The lambdas are not mutable, so a run copies the captured strings
 * instead of using them up, and one recipe can be run again. showOffAsChosen differs: it changes a
 * button that has already been built.
 */
#include "content/widgets/basic_widgets.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

#include <algorithm>
#include <utility>

namespace zorvak {
namespace {

constexpr float kBarHeight = 40;
constexpr float kFillInset = 4;
// The track is thinner than the knob, so the slider takes its height from kKnobSize and insets the
// track to reach this value.
constexpr float kSliderHeight = 32;
constexpr float kKnobSize = 56;
constexpr glm::vec2 kToggleSize{112, 56};
// Shared by dropdown and inputField, so the two line up when they stand side by side.
constexpr float kFieldHeight = 72;
constexpr float kArrowSize = 32;
/// Where a field's text starts and ends inside its frame.
constexpr Insets kFieldText{24, 24, 8, 8};

/// A new object under `parent` with a rectangle of the given size, centred until it is placed.
GameObject& widgetObject(GameObject& parent, std::string name, glm::vec2 size)
{
    GameObject& made = world().createObject(std::move(name), &parent);
    rectTransformOf(made).setSizeDelta(size);
    return made;
}

// Returns the new image so that the caller can go on to tint it, stop it taking presses or give it
// a switched-off picture.
Image& slicedImage(GameObject& object, const theme::SlicedPicture& look)
{
    auto& image = object.add<Image>();
    image.picture = std::string(look.picture);
    image.type = ImageType::Sliced;
    image.slice = look.insets;
    return image;
}

// The one place where a TextLook becomes a Label, so a new field in TextLook has no effect until
// it is copied here.
Label& addLabel(GameObject& object, std::string content, const TextLook& look)
{
    auto& label = object.add<Label>();
    label.text = std::move(content);
    label.style = {.size = look.size, .bold = look.bold};
    label.color = look.color;
    label.alignment = look.alignment;
    label.wrap = look.wrap;
    label.bestFit = look.bestFit;
    // The smallest size must not exceed the normal one: a look of size 20 with a minSize of 24
    // gets 20 here.
    label.minSize = std::min(look.minSize, look.size);
    // Presses go through the letters to what lies behind them; otherwise a caption would take the
    // press meant for its button.
    label.raycastTarget = false;
    if (look.outlined)
        label.outline = TextOutline{.width = theme::text::kOutlineWidth, .color = theme::color::kOutline};
    return label;
}

/// A child that covers its parent, inset on each side.
GameObject& coveringChild(GameObject& parent, std::string name, Insets inset)
{
    GameObject& child = world().createObject(std::move(name), &parent);
    RectTransform& rect = rectTransformOf(child);
    rect.setAnchors({0, 0}, {1, 1});
    // With the anchors on the parent's corners, the size is a difference from the parent's size,
    // hence the minus signs. Insets of 24, 24, 8 and 20 (left, right, top, bottom) give -48 by
    // -28.
    rect.setSizeDelta({-(inset.left + inset.right), -(inset.top + inset.bottom)});
    // Unequal insets move the centre away from the larger one. A top of 8 and a bottom of 20 give
    // (20 - 8) / 2 = 6, which is upwards because y grows towards the top.
    rect.setAnchoredPosition({(inset.left - inset.right) / 2, (inset.bottom - inset.top) / 2});
    return child;
}

} // namespace

Widget panel(const theme::SlicedPicture& look, glm::vec2 size, std::string name)
{
    return Widget([look, size, name = std::move(name)](GameObject& parent) -> GameObject& {
        GameObject& made = widgetObject(parent, name, size);
        slicedImage(made, look);
        return made;
    });
}

Widget well(glm::vec2 size, std::string name)
{
    return Widget([size, name = std::move(name)](GameObject& parent) -> GameObject& {
        GameObject& made = widgetObject(parent, name, size);
        // Same wood picture as the theme's panels use, darkened by the tint alone.
        slicedImage(made, theme::picture::kWood).color = theme::color::kWellTint;
        return made;
    });
}

Widget iconTile(float icon)
{
    // Added on both sides, so an icon of 64 gets a tile of 72 by 72.
    constexpr float kMargin = 4;
    return panel(theme::picture::kParchment, {icon + 2 * kMargin, icon + 2 * kMargin}, "iconTile");
}

Widget picture(std::string path, glm::vec2 size, std::string name)
{
    return Widget([path = std::move(path), size, name = std::move(name)](GameObject& parent) -> GameObject& {
        GameObject& made = widgetObject(parent, name, size);
        auto& image = made.add<Image>();
        image.picture = path;
        // The size is a box to fit into: a picture of another shape keeps its proportions and
        // leaves part of the box empty.
        image.preserveAspect = true;
        image.raycastTarget = false;
        return made;
    });
}

Widget holder(glm::vec2 size, std::string name)
{
    // Adds no component that draws, so the holder stays invisible until something is put under it.
    return Widget(
        [size, name = std::move(name)](GameObject& parent) -> GameObject& { return widgetObject(parent, name, size); });
}

Widget buttonRow(glm::vec2 size, std::string name)
{
    return Widget([size, name = std::move(name)](GameObject& parent) -> GameObject& {
        GameObject& made = widgetObject(parent, name, size);
        auto& row = made.add<RowLayout>();
        row.spacing = theme::kStep * 4;
        row.childAlignment = Alignment::Center;
        return made;
    });
}

Widget shade(std::string name)
{
    return Widget([name = std::move(name)](GameObject& parent) -> GameObject& {
        GameObject& made = widgetObject(parent, name, {0, 0});
        // Replaces the zero size given above; the veil takes its extent from the parent, so it has
        // to be built under an object that spans the screen.
        rectTransformOf(made).stretch();
        // No picture is set, just a colour. The image is left able to take presses, unlike the
        // purely decorative ones here, because the veil has to stop them.
        made.add<Image>().color = theme::color::kShade;
        return made;
    });
}

Widget text(std::string content, glm::vec2 size, TextLook look, std::string name)
{
    return Widget(
        [content = std::move(content), size, look, name = std::move(name)](GameObject& parent) -> GameObject& {
            GameObject& made = widgetObject(parent, name, size);
            addLabel(made, content, look);
            return made;
        });
}

Widget title(std::string content, glm::vec2 size, std::string name)
{
    // The look leaves wrap and minSize at their defaults, so a long title may break into lines as
    // well as shrink.
    return text(
        std::move(content), size,
        {.size = theme::text::kTitle, .color = theme::color::kLight, .bold = true, .outlined = true, .bestFit = true},
        std::move(name));
}

Widget button(std::string caption, theme::ButtonRole role, std::function<void()> onClick, glm::vec2 size,
              std::string name)
{
    // Must come before the lambda, whose capture moves the caption away. The caption "Play" gives
    // "btn_Play"; two buttons with the same caption get the same name, so pass a name where they
    // must be told apart.
    if (name.empty())
        name = "btn_" + caption;
    return Widget([caption = std::move(caption), role, onClick = std::move(onClick), size,
                   name = std::move(name)](GameObject& parent) -> GameObject& {
        const theme::ButtonLook look = theme::buttonLook(role);
        GameObject& made = widgetObject(parent, name, size);
        // The switched-off picture belongs to the Image, while the press logic is in the Button
        // added next to it on the same object.
        slicedImage(made, look.face).switchedOffPicture = std::string(theme::picture::kButtonOff);
        auto& pressable = made.add<Button>();
        // An empty function is allowed and makes a button without an action; registering it would
        // throw std::bad_function_call once it was called.
        if (onClick)
            pressable.onClick.add(onClick);
        // The face is the picture less its ground shadow at the bottom.
        GameObject& captionObject = coveringChild(made, "caption", {24, 24, 8, 20});
        // The caption stays on one line and shrinks when it is too long, so a longer translation
        // does not spill over the face.
        addLabel(captionObject, caption,
                 {.size = theme::text::kButton,
                  .color = look.caption,
                  .bold = true,
                  .outlined = look.outlined,
                  .wrap = false,
                  .bestFit = true});
        return made;
    });
}

// Call it after the button has been built, on the object that carries both the Image and the
// Button, since it replaces the grey picture set by the recipe. It suits roles other than Main: a
// Main button would show the same face switched on and off.
void showOffAsChosen(GameObject& button)
{
    button.get<Image>()->switchedOffPicture = std::string(theme::buttonLook(theme::ButtonRole::Main).face.picture);
    button.get<Button>()->offMeansChosen = true;
}

Widget primaryButton(std::string caption, std::function<void()> onClick, glm::vec2 size)
{
    // Passes no name, so the object is called "btn_" plus the caption.
    return button(std::move(caption), theme::ButtonRole::Main, std::move(onClick), size);
}

Widget roundButton(std::string_view path, std::function<void()> onClick, std::string name)
{
    // The path arrives as a view and is copied into a string, because the recipe may run after the
    // viewed characters are gone.
    return Widget([path = std::string(path), onClick = std::move(onClick),
                   name = std::move(name)](GameObject& parent) -> GameObject& {
        GameObject& made = widgetObject(parent, name, theme::kRoundButtonSize);
        made.add<Image>().picture = path;
        auto& pressable = made.add<Button>();
        if (onClick)
            pressable.onClick.add(onClick);
        return made;
    });
}

Widget progressBar(float width, std::string name)
{
    return Widget([width, name = std::move(name)](GameObject& parent) -> GameObject& {
        GameObject& made = widgetObject(parent, name, {width, kBarHeight});
        slicedImage(made, theme::picture::kProgressFrame).raycastTarget = false;
        // The inset sits on an area of its own and the fill covers that area, so a full bar ends
        // at the frame's inner edge. A bar 400 wide gets an area of 392 by 32.
        GameObject& area = coveringChild(made, "fillArea", {kFillInset, kFillInset, kFillInset, kFillInset});
        GameObject& fill = coveringChild(area, "fill", {});
        slicedImage(fill, theme::picture::kProgressFill).raycastTarget = false;
        auto& bar = made.add<Slider>();
        bar.fillRect = rectTransformOf(fill);
        // Stops the player from dragging the bar; code can still set its value.
        bar.setInteractable(false);
        return made;
    });
}

Widget slider(float width, float maxValue, std::string name)
{
    return Widget([width, maxValue, name = std::move(name)](GameObject& parent) -> GameObject& {
        GameObject& made = widgetObject(parent, name, {width, kKnobSize});
        // Insets of (56 - 32) / 2 = 12 above and below leave a track 32 high inside a widget as
        // tall as the knob.
        GameObject& track =
            coveringChild(made, "track", {0, 0, (kKnobSize - kSliderHeight) / 2, (kKnobSize - kSliderHeight) / 2});
        slicedImage(track, theme::picture::kSliderTrack);
        GameObject& fill = coveringChild(track, "fill", {});
        slicedImage(fill, theme::picture::kSliderFill).raycastTarget = false;
        // Half a knob is kept free at each end, so that the knob's centre can reach the ends of
        // this area without its edge leaving the widget. At a width of 400 the centre travels from
        // 28 to 372.
        GameObject& knobArea = coveringChild(made, "handleArea", {kKnobSize / 2, kKnobSize / 2, 0, 0});
        GameObject& knob = world().createObject("handle", &knobArea);
        RectTransform& knobRect = rectTransformOf(knob);
        knobRect.setSizeDelta({kKnobSize, 0});
        auto& knobImage = knob.add<Image>();
        knobImage.picture = std::string(theme::picture::kSliderKnob);
        knobImage.preserveAspect = true;
        auto& bar = made.add<Slider>();
        bar.fillRect = rectTransformOf(fill);
        bar.handleRect = knobRect;
        bar.setRange(0, maxValue);
        return made;
    });
}

Widget toggle(std::string caption, bool on, std::string name)
{
    return Widget([caption = std::move(caption), on, name = std::move(name)](GameObject& parent) -> GameObject& {
        // Room for the switch, the gap and the caption. With a step of 8, for example, the width
        // is 112 + 64 + 160 = 336.
        GameObject& made = widgetObject(parent, name, {kToggleSize.x + 8 * theme::kStep + 160, kToggleSize.y});
        GameObject& background = world().createObject("background", &made);
        RectTransform& backgroundRect = rectTransformOf(background);
        backgroundRect.setAnchor({0, 0.5f});
        // Anchor and pivot share the left middle, so the switch touches the widget's left edge
        // without needing a position.
        backgroundRect.setPivot({0, 0.5f});
        backgroundRect.setSizeDelta(kToggleSize);
        background.add<Image>().picture = std::string(theme::picture::kToggleOff);
        GameObject& check = world().createObject("checkmark", &background);
        // The "on" picture covers the "off" picture completely, so showing or hiding this one
        // object changes the look of the switch.
        rectTransformOf(check).stretch();
        auto& checkImage = check.add<Image>();
        checkImage.picture = std::string(theme::picture::kToggleOn);
        checkImage.raycastTarget = false;
        GameObject& captionObject = world().createObject("caption", &made);
        RectTransform& captionRect = rectTransformOf(captionObject);
        captionRect.setAnchors({0, 0}, {1, 1});
        captionRect.setSizeDelta({-(kToggleSize.x + 2 * theme::kStep), 0});
        // The caption is narrower by the switch plus two steps; moving it right by half of that
        // puts all the free space on the left and keeps its right edge on the widget's. With a
        // step of 8 it is 128 narrower and moves by 64.
        captionRect.setAnchoredPosition({(kToggleSize.x + 2 * theme::kStep) / 2, 0});
        addLabel(captionObject, caption, {.alignment = Alignment::Left, .wrap = false});
        auto& control = made.add<Toggle>();
        control.checkmark = check;
        // Sets the starting state without telling listeners, so building the screen does not count
        // as a change by the player.
        control.setIsOnWithoutNotify(on);
        return made;
    });
}

Widget dropdown(std::vector<std::string> options, float width, std::string name)
{
    return Widget([options = std::move(options), width, name = std::move(name)](GameObject& parent) -> GameObject& {
        GameObject& made = widgetObject(parent, name, {width, kFieldHeight});
        slicedImage(made, theme::picture::kInputField);
        // The right inset is 24 + 32 = 56, which keeps the text off the arrow. A box 400 wide
        // leaves 320 for the caption.
        GameObject& captionObject =
            coveringChild(made, "caption", {kFieldText.left, kFieldText.right + kArrowSize, 0, 0});
        // Starts empty; the label is handed to the Dropdown below, which shows the choice in it.
        auto& caption = addLabel(captionObject, {}, {.alignment = Alignment::Left, .wrap = false, .bestFit = true});
        GameObject& arrow = world().createObject("arrow", &made);
        RectTransform& arrowRect = rectTransformOf(arrow);
        arrowRect.setAnchor({1, 0.5f});
        arrowRect.setPivot({1, 0.5f});
        arrowRect.setSizeDelta({kArrowSize, kArrowSize});
        // Together with the right-hand pivot this puts the arrow between 24 and 56 from the right
        // edge, exactly the strip the caption leaves free.
        arrowRect.setAnchoredPosition({-kFieldText.right, 0});
        auto& arrowImage = arrow.add<Image>();
        arrowImage.picture = std::string(theme::picture::kDropdownArrow);
        arrowImage.raycastTarget = false;
        auto& box = made.add<Dropdown>();
        box.caption = caption;
        // The picture and its slice insets both come from kParchment and must change together, or
        // the corners of the list would be cut in the wrong places.
        box.listPicture = std::string(theme::picture::kParchment.picture);
        box.listSlice = theme::picture::kParchment.insets;
        box.listPadding = {.left = 8, .right = 8, .top = 16, .bottom = 16};
        box.rowHeight = theme::kMinimumTarget;
        box.rowTextStyle = {.size = theme::text::kBody};
        box.rowTextColor = theme::color::kInk;
        box.setOptions(options);
        return made;
    });
}

Widget inputField(std::string hint, float width, int limit, std::string name)
{
    return Widget([hint = std::move(hint), width, limit, name = std::move(name)](GameObject& parent) -> GameObject& {
        GameObject& made = widgetObject(parent, name, {width, kFieldHeight});
        slicedImage(made, theme::picture::kInputField);
        // The hint and the typed text share this look and the same insets, so the first typed
        // letter appears where the hint began.
        const TextLook plain{.alignment = Alignment::Left, .wrap = false};
        GameObject& hintObject = coveringChild(made, "placeholder", kFieldText);
        TextLook hintLook = plain;
        hintLook.color = theme::color::kMuted;
        addLabel(hintObject, hint, hintLook);
        GameObject& textObject = coveringChild(made, "text", kFieldText);
        auto& field = made.add<InputField>();
        field.textLabel = addLabel(textObject, {}, plain);
        // The whole hint object is handed over here, whereas textLabel takes the label component.
        field.placeholder = hintObject;
        field.setCharacterLimit(limit);
        return made;
    });
}

Widget scrollList(glm::vec2 size, std::vector<Widget> rows, std::string name)
{
    return Widget([size, rows = std::move(rows), name = std::move(name)](GameObject& parent) -> GameObject& {
        GameObject& made = widgetObject(parent, name, size);
        // The viewport takes the presses between rows, so that a drag anywhere on it scrolls.
        made.add<Image>().color = palette::kClear;
        GameObject& content = world().createObject("content", &made);
        RectTransform& contentRect = rectTransformOf(content);
        contentRect.setAnchors({0, 1}, {1, 1});
        // The anchors lie on the viewport's top edge and the pivot is at the top, so the column
        // starts there and grows downwards as rows are added.
        contentRect.setPivot({0.5f, 1});
        // Zero means the full width of the viewport but no height, since both anchors are at the
        // same height. The fitter added below supplies the height from the rows.
        contentRect.setSizeDelta({0, 0});
        auto& column = content.add<ColumnLayout>();
        column.controlChildWidth = true;
        column.spacing = theme::kStep;
        content.add<ContentSizeFitter>();
        // The row recipes run now, once per build of the list, and their order in the vector is
        // the order from top to bottom.
        for (const Widget& row : rows)
            row.buildUnder(content);
        // The ScrollList sits on the fixed viewport and moves the content object; putting it on
        // the content would leave nothing still to scroll against.
        made.add<ScrollList>().content = contentRect;
        return made;
    });
}

} // namespace zorvak
