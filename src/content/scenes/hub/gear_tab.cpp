// Tab 1 of the hub: gear and bag. Along the top the purse; below it the six slots of worn equipment around the gear
// bonus they give, with the ways to strengthen and to dismantle; below that the bags of equipment, totems and
// materials behind their sub-tabs. The panels that open from here sit on a canvas of their own above the tab bar,
// each over a dark veil, each with a way out.

#include "content/builder/scene_builder.h"
#include "content/scenes/hub/gear_panels.h"
#include "content/scenes/hub/hub_tabs.h"
#include "content/widgets/basic_widgets.h"
#include "content/widgets/game/bag_cells.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_settings.h"
#include "game/data/rarity_frame.h"
#include "game/menu/gear/gear_bag_cell.h"
#include "game/menu/gear/gear_bonus.h"
#include "game/menu/gear/gear_list_manage.h"
#include "game/menu/gear/gear_slot_item.h"
#include "game/menu/gear/gear_tab_manage.h"
#include "game/menu/gear/item_cell.h"
#include "game/menu/gear/purse_bar.h"
#include "game/units/common/fight_context.h"

#include <fmt/format.h>
#include <utility>

namespace zorvak {
namespace {

using theme::ButtonRole;

constexpr int kGearTab = 1;
constexpr int kPanelCanvasOrder = 6;
constexpr float kSheetWidth = 718;
constexpr glm::vec2 kSlotSize{112, 112};
constexpr float kSlotGap = 16;
// With its top at 120 the slot sheet ends at 528. The sub-tabs begin 8 below that, at 536, and
// stand on the bag sheet at 608, so a taller sheet here means moving kBagTop as well.
constexpr float kSlotsHeight = 408;
constexpr float kBagTop = 608;
constexpr glm::vec2 kBagSheet{718, 592};
constexpr glm::vec2 kBagView{624, 520};
constexpr glm::vec2 kSubTab{168, 80};
constexpr float kPurseIcon = 56;

// The number neither wraps nor grows past its box: a long amount shrinks to fit the 152 wide
// label, which keeps it clear of the next icon.
const TextLook kPurseNumber{.color = theme::color::kLight,
                            .bold = true,
                            .outlined = true,
                            .alignment = Alignment::Left,
                            .wrap = false,
                            .bestFit = true};
const TextLook kSlotCaption{.size = theme::text::kSmall, .color = theme::color::kMuted, .bold = true, .wrap = false};
const TextLook kLevelCaption{.size = theme::text::kSmall,
                             .color = theme::color::kGold,
                             .bold = true,
                             .outlined = true,
                             .alignment = Alignment::Right,
                             .wrap = false};
// Index of the materials in the per-bag arrays of addBags; it has to follow if the order of the
// bags changes.
constexpr std::size_t kMaterialBag = 2;
// Used twice: as the extra room the grid leaves for a name, and as the distance the name hangs
// below its cell. Both must stay equal, or names run into the next row.
constexpr float kMaterialNameRoom = 32;
const TextLook kMaterialName{.size = theme::text::kSmall, .bold = true, .wrap = false, .bestFit = true, .minSize = 16};
const TextLook kEmptyLook{.color = theme::color::kLight, .bold = true, .wrap = false, .bestFit = true};
const TextLook kBonusLine{.size = theme::text::kSmall, .alignment = Alignment::Left, .wrap = false, .bestFit = true};

/// One number of the purse with its icon.
Ref<Label> purseEntry(SceneBuilder& scene, GameObject& bar, float x, const char* icon, const char* name)
{
    // An entry takes 56 for the icon, 8 of gap and 152 for the number, 216 in all. Starting at 32
    // it ends at 248, before the next icon at 264; the last one, from 496, ends at 712 inside the
    // 718 wide bar.
    scene.place(bar, Anchor::Left, {x, 0}, picture(icon, {kPurseIcon, kPurseIcon}, std::string(name) + "_icon"));
    return scene.place(bar, Anchor::Left, {x + kPurseIcon + 8, 0}, text("0", {152, 48}, kPurseNumber, name))
        .get<Label>();
}

// Builds the bar, fills the labels of its Panel_PlayerDiamond and leaves the component with the
// controller. The zeros are only what the labels hold until something writes the real amounts.
void addPurse(SceneBuilder& scene, GameObject& tab, GearListManage& gear)
{
    GameObject& bar =
        scene.place(tab, Anchor::Top, {0, -16}, panel(theme::picture::kWood, {kSheetWidth, 96}, "panel_玩家钻石金币"));
    auto& purse = bar.add<Panel_PlayerDiamond>();
    purse.Text_gold = purseEntry(scene, bar, 32, "ui/icon/coin", "Text_gold");
    purse.Text_diamond = purseEntry(scene, bar, 264, "ui/icon/diamond", "Text_diamond");
    purse.Text_actionCount = purseEntry(scene, bar, 496, "ui/icon/action_point", "Text_actionCount");
    gear.panel_玩家钻石金币 = purse;
}

/// One slot: an empty frame with the slot's name, filled by code with the worn piece and its level.
Ref<PutOnGearItem> addSlot(SceneBuilder& scene, GameObject& sheet, Anchor side, glm::vec2 offset, const GearSlot& slot)
{
    GameObject& frame = scene.place(
        sheet, side, offset, picture(std::string(emptyFramePath), kSlotSize, "icon_" + std::string(slot.caption)));
    // The frame itself takes the press for the button added to it further down.
    frame.get<Image>()->raycastTarget = true;
    auto& worn = frame.add<PutOnGearItem>();
    worn.useType = std::string(slot.useType);
    worn.image_bg = frame.get<Image>();
    GameObject& icon =
        scene.place(frame, Anchor::Center, {0, 2}, picture("", kSlotSize - glm::vec2{28, 28}, "image_icon"));
    // Starts fully transparent, so an empty slot shows just its frame and caption. Code that sets
    // a picture here has to raise the alpha too, or the piece stays invisible.
    icon.get<Image>()->color = Color{1, 1, 1, 0};
    worn.image_icon = icon.get<Image>();
    worn.defaultText = scene
                           .place(frame, Anchor::Center, {0, 0},
                                  text(std::string(slot.caption), {96, 40}, kSlotCaption, "defaultText"))
                           .get<Label>();
    GameObject& level = scene.place(frame, Anchor::BottomRight, {-8, 6}, text("", {96, 32}, kLevelCaption, "Text_lv"));
    // Hidden until there is a level to show. The label is still handed over below, so whoever
    // writes the level must also activate its object.
    level.setActive(false);
    worn.text_lv = level.get<Label>();
    // The handler outlives this function, so it keeps a Ref and tests it: a press after the slot
    // is gone does nothing.
    frame.add<Button>().onClick.add([slotRef = Ref<PutOnGearItem>(worn)] {
        if (slotRef)
            slotRef->Btn_Click();
    });
    return worn;
}

// Fills the controller's slots in the order of kGearSlots, then sets its showGearBonus hook and
// the two buttons that call back into it.
void addSlots(SceneBuilder& scene, GameObject& tab, GearListManage& gear)
{
    GameObject& sheet = scene.place(tab, Anchor::Top, {0, -120},
                                    panel(theme::picture::kParchment, {kSheetWidth, kSlotsHeight}, "panel_slots"));
    // The left column holds the weapon, the armour and the shoes; the right one the off hand, the legs and the ring.
    for (std::size_t i = 0; i < kGearSlotCount; ++i) {
        // Even indexes go left and odd ones right, two to a row, so the order of kGearSlots
        // decides where a piece sits. Index 3 is on the right in row 1.
        const bool left = i % 2 == 0;
        const std::size_t row = i / 2;
        // Rows are 112 + 16 = 128 apart, measured from the middle of the sheet: 136, 8 and -120.
        const float y = 136 - static_cast<float>(row) * (kSlotSize.y + kSlotGap);
        // The offset changes sign with the side, so both columns stand 32 inside their own edge.
        gear.slots[i] = addSlot(scene, sheet, left ? Anchor::Left : Anchor::Right, {left ? 32 : -32, y}, kGearSlots[i]);
    }
    scene.place(sheet, Anchor::Top, {0, -28},
                text("装备加成", {360, 44}, {.size = theme::text::kBody, .bold = true, .wrap = false}));
    std::array<Ref<Label>, 4> lines;
    for (std::size_t row = 0; row < lines.size(); ++row)
        lines[row] = scene
                         .place(sheet, Anchor::Top, {24, -84 - static_cast<float>(row) * 40},
                                text("", {300, 36}, kBonusLine, "text_bonus" + std::to_string(row)))
                         .get<Label>();
    // The labels are captured by value because the local array ends with this function while the
    // hook is called later. Texts and rows match by index; the first two are plain amounts, the
    // last two percentages, so 120 life reads +120 and 5 physical resistance reads +5%.
    gear.showGearBonus = [lines](const GloGearBuff& bonus) {
        const std::array<std::string, 4> texts{
            fmt::format("团队生命  +{}", bonus.团队生命), fmt::format("团队攻击  +{}", bonus.团队输出),
            fmt::format("物理抵抗  +{}%", bonus.团队物理抵抗), fmt::format("魔法抵抗  +{}%", bonus.团队魔法抵抗)};
        for (std::size_t row = 0; row < lines.size(); ++row)
            if (lines[row])
                lines[row]->text = texts[row];
    };
    Ref<GearListManage> owner = gear;
    scene.place(sheet, Anchor::Bottom, {-92, 32},
                button(
                    "强化", ButtonRole::Main, [owner] { owner->Btn_Streng(); }, {168, 88}, "btn_强化"));
    scene.place(sheet, Anchor::Bottom, {92, 32},
                button(
                    "分解", ButtonRole::Other, [owner] { owner->Btn_分解(); }, {168, 88}, "btn_分解"));
}

/// A sub-tab: the lit mark of the shown bag, or the button of another one.
Widget subTab(const char* caption, bool lit, std::function<void()> onClick, std::string name)
{
    const theme::SlicedPicture look{lit ? "ui/tab_on" : "ui/tab_off", {28, 30, 28, 18}};
    // The content is added once the panel exists, so caption and handler are carried along in the
    // closure.
    return panel(look, kSubTab, std::move(name)).then([caption, lit, onClick = std::move(onClick)](GameObject& made) {
        SceneBuilder scene(*made.scene());
        scene.place(made, Anchor::Center, {0, lit ? 4.0f : 0.0f},
                    text(caption, {140, 44},
                         {.color = lit ? theme::color::kInk : theme::color::kLight,
                          .bold = true,
                          .outlined = !lit,
                          .wrap = false}));
        // An empty handler adds no button: the lit mark, built with nullptr, cannot be pressed.
        if (onClick)
            made.add<Button>().onClick.add(onClick);
    });
}

// Builds the three bags, leaving the switcher their marks, buttons and views, and the controller
// their lists, empty notes and cell templates.
void addBags(SceneBuilder& scene, GameObject& tab, GearListManage& gear)
{
    GameObject& sheet =
        scene.place(tab, Anchor::Top, {0, -kBagTop}, panel(theme::picture::kParchment, kBagSheet, "panel_bags"));
    auto& bags = sheet.add<GearTabManage>();
    // This array and the ones after it are read with the same bag index, so a bag is added or
    // moved in all of them together.
    constexpr std::array<const char*, GearTabManage::kBags> kCaptions{"装备", "图腾", "材料"};
    // Keys go into object names and captions onto the screen, and they differ for the second bag.
    // Rewording a caption leaves the names alone.
    constexpr std::array<const char*, GearTabManage::kBags> kKeys{"装备", "魔石", "材料"};
    constexpr std::array<const char*, GearTabManage::kBags> kEmptyTexts{"还没有装备", "还没有图腾", "还没有材料"};
    const std::array<std::string, GearTabManage::kBags> cellTemplates{
        std::string(PrefGearItem::kTemplate), std::string(PrefGearItem::kTemplate), std::string(PrefItem::kTemplate)};
    // Pointers to the controller's own fields, so the loop can fill the right list by index.
    std::array<Ref<GameObject>*, GearTabManage::kBags> containers{&gear.装备itemList, &gear.魔石itemList,
                                                                  &gear.材料itemList};
    Ref<GearTabManage> switcher = bags;
    for (std::size_t bag = 0; bag < GearTabManage::kBags; ++bag) {
        const float x = 24 + static_cast<float>(bag) * (kSubTab.x + 8);
        const std::string key = kKeys[bag];
        // Copied into the button's closure, so each button keeps the number of its own bag.
        const int index = static_cast<int>(bag);
        // The lit mark and the pressable button of a bag lie on the same spot, so just one of them
        // should be active at a time.
        bags.marks[bag] = scene.place(sheet, Anchor::TopLeft, {x, kSubTab.y - 8},
                                      subTab(kCaptions[bag], true, nullptr, "tab_" + key));
        bags.buttons[bag] = scene.place(
            sheet, Anchor::TopLeft, {x, kSubTab.y - 8},
            subTab(
                kCaptions[bag], false, [switcher, index] { switcher->Btn_ChangeTab(index); }, "btn_" + key));
        // Materials carry their names: the class scrolls share one picture.
        const float nameRoom = bag == kMaterialBag ? kMaterialNameRoom : 0;
        // The grid gets its name here and is looked up by that name right after; both spellings
        // must change together.
        GameObject& view =
            scene.place(sheet, Anchor::Top, {0, -32},
                        scrollList(kBagView, {bagGrid(kBagView.x, key + "itemList", nameRoom)}, "TabPanel" + key));
        bags.tabPanels[bag] = view;
        *containers[bag] = view.findDeep(key + "itemList");
        // Over the empty cells of an empty bag, a word on how to fill it.
        GameObject& note =
            scene.place(view, Anchor::Center, {0, 0}, panel(theme::picture::kOverlay, {480, 96}, "emptyNote"));
        scene.place(note, Anchor::Center, {0, 0}, text(kEmptyTexts[bag], {448, 72}, kEmptyLook));
        // The note is a child of the bag's view, so it disappears with it when another bag is
        // shown.
        note.setActive(false);
        gear.emptyNotes[bag] = note;
    }
    // Called later, when cells are filled, so it makes its own builder instead of holding the one
    // passed in. Each call adds another label; name a cell once.
    gear.nameMaterial = [](GameObject& cell, const std::string& name) {
        SceneBuilder builder(world().scene());
        builder.place(cell, Anchor::Bottom, {0, -kMaterialNameRoom},
                      text(name, {kBagCellSize.x + 16, kMaterialNameRoom}, kMaterialName, "text_name"));
    };
    gear.perf_item = cellTemplates[0];
    gear.perf_item魔石 = cellTemplates[1];
    gear.perf_item材料 = cellTemplates[2];
    // Comes after the loop, when the marks, buttons and views of all bags are in place, and opens
    // the equipment bag.
    bags.Btn_ChangeTab(0);
    // Ordinary play gives no gear: the developer's test chest is the way to some.
    if (gameFlag(setting_key::kDeveloper)) {
        // The flag is read while the tab is built, so changing it shows only after the next build.
        Ref<GearListManage> owner = gear;
        scene.place(sheet, Anchor::TopRight, {-16, 72},
                    button(
                        "测试宝箱", ButtonRole::Neutral, [owner] { owner->Btm_TestAdd(); }, {144, 72}, "Btm_TestAdd"));
    }
}

GameObject& buildGearTab(SceneBuilder& scene, GameObject& canvas)
{
    // The bonus of the worn gear holds from the hub's first frame, whether or not this tab is ever opened.
    canvas.add<GearBonusAtLoad>();
    GameObject& tab = scene.place(canvas, Anchor::Stretch, {0, 0}, Widget([](GameObject& parent) -> GameObject& {
                                      GameObject& made = world().createObject("Panel_Gear", &parent);
                                      rectTransformOf(made).stretch();
                                      // The tab covers the camp home and its map behind it.
                                      made.add<Image>().color = theme::color::kWood;
                                      return made;
                                  }));
    // The controller comes first, since the steps below write into its fields.
    auto& gear = tab.add<GearListManage>();
    addPurse(scene, tab, gear);
    addSlots(scene, tab, gear);
    addBags(scene, tab, gear);
    // This canvas is made on the scene and not under the tab, so hiding the returned tab does not
    // by itself close an open panel.
    GameObject& panels = scene.canvas("Canvas_Gear", kPanelCanvasOrder);
    addGearPanels(scene, panels, gear);
    return tab;
}

// Pairs the tab's number with its builder; nothing else in this file calls buildGearTab.
const HubTabEntry kGearTabEntry{kGearTab, buildGearTab};

} // namespace
} // namespace zorvak
