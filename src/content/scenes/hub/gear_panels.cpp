/*
 * Builds the popup windows of the gear screen on one canvas and hands each to the GearListManage
 * passed in. A popup is a veil over the whole canvas with a sheet and a close button; for six of
 * the seven, a panel component goes on the veil, and the widgets it has to update are stored in
 * its fields. The seventh, the chest window, has no component and is driven by a closure stored on
 * the manager. Buttons only forward to their panel's methods, so the rules of gear, prices and
 * inventory stay out of this code.
 */
#include "content/scenes/hub/gear_panels.h"

#include "content/builder/scene_builder.h"
#include "content/widgets/basic_widgets.h"
#include "content/widgets/game/bag_cells.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/core/state/game_man.h"
#include "game/data/item_catalogue.h"
#include "game/data/rarity_frame.h"
#include "game/menu/gear/dismantle_panel.h"
#include "game/menu/gear/gear_info_panel.h"
#include "game/menu/gear/gear_list_manage.h"
#include "game/menu/gear/item_cell.h"
#include "game/menu/gear/item_info_panel.h"
#include "game/menu/gear/streng_man.h"
#include "game/menu/gear/totem_panel.h"
#include "game/units/common/common.h"

#include <utility>

namespace zorvak {
namespace {

using theme::ButtonRole;

constexpr glm::vec2 kBigFrame{160, 160};
// Taken off both sides of a frame, so an icon shrinks by twice this: 160 leaves 120, and the 96
// frames of the price cells leave 56.
constexpr float kIconInset = 20;
constexpr float kRowHeight = 48;

const TextLook kName{.size = theme::text::kTitle, .bold = true, .wrap = false, .bestFit = true};
const TextLook kSub{.size = theme::text::kBody, .color = theme::color::kMuted, .wrap = false, .bestFit = true};
const TextLook kLeft{.alignment = Alignment::Left, .wrap = false, .bestFit = true};
const TextLook kRight{.bold = true, .alignment = Alignment::Right, .wrap = false, .bestFit = true};
// The only one of these shared looks that wraps, since it carries an item's description; the
// others hold a single line.
const TextLook kBody{.wrap = true, .bestFit = true};
const TextLook kNumber{.size = theme::text::kButton, .bold = true, .wrap = false, .bestFit = true};

/// A veil with a parchment sheet and a close button; the veil starts hidden unless `shownAtLoad`.
struct Popup {
    // These refer to objects already placed in the scene, so a Popup is only a handy bundle for
    // the builder function that asked for it. Nothing stores one.
    GameObject& veil;
    GameObject& sheet;
    Button& close;
};

// Everything hangs below the veil, so switching the veil on or off shows or hides the whole
// window, and that is why callers put their panel component on it. The close button gets a null
// handler here because the component that must answer it does not exist yet; each caller adds its
// own handler afterwards. A window without one would have a close button that does nothing.
Popup popup(SceneBuilder& scene, GameObject& canvas, const std::string& name, glm::vec2 size, bool shownAtLoad = false)
{
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, shade(name));
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 24}, panel(theme::picture::kParchment, size, "sheet"));
    GameObject& close = scene.place(sheet, Anchor::TopRight, {16, 16},
                                    roundButton(theme::picture::kClose, nullptr, "btn_close_" + name));
    veil.setActive(shownAtLoad);
    return {veil, sheet, *close.get<Button>()};
}

/// An empty object covering its parent, to show and hide a group of widgets together.
Widget layer(std::string name)
{
    // The name is moved into the closure because the widget is built later, when place() runs it,
    // and by then the argument is gone. Since the layer stretches over its parent, a child
    // anchored to it lands where it would if anchored to the parent itself.
    return Widget([name = std::move(name)](GameObject& parent) -> GameObject& {
        GameObject& made = world().createObject(name, &parent);
        rectTransformOf(made).stretch();
        return made;
    });
}

/// An icon that draws nothing until code gives it a picture.
Ref<Image> hiddenIcon(GameObject& icon)
{
    Image* image = icon.get<Image>();
    // White with alpha 0: the object stays active and keeps its place, but is invisible until the
    // alpha is raised. White leaves a picture's own colours untinted once it shows. The object
    // must carry an Image, as those made by picture() do, because the pointer is used unchecked.
    image->color = Color{1, 1, 1, 0};
    return image;
}

/// A rarity frame with an icon inside.
std::pair<Ref<Image>, Ref<Image>> framedIcon(SceneBuilder& scene, GameObject& parent, Anchor anchor, glm::vec2 offset,
                                             glm::vec2 size, const std::string& name)
{
    // The result is the frame first and the icon second. Both have the same type, so a caller that
    // swaps them still compiles and would put the item's picture in the frame. The icon takes the
    // bare name and the frame adds "_bg".
    GameObject& frame = scene.place(parent, anchor, offset, picture(std::string(emptyFramePath), size, name + "_bg"));
    GameObject& icon =
        scene.place(frame, Anchor::Center, {0, 2}, picture("", size - glm::vec2{2 * kIconInset, 2 * kIconInset}, name));
    return {frame.get<Image>(), hiddenIcon(icon)};
}

/// One piece's half of an information panel, `width` wide, from `top` down.
void pieceView(SceneBuilder& scene, GameObject& sheet, float x, float top, float width, GearInfoView& view,
               const std::string& prefix)
{
    GameObject& bar = scene.place(sheet, Anchor::Top, {x, top}, picture("", {width, 28}, prefix + "image_Top品质条"));
    bar.get<Image>()->preserveAspect = false;
    view.image_Top品质条 = hiddenIcon(bar);
    view.text_name =
        scene.place(sheet, Anchor::Top, {x, top - 40}, text("", {width, 56}, kName, prefix + "text_name")).get<Label>();
    const auto [frame, icon] = framedIcon(scene, sheet, Anchor::Top, {x, top - 104}, kBigFrame, prefix + "image_Icon");
    view.image_icon_品质底 = frame;
    view.image_Icon = icon;
    view.text_副标题 =
        scene.place(sheet, Anchor::Top, {x, top - 272}, text("", {width, 40}, kSub, prefix + "text_副标题"))
            .get<Label>();
    for (std::size_t row = 0; row < GearInfoView::kRows; ++row) {
        // Each line starts 56 below the one before, the 48 of its height plus a gap of 8. With top
        // = -32 the first three stand at -360, -416 and -472, so a larger kRows needs a taller
        // sheet.
        const float y = top - 328 - static_cast<float>(row) * (kRowHeight + 8);
        GameObject& line =
            scene.place(sheet, Anchor::Top, {x, y},
                        panel(theme::picture::kOverlay, {width, kRowHeight}, prefix + "line" + std::to_string(row)));
        line.get<Image>()->color = Color{1, 1, 1, 0.35f};
        // The labels in each line share the same two names, so they are to be reached through
        // view.left and view.right by row, not by a search for the name.
        view.left[row] =
            scene.place(line, Anchor::Left, {16, 0}, text("", {width * 0.6f, 40}, kLeft, "Text_left1")).get<Label>();
        view.right[row] =
            scene.place(line, Anchor::Right, {-16, 0}, text("", {width * 0.35f, 40}, kRight, "Text_right_1"))
                .get<Label>();
    }
}

// One piece fills the sheet, and one button acts on it. Handlers hold a Ref by value, here and in
// the other builders, because they run long after this function's locals have ended.
void addGearInfo(SceneBuilder& scene, GameObject& canvas, GearListManage& gear)
{
    // Shown at load: the panel hides itself when it is made.
    Popup shown = popup(scene, canvas, "panel_gearInfo", {560, 776}, true);
    auto& info = shown.veil.add<Panel_GearInfo>();
    Ref<Panel_GearInfo> owner = info;
    shown.close.onClick.add([owner] { owner->Btn_Close(); });
    pieceView(scene, shown.sheet, 0, -32, 480, info.view, "");
    GameObject& action =
        scene.place(shown.sheet, Anchor::Bottom, {0, 40},
                    button(
                        "装备", ButtonRole::Main, [owner] { owner->Btn_PutOn(); }, {288, 104}, "btn_gearAction"));
    // The button's label is kept so that the panel can change its wording. It is found by the
    // child name "caption" and used unchecked, so button() has to go on creating a label under
    // that name.
    info.text_BtnText = action.findDeep("caption")->get<Label>();
    gear.panel_gearInfo = info;
}

// Two pieceView halves stand side by side: `old` on the left takes the worn piece, `view` on the
// right the new one. At x = -172 and 172 with a width of 320 they cover -332 to -12 and 12 to 332,
// which leaves a gap of 24 in the middle and stays inside the 718 wide sheet.
void addGearCompare(SceneBuilder& scene, GameObject& canvas, GearListManage& gear)
{
    Popup shown = popup(scene, canvas, "panel_gearInfo_change", {718, 820});
    auto& compare = shown.veil.add<Panel_GearInfo_Change>();
    Ref<Panel_GearInfo_Change> owner = compare;
    shown.close.onClick.add([owner] { owner->Btn_Close(); });
    scene.place(shown.sheet, Anchor::Top, {-172, -24}, text("已装备", {200, 40}, kSub));
    scene.place(shown.sheet, Anchor::Top, {172, -24},
                text("新装备", {200, 40}, {.color = theme::color::kInkBlue, .bold = true}));
    pieceView(scene, shown.sheet, -172, -72, 320, compare.old, "old_");
    pieceView(scene, shown.sheet, 172, -72, 320, compare.view, "");
    // -176 is the halves' top of -72 less the 104 that pieceView puts above its frame, so the
    // arrow starts level with the two icons. Moving the halves means moving this too.
    scene.place(shown.sheet, Anchor::Top, {0, -176},
                text("▶", {48, 64}, {.size = theme::text::kTitle, .color = theme::color::kGold, .outlined = true}));
    scene.place(shown.sheet, Anchor::Bottom, {0, 40},
                button(
                    "替换装备", ButtonRole::Main, [owner] { owner->Btn_PutOn(); }, {288, 104}, "btn_替换装备"));
    gear.panel_gearInfo_change = compare;
}

// The sheet has a strip of slots on top, the chosen slot's details in a layer of their own, and
// the button below. Title, slots and button belong to the sheet and not to that layer, so they
// remain when the details are hidden.
void addStreng(SceneBuilder& scene, GameObject& canvas, GearListManage& gear)
{
    Popup shown = popup(scene, canvas, "Panel_streng", {718, 1080});
    auto& streng = shown.veil.add<StrengMan>();
    Ref<StrengMan> owner = streng;
    shown.close.onClick.add([owner] { owner->Btn_Quit(); });
    GameObject& sheet = shown.sheet;
    scene.place(sheet, Anchor::Top, {0, -24}, text("装备强化", {360, 56}, kName));
    constexpr glm::vec2 kCell{96, 96};
    for (std::size_t i = 0; i < kGearSlotCount; ++i) {
        // Subtracting 2.5 centres a strip of six: slot 0 lies at -270 and slot 5 at 270, in steps
        // of 108. Another slot count would need half of the count less one here.
        const float x = (static_cast<float>(i) - 2.5f) * (kCell.x + 12);
        const int index = static_cast<int>(i);
        GameObject& frame = scene.place(sheet, Anchor::Top, {x, -128},
                                        picture(std::string(emptyFramePath), kCell, "gearItem" + std::to_string(i)));
        // The frame is a plain picture turned into a button by hand, so its image must accept the
        // pointer for a press to reach the Button added next.
        frame.get<Image>()->raycastTarget = true;
        // The index is copied into the handler, so each slot reports its own number. The same
        // number picks the entry in gearItemList and the caption in kGearSlots, so the three must
        // keep one order.
        frame.add<Button>().onClick.add([owner, index] { owner->Btn_GearClick(index); });
        StrengSlotCell& cell = streng.gearItemList[i];
        cell.bg = frame.get<Image>();
        GameObject& icon =
            scene.place(frame, Anchor::Center, {0, 2}, picture("", kCell - glm::vec2{24, 24}, "Image_icon"));
        // Icon, arrow and level label are switched off as objects rather than made transparent, so
        // the panel shows them by activating them. They keep their normal colour meanwhile.
        icon.setActive(false);
        cell.Image_icon = icon.get<Image>();
        scene.place(frame, Anchor::Top, {0, 32},
                    text(std::string(kGearSlots[i].caption), {88, 28},
                         {.size = theme::text::kSmall, .color = theme::color::kMuted, .wrap = false}));
        GameObject& top = scene.place(
            frame, Anchor::Bottom, {0, -40},
            text("▲", {48, 36},
                 {.size = theme::text::kBody, .color = theme::color::kGold, .outlined = true, .wrap = false},
                 "Image_top"));
        top.setActive(false);
        cell.Image_top = top;
        GameObject& level = scene.place(frame, Anchor::BottomRight, {-6, 4},
                                        text("", {80, 32},
                                             {.size = theme::text::kSmall,
                                              .color = theme::color::kLight,
                                              .bold = true,
                                              .outlined = true,
                                              .alignment = Alignment::Right,
                                              .wrap = false},
                                             "Text_lv"));
        level.setActive(false);
        cell.Text_lv = level.get<Label>();
    }
    // What the chosen slot shows; a slot without a piece says so instead.
    GameObject& chosen = scene.place(sheet, Anchor::Stretch, {0, 0}, layer("chosenView"));
    // This layer and the note below are alternatives: the layer starts on and the note off, and
    // the panel is given both so that it can swap them.
    streng.chosenView = chosen;
    GameObject& none =
        scene.place(sheet, Anchor::Center, {0, 40}, text("这个部位还没有装备", {560, 48}, kSub, "noneNote"));
    none.setActive(false);
    streng.noneNote = none;
    GameObject& big =
        scene.place(chosen, Anchor::Top, {0, -264}, panel(theme::picture::kWood, {160, 160}, "showFrame"));
    streng.image_showIcon =
        hiddenIcon(scene.place(big, Anchor::Center, {0, 4}, picture("", {128, 128}, "image_showIcon")));

    // Level, value and band: now on the left, after one more level on the right.
    const float rowsTop = -464;
    const TextLook kCaptionLook{.size = theme::text::kSmall, .color = theme::color::kMuted, .wrap = false};
    const std::array<const char*, 3> captions{"强化等级", "", "阶段加成"};
    for (std::size_t row = 0; row < captions.size(); ++row) {
        // The rows start at -464, -584 and -704. Each is 88 high, and its caption sits 32 above
        // its top, in the space left by the step of 120.
        const float y = rowsTop - static_cast<float>(row) * 120;
        GameObject& line = scene.place(chosen, Anchor::Top, {0, y},
                                       panel(theme::picture::kOverlay, {640, 88}, "row" + std::to_string(row)));
        line.get<Image>()->color = Color{1, 1, 1, 0.35f};
        scene.place(line, Anchor::Center, {0, 0},
                    text("▶", {48, 48}, {.color = theme::color::kGold, .outlined = true}));
        GameObject& caption =
            scene.place(chosen, Anchor::Top, {0, y + 32}, text(captions[row], {240, 28}, kCaptionLook, "caption"));
        // The middle caption is left blank above because its wording depends on the value shown,
        // so this label alone is kept for the panel to fill.
        if (row == 1)
            streng.text_type = caption.get<Label>();
    }
    const TextLook kBand{.size = theme::text::kSmall, .wrap = false, .bestFit = true};
    // The rows are fetched again by the names given in the loop, "row0" to "row2", and
    // dereferenced at once. Renaming them or dropping one has to be done in both places.
    GameObject& lv = *chosen.findDeep("row0");
    streng.text_curLv =
        scene.place(lv, Anchor::Left, {24, 0}, text("0", {240, 56}, kNumber, "text_curLv")).get<Label>();
    streng.text_nextLv =
        scene.place(lv, Anchor::Right, {-24, 0}, text("1", {240, 56}, kNumber, "text_nextLv")).get<Label>();
    GameObject& value = *chosen.findDeep("row1");
    streng.text_curValue =
        scene.place(value, Anchor::Left, {24, 0}, text("0", {240, 56}, kNumber, "text_curValue")).get<Label>();
    streng.text_nextValue =
        scene.place(value, Anchor::Right, {-24, 0}, text("0", {240, 56}, kNumber, "text_nextValue")).get<Label>();
    GameObject& band = *chosen.findDeep("row2");
    // This row carries two lines on each side: the stage 18 above the middle and its effect 18
    // below, which fits the 88 of the row's height. The widest label ends 280 from the edge, clear
    // of the arrow in the centre at 320.
    streng.cur_lvStage =
        scene.place(band, Anchor::Left, {24, 18}, text("", {240, 36}, {.bold = true, .wrap = false}, "cur_lvStage"))
            .get<Label>();
    streng.cur_lvStageInfo =
        scene.place(band, Anchor::Left, {24, -18}, text("", {256, 32}, kBand, "cur_lvStageInfo")).get<Label>();
    streng.next_lvStage =
        scene.place(band, Anchor::Right, {-24, 18}, text("", {240, 36}, {.bold = true, .wrap = false}, "next_lvStage"))
            .get<Label>();
    streng.next_lvStageInfo =
        scene.place(band, Anchor::Right, {-24, -18}, text("", {256, 32}, kBand, "next_lvStageInfo")).get<Label>();

    // The price: each currency's frame and icon over "held/needed".
    scene.place(chosen, Anchor::Bottom, {-264, 200}, text("消耗", {96, 36}, kCaptionLook));
    // Pointers to the two price fields let one loop fill both. The position in the array also
    // decides the column and the name, so the first entry is the left one.
    const std::array<StrengPriceCell*, 2> prices{&streng.item_格子1, &streng.item_格子2};
    for (std::size_t i = 0; i < prices.size(); ++i) {
        const float x = i == 0 ? -96 : 144;
        const std::string name = i == 0 ? "item_格子1" : "item_格子2";
        const auto [frame, icon] = framedIcon(scene, chosen, Anchor::Bottom, {x, 176}, {96, 96}, name);
        prices[i]->bg = frame;
        prices[i]->Image_icon = icon;
        prices[i]->Text_name =
            scene
                .place(chosen, Anchor::Bottom, {x, 140},
                       text("", {200, 36}, {.bold = true, .wrap = false, .bestFit = true}, name + "_text"))
                .get<Label>();
    }
    streng.btn_StrengGo =
        scene
            .place(sheet, Anchor::Bottom, {0, 32},
                   button(
                       "强化", ButtonRole::Main, [owner] { owner->Btn_StrengGo(); }, {288, 104}, "btn_StrengGo"))
            .get<Button>();
    gear.Panel_streng = streng;
}

// The sheet is stacked so that three covers meet edge to edge: the upper dim runs from 16 to 536
// below the top, the prompt from 536 to 592 and the lower dim from 592 to 1000. Each is placed
// after the widgets it covers, since later siblings lie on top. Shifting one section means
// shifting its cover.
void addTotem(SceneBuilder& scene, GameObject& canvas, GearListManage& gear)
{
    Popup shown = popup(scene, canvas, "panel_魔石Info", {640, 1040}, true);
    auto& totem = shown.veil.add<Panel_图腾Info>();
    Ref<Panel_图腾Info> owner = totem;
    shown.close.onClick.add([owner] { owner->Btn_Close(); });
    GameObject& sheet = shown.sheet;
    GameObject& plate = scene.place(sheet, Anchor::Top, {0, -32}, picture("", {576, 200}, "image_topBG"));
    plate.get<Image>()->preserveAspect = false;
    totem.image_topBG = hiddenIcon(plate);
    totem.image_Icon = hiddenIcon(scene.place(plate, Anchor::Center, {0, 0}, picture("", {144, 144}, "image_Icon")));
    totem.text_nickName =
        scene.place(sheet, Anchor::Top, {0, -248}, text("", {560, 56}, kName, "text_nickName")).get<Label>();
    scene.place(sheet, Anchor::Top, {-96, -312}, text("部位", {120, 40}, kSub));
    totem.text_useType =
        scene.place(sheet, Anchor::Top, {48, -312}, text("", {200, 40}, {.bold = true, .wrap = false}, "text_useType"))
            .get<Label>();
    totem.text_属性 = scene
                          .place(sheet, Anchor::Top, {0, -368},
                                 text("", {560, 48},
                                      {.size = theme::text::kBody,
                                       .color = theme::color::kInkBlue,
                                       .bold = true,
                                       .wrap = false,
                                       .bestFit = true},
                                      "text_属性"))
                          .get<Label>();
    scene.place(sheet, Anchor::Top, {0, -432},
                button(
                    "铭刻", ButtonRole::Main, [owner] { owner->Btn_PutOn(); }, {288, 96}, "btn_铭刻"));
    // The upper half is dimmed while the panel asks which place to give up.
    GameObject& fullDim =
        scene.place(sheet, Anchor::Top, {0, -16}, panel(theme::picture::kOverlay, {608, 520}, "image_盖黑全屏"));
    // The upper dim and the prompt start hidden while the lower dim starts shown, which is the
    // state in which no place is being asked for. The panel gets all three to turn that round, and
    // the engrave button then lies under the upper dim.
    fullDim.setActive(false);
    totem.image_盖黑全屏 = fullDim;
    scene.place(sheet, Anchor::Top, {0, -544}, text("本部位铭文（最多5个）", {560, 40}, kSub, "text_listTitle"));
    for (std::size_t i = 0; i < kTotemPlaces; ++i) {
        const int index = static_cast<int>(i);
        // Rows are 72 high in steps of 80. Five of them reach from 600 to 992, just inside the
        // lower dim's end at 1000; the title also states five, so a change of kTotemPlaces touches
        // both.
        GameObject& row = scene.place(sheet, Anchor::Top, {0, -600 - static_cast<float>(i) * 80},
                                      panel(theme::picture::kOverlay, {560, 72}, "已装备Item" + std::to_string(i)));
        row.get<Image>()->color = Color{1, 1, 1, 0.45f};
        row.add<Button>().onClick.add([owner, index] { owner->Btn_ChangePutOn(index); });
        totem.已装备Item[i].icon = hiddenIcon(scene.place(row, Anchor::Left, {16, 0}, picture("", {56, 56}, "icon")));
        totem.已装备Item[i].Text_属性 =
            scene.place(row, Anchor::Left, {88, 0}, text("", {440, 44}, kLeft, "Text_属性")).get<Label>();
    }
    // The rows are dimmed, and take no press, until the panel asks for a place.
    GameObject& halfDim =
        scene.place(sheet, Anchor::Top, {0, -592}, panel(theme::picture::kOverlay, {576, 408}, "image_盖黑半截"));
    halfDim.get<Image>()->color = Color{1, 1, 1, 0.5f};
    totem.image_盖黑半截 = halfDim;
    // The prompt covers the list's title while the panel asks.
    GameObject& prompt = scene.place(sheet, Anchor::Top, {0, -536}, picture("", {576, 56}, "image_替换提示"));
    prompt.get<Image>()->color = theme::color::kParchment;
    scene.place(prompt, Anchor::Center, {0, 0},
                text("铭文已满，点选要替换的一格", {560, 44},
                     {.color = theme::color::kRed, .bold = true, .wrap = false, .bestFit = true}));
    prompt.setActive(false);
    totem.image_替换提示 = prompt;
    gear.panel_魔石Info = totem;
}

// Two filters stand above a scrolling grid, with the expected yield and the button below. The
// panel receives the grid, the note, the yield strip and the labels, and fills them itself.
void addDismantle(SceneBuilder& scene, GameObject& canvas, GearListManage& gear)
{
    Popup shown = popup(scene, canvas, "panel_分解Info", {718, 1100});
    auto& dismantle = shown.veil.add<Panel_分解Info>();
    Ref<Panel_分解Info> owner = dismantle;
    shown.close.onClick.add([owner] { owner->Btn_Close(); });
    GameObject& sheet = shown.sheet;
    scene.place(sheet, Anchor::Top, {0, -24}, text("装备分解", {360, 56}, kName));
    std::vector<std::string> tiers;
    // Options are added in order from 0, so an option's index is the tier itself: picking the
    // fourth entry passes 3 to Btn_SelectTab1. The rarities 0 to 5 work the same way with
    // Btn_SelectTab2. Sorting or inserting an entry would shift what the panel receives.
    for (int tier = 0; tier <= 8; ++tier)
        tiers.push_back(tierFilterCaption(tier));
    std::vector<std::string> rarities;
    for (int rarity = 0; rarity <= 5; ++rarity)
        rarities.emplace_back(rarityFilterCaption(rarity));
    scene.place(sheet, Anchor::TopLeft, {40, -96}, text("品阶", {96, 40}, kSub));
    GameObject& tierBox = scene.place(sheet, Anchor::TopLeft, {128, -88}, dropdown(tiers, 216, "SelectTab1"));
    scene.place(sheet, Anchor::TopRight, {-264, -96}, text("品质", {96, 40}, kSub));
    GameObject& rarityBox = scene.place(sheet, Anchor::TopRight, {-40, -88}, dropdown(rarities, 216, "SelectTab2"));
    auto* tierChoice = tierBox.get<Dropdown>();
    auto* rarityChoice = rarityBox.get<Dropdown>();
    tierChoice->onValueChanged.add([owner](int index) { owner->Btn_SelectTab1(index); });
    rarityChoice->onValueChanged.add([owner](int index) { owner->Btn_SelectTab2(index); });
    dismantle.SelectTab1_Text = tierChoice->caption;
    dismantle.SelectTab2_Text = rarityChoice->caption;
    GameObject& list = scene.place(sheet, Anchor::Top, {0, -184},
                                   scrollList({624, 600}, {bagGrid(624, "ItemList")}, "scroll_ItemList"));
    // The panel needs the grid inside the scroll list, where the cells go, and not the scroll list
    // itself; the name must match the one given to bagGrid.
    dismantle.ItemList = list.findDeep("ItemList");
    // The note lies over the list's area but belongs to the sheet, so emptying the grid does not
    // remove it.
    GameObject& empty =
        scene.place(sheet, Anchor::Top, {0, -440}, text("没有可分解的装备", {480, 48}, kSub, "text_empty"));
    dismantle.emptyNote = empty;
    GameObject& result =
        scene.place(sheet, Anchor::Bottom, {0, 152}, panel(theme::picture::kOverlay, {560, 88}, "result_ItemList"));
    result.get<Image>()->color = Color{1, 1, 1, 0.45f};
    scene.place(result, Anchor::Left, {16, 0}, text("可获得", {112, 40}, kLeft));
    scene.place(result, Anchor::Left, {136, 0}, picture("ui/icon/coin", {56, 56}, "icon_gold"));
    dismantle.Text_金币Count =
        scene.place(result, Anchor::Left, {200, 0}, text("0", {120, 48}, kNumber, "Text_金币Count")).get<Label>();
    const auto stone = findItem("洗练石");
    // If the catalogue has no such item, the path is empty and the strip is still built, instead
    // of reading through a missing entry.
    scene.place(result, Anchor::Left, {336, 0}, picture(stone ? stone->iconPath : "", {56, 56}, "icon_stone"));
    dismantle.Text_碎片Count =
        scene.place(result, Anchor::Left, {400, 0}, text("0", {120, 48}, kNumber, "Text_碎片Count")).get<Label>();
    result.setActive(false);
    dismantle.result_ItemList = result;
    dismantle.btn_Break =
        scene
            .place(sheet, Anchor::Bottom, {0, 32},
                   button(
                       "分解", ButtonRole::Main, [owner] { owner->Btn_Break(); }, {288, 104}, "btn_Break"))
            .get<Button>();
    gear.panel_分解Info = dismantle;
}

// With the offsets -32, -72, -136 and -304, the bar, name, frame and type line match those of a
// pieceView started at -32, so material and gear windows look alike. Change the two together. A
// wrapped description takes the place of the attribute lines, and both buttons close the window.
void addItemInfo(SceneBuilder& scene, GameObject& canvas, GearListManage& gear)
{
    Popup shown = popup(scene, canvas, "panel_材料Info", {560, 640});
    auto& info = shown.veil.add<Panel_ItemInfo>();
    Ref<Panel_ItemInfo> owner = info;
    shown.close.onClick.add([owner] { owner->Btn_Close(); });
    GameObject& sheet = shown.sheet;
    GameObject& bar = scene.place(sheet, Anchor::Top, {0, -32}, picture("", {480, 28}, "image_品质条bg"));
    bar.get<Image>()->preserveAspect = false;
    info.image_品质条bg = hiddenIcon(bar);
    info.text_name = scene.place(sheet, Anchor::Top, {0, -72}, text("", {480, 56}, kName, "text_name")).get<Label>();
    const auto [frame, icon] = framedIcon(scene, sheet, Anchor::Top, {0, -136}, kBigFrame, "image_Icon");
    info.image_bg = frame;
    info.image_Icon = icon;
    info.text_type = scene.place(sheet, Anchor::Top, {0, -304}, text("", {480, 40}, kSub, "text_type")).get<Label>();
    info.text_info = scene.place(sheet, Anchor::Top, {0, -352}, text("", {480, 120}, kBody, "text_info")).get<Label>();
    scene.place(sheet, Anchor::Bottom, {0, 32},
                button(
                    "确定", ButtonRole::Other, [owner] { owner->Btn_Close(); }, {240, 96}, "btn_itemOk"));
    gear.panel_材料Info = info;
}

// Both buttons merely switch the veil off, and the cells stay in the grid until the next showing
// clears them.
void addTestChest(SceneBuilder& scene, GameObject& canvas, GearListManage& gear)
{
    Popup shown = popup(scene, canvas, "panel_宝箱Info", {640, 720});
    Ref<GameObject> veilRef = shown.veil;
    shown.close.onClick.add([veilRef] { veilRef->setActive(false); });
    scene.place(shown.sheet, Anchor::Top, {0, -24}, text("获得物品", {360, 56}, kName));
    GameObject& list = scene.place(shown.sheet, Anchor::Top, {0, -104},
                                   scrollList({624, 480}, {bagGrid(624, "dropItemList")}, "scroll_dropItemList"));
    Ref<GameObject> cells = list.findDeep("dropItemList");
    scene.place(shown.sheet, Anchor::Bottom, {0, 32},
                button(
                    "确定", ButtonRole::Main, [veilRef] { veilRef->setActive(false); }, {240, 96}, "btn_chestOk"));
    // The closure keeps its own Refs to the veil and the grid, as it outlives this function. With
    // one known uuid, one unknown and one item of count 3, it shows two cells: the piece and the
    // item.
    gear.showTestChest = [veilRef, cells](const std::vector<std::string>& gearUuids,
                                          const std::vector<std::pair<std::string, int>>& items) {
        veilRef->setActive(true);
        // Cells of an earlier showing are removed first, or the new ones would be added to them.
        Common::DeleteAllChildren(*cells);
        // The player is looked up at each showing rather than once at build time. Without one, the
        // gear is skipped and the items still appear.
        PlayerData* player = GameMan::Instance().playData.get();
        auto add = [&cells]() -> PrefItem* {
            Ref<GameObject> made = world().instantiate(PrefItem::kTemplate, cells.get());
            // A cell that could not be made comes back as null, and both loops then pass over that
            // entry.
            return made ? made->get<PrefItem>() : nullptr;
        };
        for (const std::string& uuid : gearUuids)
            if (const Gear* piece = player ? player->gearInventory.GetUUID(uuid) : nullptr)
                if (PrefItem* cell = add())
                    cell->SetupGear(*piece, true);
        for (const auto& [id, count] : items)
            if (PrefItem* cell = add())
                cell->Setup(findItem(id), count, true);
    };
}

} // namespace

// Call it once per canvas: another call would build a second set of windows and point the manager
// at those. The order of the calls is also the order of the veils on the canvas, so where two are
// open together the later one lies on top.
void addGearPanels(SceneBuilder& scene, GameObject& canvas, GearListManage& gear)
{
    addGearInfo(scene, canvas, gear);
    addGearCompare(scene, canvas, gear);
    addStreng(scene, canvas, gear);
    addTotem(scene, canvas, gear);
    addDismantle(scene, canvas, gear);
    addItemInfo(scene, canvas, gear);
    addTestChest(scene, canvas, gear);
}

} // namespace zorvak
