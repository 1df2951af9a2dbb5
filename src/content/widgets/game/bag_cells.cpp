/*
 * Builds three cell templates and the grid that such cells go into. Each builder calls buildCell
 * for the shared frame, icon, caption and button, then addCell to put its own behaviour on the
 * root and send taps to it, and then binds the remaining fields of that behaviour. The
 * registrations at the end tie each builder to the template name that its behaviour class
 * declares. bagGrid stands apart: it returns a Widget that makes an empty grid, spaced for cells
 * of the same size.
 */
#include "content/widgets/game/bag_cells.h"

#include "content/builder/scene_builder.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/data/rarity_frame.h"
#include "game/menu/gear/bag_layout.h"
#include "game/menu/gear/dismantle_panel.h"
#include "game/menu/gear/gear_bag_cell.h"
#include "game/menu/gear/item_cell.h"

#include <utility>

namespace zorvak {
namespace {

constexpr float kIconInset = 14;
constexpr float kCaptionHeight = 32;
constexpr float kTick = 48;
constexpr float kGridSpacing = 16;

const TextLook kCaption{.size = theme::text::kSmall,
                        .color = theme::color::kLight,
                        .bold = true,
                        .outlined = true,
                        .alignment = Alignment::Right,
                        .wrap = false,
                        .bestFit = true};

/// The parts every cell has: the frame on the root (which takes the tap), the icon and the caption.
struct CellParts {
    Image* frame;
    Image* icon;
    Label* caption;
    Button* button;
};

// Makes the looks and the button but no behaviour, so the button does nothing until addCell binds
// it. The returned pointers lead into the objects just made, and the builders use them at once to
// fill in the behaviour's fields.
CellParts buildCell(GameObject& root)
{
    rectTransformOf(root).setSizeDelta(kBagCellSize);
    // The empty frame stays under the rarity frame: an item without a rarity colour still has a cell to tap.
    root.add<Image>().picture = std::string(emptyFramePath);
    auto& button = root.add<Button>();
    Image& frame =
        *placeIn(root, Anchor::Stretch, {0, 0}, picture(std::string(emptyFramePath), kBagCellSize, "image_bg"))
             .get<Image>();
    // The frame fills the whole cell even where its picture has other proportions.
    frame.preserveAspect = false;
    // The inset counts on both sides: 112 - 2 * 14 leaves an icon of 84 by 84.
    const glm::vec2 iconSize = kBagCellSize - glm::vec2{2 * kIconInset, 2 * kIconInset};
    GameObject& icon = placeIn(root, Anchor::Center, {0, 2}, picture("", iconSize, "image_icon"));
    // There is no picture yet, so the icon starts fully transparent; whoever sets the picture must
    // also raise the alpha, or it stays unseen.
    icon.get<Image>()->color = Color{1, 1, 1, 0};
    GameObject& caption =
        placeIn(root, Anchor::Bottom, {0, 6}, text("", {kBagCellSize.x - 16, kCaptionHeight}, kCaption, "text_count"));
    return {&frame, icon.get<Image>(), caption.get<Label>(), &button};
}

/// The cell's behaviour on the root, holding the frame and the icon, with `press` answering a tap.
template <class Cell>
Cell& addCell(GameObject& root, const CellParts& parts, void (Cell::*press)())
{
    auto& cell = root.add<Cell>();
    cell.image_bg = parts.frame;
    cell.image_icon = parts.icon;
    // The handler holds a Ref and tests it at each tap, so a tap that finds the Ref empty does
    // nothing. `press` is a pointer to a member of Cell, which lets one helper serve all three
    // behaviours.
    parts.button->onClick.add([item = Ref<Cell>(cell), press] {
        if (item)
            (item.get()->*press)();
    });
    return cell;
}

void buildItemCell(GameObject& root)
{
    const CellParts parts = buildCell(root);
    auto& cell = addCell(root, parts, &PrefItem::Btn_Click);
    cell.text_count = parts.caption;
    // A hero shard shows the hero's portrait where the icon would be.
    const glm::vec2 figureSize = kBagCellSize - glm::vec2{2 * kIconInset, 2 * kIconInset};
    // The portrait has the icon's size and place, so it starts inactive as well as transparent;
    // code that shows it has to undo both.
    GameObject& figure = placeIn(root, Anchor::Center, {0, 2}, picture("", figureSize, "skelUI父节点"));
    figure.get<Image>()->color = Color{1, 1, 1, 0};
    figure.setActive(false);
    cell.skelUI父节点 = figure;
}

void buildGearCell(GameObject& root)
{
    const CellParts parts = buildCell(root);
    addCell(root, parts, &PrefGearItem::Btn_Click).text_count = parts.caption;
}

void buildSelectCell(GameObject& root)
{
    const CellParts parts = buildCell(root);
    auto& cell = addCell(root, parts, &PrefSelectItem::Btn_Select);
    cell.gear_itemlv = parts.caption;
    // The positive offset pushes the tick 4 units out past the cell's top right corner. It starts
    // inactive, as a new cell is not picked.
    GameObject& tick = placeIn(root, Anchor::TopRight, {4, 4}, picture("ui/check_mark", {kTick, kTick}, "image_yes"));
    tick.setActive(false);
    cell.image_yes = tick;
}

// The name must be the class's own kTemplate, since that is the key under which the builder is
// registered.
const TemplateRegistration kItemCell{std::string(PrefItem::kTemplate), buildItemCell};
const TemplateRegistration kGearCell{std::string(PrefGearItem::kTemplate), buildGearCell};
const TemplateRegistration kSelectCell{std::string(PrefSelectItem::kTemplate), buildSelectCell};

} // namespace

Widget bagGrid(float width, std::string name, float nameRoom)
{
    // The lambda keeps copies of the arguments, because the grid is made later, when the Widget is
    // built under a parent.
    return Widget([width, name = std::move(name), nameRoom](GameObject& parent) -> GameObject& {
        GameObject& grid = world().createObject(name, &parent);
        // The height given here is that of a single row, whatever the number of cells added later.
        rectTransformOf(grid).setSizeDelta({width, kBagCellSize.y});
        auto& layout = grid.add<GridLayout>();
        layout.cellSize = kBagCellSize;
        // The room for names widens the gaps between rows but not between columns, and the bottom
        // padding gives the last row the same room. With nameRoom 30 the rows lie 16 + 30 = 46
        // apart, with 30 left under the last.
        layout.spacing = {kGridSpacing, kGridSpacing + nameRoom};
        layout.padding.bottom = nameRoom;
        layout.columns = kBagColumns;
        return grid;
    });
}

} // namespace zorvak
