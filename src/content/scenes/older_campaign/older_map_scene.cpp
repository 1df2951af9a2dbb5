// "3ZhanYi1" to "3ZhanYi3": an older campaign map. The world is the map's ground with its road, the markers along it
// (pressed through their colliders), the player's figure at the start and the boss at the road's end. Over it, the
// top strip (the way out, the storage row, the coins and the shop button), the hero rows along the bottom, and the
// panels that open on the map: the hero choice, the shop, a marker's stage panel, a chest's drops and the hint strip.

#include "content/battlefield/battlefield_grid.h"
#include "content/builder/scene_builder.h"
#include "content/scenes/older_campaign/older_map_layouts.h"
#include "content/scenes/shop/shop_panels.h"
#include "content/scenes/shop/shop_templates.h"
#include "content/units/unit_figure.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/skeleton/shared_rigs.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/view/scene_camera.h"
#include "engine/view/skeleton_renderer.h"
#include "engine/view/sprite_renderer.h"
#include "game/campaign/older/campaign_map.h"
#include "game/campaign/older/empty_row_note.h"
#include "game/campaign/older/panel_boss_drop_manage.h"
#include "game/campaign/older/panel_stage_info_manage.h"
#include "game/campaign/older/zhan_yi_click_handler.h"
#include "game/shop/card/card.h"
#include "game/shop/card/info_panel.h"
#include "game/units/common/box_collider.h"

#include <array>
#include <cmath>
#include <memory>

namespace zorvak {
namespace {

using theme::ButtonRole;

// Exactly half of kGroundUnits.y (11.25 / 2), so camera and ground are tuned as a pair: change one
// and the other has to follow. The ground's 20 by 11.25 units are a 16 to 9 picture.
constexpr float kCameraSize = 5.625f;
constexpr glm::vec2 kGroundUnits{20, 11.25f};
constexpr glm::vec2 kMarkerUnits{1.3f, 1.3f};
constexpr glm::vec2 kFigureUnits{1.1f, 1.1f};
/// The hero's figure is drawn in design pixels, 100 to the world unit, as on a battlefield.
constexpr float kHeroFigureScale = 1.0f / SpriteRenderer::kPixelsPerUnit;
constexpr glm::vec2 kBossUnits{1.7f, 1.7f};
constexpr glm::vec2 kRingUnits{1.9f, 0.95f};
constexpr std::string_view kEffectTemplate = "Prefabs/Older/被嘲讽特效";
constexpr std::string_view kStagePicture = "UI/Campaign/stage";
constexpr std::string_view kChestPicture = "UI/Campaign/chest";
constexpr std::string_view kStartLook = "figures/footman/head";
constexpr float kCard = kCardSize.x;
constexpr float kCardGap = 8;
constexpr int kStorageSlots = 10;
// The positions in addHeroRows are counted from the middle row with (i - 2), so they are centred
// for five rows. Another number of heroes needs that offset and kHeroPanel's width changed as
// well.
constexpr int kHeroRows = CampaignMap::kMaxHeroes;
constexpr glm::vec2 kHeroPanel{360, 208};
constexpr float kHeroIcon = 56;
// The canvases stack by these numbers: hero choice 6, stage panel 7, drops 8, the way out 10, card
// info 30 and the dragged card 40. A new panel has to find its place in this sequence.
constexpr int kDragLayerOrder = 40;
constexpr int kInfoOrder = 30;
constexpr glm::vec2 kChoiceCard{360, 540};
constexpr glm::vec2 kOfferSlot{232, 360};

const TextLook kLight{.color = theme::color::kLight, .bold = true, .outlined = true, .wrap = false};
const TextLook kName{.size = theme::text::kTitle, .bold = true, .wrap = false, .bestFit = true};
const TextLook kSmall{.size = theme::text::kSmall, .bestFit = true};

Ref<Label> labelOf(GameObject& object)
{
    return object.get<Label>();
}

// --- Templates

void buildTauntEffect(GameObject& root)
{
    // The object carries nothing but this one sprite; where it stands is left to whoever creates
    // it from the template.
    auto& ring = root.add<SpriteRenderer>();
    ring.setPicture("UI/Campaign/taunt_ring");
    ring.size = kRingUnits;
    // A pivot of 1.1 lies outside the picture, a tenth of its height (0.095 units) past its edge.
    // The ring therefore lies wholly to one side of the object's position instead of being centred
    // on it.
    ring.pivot = {0.5f, 1.1f};
    // Between the ground at -100 and the figures at 2, so the ring never covers the figure it
    // belongs to.
    ring.sortingLayer = -1;
}

// Constructed at namespace scope, so the template is registered before any scene is built.
// addWorld gives the map the same constant, which keeps the registered path and the path asked for
// equal.
const TemplateRegistration kEffectRegistration{std::string(kEffectTemplate), buildTauntEffect};

// --- The world

void wearHero(SkeletonRenderer& renderer, std::string_view key)
{
    // The figure has to be in place first: the next two lines dress and animate the renderer's
    // player, which plays the figure set here. The idle motion is started as a loop, so it runs on
    // until another animation is set.
    renderer.setFigure(unitFigure(key));
    wearUnitFigure(renderer.player(), key);
    renderer.player().state().setAnimation(0, skeleton::motion::kIdle, true);
}

// Makes both ends of the road: the player at the layout's start and the boss at its end. Layer 2
// is also the layer of the skeleton that dressPlayerFigure hangs under the player.
GameObject& figure(SceneBuilder& scene, const char* name, std::string_view look, glm::vec2 at, glm::vec2 size)
{
    GameObject& made = scene.object(name);
    made.transform().setPosition({at, 0});
    auto& sprite = made.add<SpriteRenderer>();
    sprite.setPicture(std::string(look));
    sprite.size = size;
    sprite.sortingLayer = 2;
    return made;
}

/// The player's figure wears the run's first hero as the battlefield shows it, breathing where the marker stood.
void dressPlayerFigure(GameObject& player, CampaignMap& map)
{
    // The skeleton is a child of the marker object, so it stands where the marker stands and moves
    // with it. It has no figure yet: until the map calls showPlayerLook, the marker's own picture
    // is what the player sees.
    GameObject& body = world().createObject("figure", &player);
    // The negative x mirrors the figure. At 100 pixels to the unit the scale is (-0.01, 0.01, 1),
    // and turnPlayerLeft below takes the mirroring away again.
    body.transform().setLocalScale({-kHeroFigureScale, kHeroFigureScale, 1});
    auto& renderer = body.add<SkeletonRenderer>();
    renderer.sortingLayer = 2;
    // The map keeps the two functions below, so they hold Refs and test them: a call after the
    // figure is gone does nothing instead of touching a dead object.
    const Ref<GameObject> marker = &player;
    const Ref<SkeletonRenderer> shown = &renderer;
    map.showPlayerLook = [marker, shown](const HeroModel& hero) {
        if (!marker || !shown)
            return;
        // The skeleton is dressed before the marker's picture is emptied. Without the emptying,
        // the head picture from kStartLook would stay visible together with the full figure. A
        // later call with another hero only changes the dress, as the picture is empty by then.
        wearHero(*shown, hero.HeroName);
        if (auto* sprite = marker->get<SpriteRenderer>())
            sprite->setPicture({});
    };
    map.turnPlayerLeft = [body = Ref<GameObject>(&body)] {
        if (!body)
            return;
        glm::vec3 scale = body->transform().localScale();
        // Taking the absolute value instead of flipping the sign makes a second call harmless:
        // -0.01 becomes 0.01, and 0.01 stays 0.01.
        scale.x = std::abs(scale.x);
        body->transform().setLocalScale(scale);
    };
}

// Builds everything that lives in world units rather than on a canvas, and fills the map's fields
// with it on the way: the marker list, the two figures and the template paths. The layout is only
// read.
void addWorld(SceneBuilder& scene, const OlderMapLayout& layout, CampaignMap& map)
{
    GameObject& camera = scene.object("Main Camera");
    camera.add<SceneCamera>().size = kCameraSize;
    camera.transform().setPosition({0, 0, -10});
    auto& ground = scene.object("Background").add<SpriteRenderer>();
    ground.setPicture(layout.ground);
    // The size is set by hand, so a ground picture of any resolution is stretched to the same 20
    // by 11.25 units and the marker positions of the layout keep fitting it.
    ground.size = kGroundUnits;
    ground.sortingLayer = -100;
    // The shape world in which the markers' colliders are pressed.
    scene.object("Astar").add<BattlefieldGrid>(20, 12, 1.0f);
    GameObject& markers = scene.object("markers");
    for (const OlderMarker& marker : layout.markers) {
        GameObject& made = scene.object(marker.objectName, &markers);
        made.transform().setPosition({marker.position, 0});
        auto& sprite = made.add<SpriteRenderer>();
        // The object name alone decides the look: kChestMark anywhere in it gives the chest
        // picture, anything else the stage picture. Renaming a marker in the layouts can therefore
        // turn a chest into a stage.
        const bool chest = marker.objectName.find(ZhanYiClickHandler::kChestMark) != std::string::npos;
        sprite.setPicture(std::string(chest ? kChestPicture : kStagePicture));
        sprite.size = kMarkerUnits;
        // The collider has the size of the picture and no offset, so the area that can be pressed
        // is the square of 1.3 units that the player sees.
        made.add<BoxCollider>(kMarkerUnits, glm::vec2{0, 0});
        auto& handler = made.add<ZhanYiClickHandler>();
        handler.curStageName = marker.id;
        // The ids are handed over as one string, still joined by "|"; nothing is split here. Each
        // id must match the curStageName of some marker for the chest to have something to open.
        handler.nextStageName = marker.next;
        handler.nickname = marker.nickname;
        handler.stageInfo = marker.info;
        handler.stageDataStr = marker.chestText;
        // The layout sets which markers are open when the scene starts; the others wait for a
        // chest that names them in its list.
        handler.isFighting = marker.presetFightable;
        // The list keeps the order of layout.markers and holds chests and stages alike, so its
        // index is the marker's place in the layout.
        map.stageObjList.emplace_back(&made);
    }
    GameObject& player = figure(scene, "Hero_玩家英雄", kStartLook, layout.start, kFigureUnits);
    map.Hero_玩家英雄 = &player;
    // Comes after the figure is made, because the skeleton is created as its child. The boss gets
    // no such skeleton and keeps its plain picture.
    dressPlayerFigure(player, map);
    map.Hero_Boss = &figure(scene, "Hero_Boss", layout.bossLook, layout.boss, kBossUnits);
    // The effect and the card are given as template paths, not as objects: nothing of them exists
    // in the scene yet.
    map.被嘲讽特效 = std::string(kEffectTemplate);
    map.baseCard = std::string(kCardTemplatePath);
}

// --- The strips

GameObject& cardRow(SceneBuilder& scene, GameObject& parent, const char* name, const char* tag, int slots)
{
    // The width of n cards with n - 1 gaps between them: the sum counts a gap after each card and
    // takes the last one off. Ten slots give ten cards and nine gaps of 8.
    const glm::vec2 size{static_cast<float>(slots) * (kCard + kCardGap) - kCardGap, kCard};
    GameObject& row = scene.place(parent, Anchor::Center, {0, 0}, panel(theme::picture::kOverlay, size, name));
    // Only the alpha goes to 0: the row keeps its Image and its rectangle but is not seen. The
    // visible backing is the overlay that both callers place around it, 16 larger each way, so 8
    // show on every side.
    row.get<Image>()->color.a = 0;
    row.setTag(tag);
    auto& layout = row.add<RowLayout>();
    layout.spacing = kCardGap;
    // Cards line up from the left, so a row that is partly filled has its free space at the right
    // end.
    layout.childAlignment = Alignment::Left;
    return row;
}

void addTopStrip(SceneBuilder& scene, GameObject& canvas, const OlderMapLayout& layout, CampaignMap& map)
{
    GameObject& bar = scene.place(canvas, Anchor::Top, {0, 0}, panel(theme::picture::kWood, {1920, 136}, "top"));
    // The same sum as in cardRow for kStorageSlots. If one of the two changes alone, the backing
    // no longer fits around the row.
    const glm::vec2 rowSize{kStorageSlots * (kCard + kCardGap) - kCardGap, kCard};
    GameObject& storage = scene.place(bar, Anchor::Left, {208, 4},
                                      panel(theme::picture::kOverlay, rowSize + glm::vec2{16, 16}, "storage"));
    GameObject& empty = scene.place(storage, Anchor::Center, {0, 0},
                                    text("仓库是空的，在商店买的卡牌会放在这里", {1000, 48}, kLight, "empty"));
    map.mySkillBG = &cardRow(scene, storage, "mySkillBG", "MySkillBox", kStorageSlots);
    // Sits on the panel around both the row and the note, not on the note itself, which is
    // switched on and off and could not run while hidden.
    auto& note = storage.add<EmptyRowNote>();
    note.row = map.mySkillBG;
    note.note = &empty;
    scene.place(bar, Anchor::Left, {1312, 4}, title(layout.title, {216, 72}));
    scene.place(bar, Anchor::Right, {-320, 4}, picture("ui/icon/coin", {56, 56}, "coin"));
    // The "0" is only what stands there until the map writes the coins into the label.
    map.shopcion = labelOf(scene.place(bar, Anchor::Right, {-224, 4}, text("0", {96, 56}, kLight, "shopcion")));
    map.btn_Shop =
        &scene.place(bar, Anchor::Right, {-24, 4},
                     button(
                         "商店", ButtonRole::Main, [&map] { map.Btn_Show_PanelShop(); }, {200, 88}, "btn_Shop"));
}

/// The way out, on a canvas above every panel: it is the map's only exit and always at hand.
void addExit(SceneBuilder& scene, CampaignMap& map)
{
    GameObject& canvas = scene.canvas("Canvas_Exit", 10);
    scene.place(canvas, Anchor::TopLeft, {24, -20},
                button(
                    "离开", ButtonRole::Other, [&map] { map.Btn_WinEnd(); }, {160, 88}, "Btn_WinEnd"));
}

// Each pass adds one icon, one name and one card row to three lists of the map, so the same index
// means the same hero in all of them. Icons and names start empty and are filled by the map.
void addHeroRows(SceneBuilder& scene, GameObject& canvas, CampaignMap& map)
{
    GameObject& strip =
        scene.place(canvas, Anchor::Bottom, {0, 0}, panel(theme::picture::kWood, {1920, 224}, "panel_HeroList"));
    map.panel_HeroList = &strip;
    const glm::vec2 cardsSize{3 * (kCard + kCardGap) - kCardGap, kCard};
    for (int i = 0; i < kHeroRows; ++i) {
        const std::string number = std::to_string(i + 1);
        // Steps of 376 (360 + 16) around the middle: i = 0 gives -752, i = 2 gives 0 and i = 4
        // gives 752. Five panels take 5 * 360 + 4 * 16 = 1864 of the strip's 1920.
        const float x = (static_cast<float>(i) - 2) * (kHeroPanel.x + 16);
        GameObject& hero = scene.place(strip, Anchor::Center, {x, -4},
                                       panel(theme::picture::kParchment, kHeroPanel, "hero_" + number));
        GameObject& icon = scene.place(hero, Anchor::TopLeft, {16, -8}, picture("", {kHeroIcon, kHeroIcon}, "icon"));
        map.HeroIcomList.emplace_back(icon.get<Image>());
        map.HeroNameList.emplace_back(labelOf(
            scene.place(hero, Anchor::TopLeft, {88, -12},
                        text("", {256, 48},
                             {.bold = true, .alignment = Alignment::Left, .wrap = false, .bestFit = true}, "name"))));
        GameObject& cards = scene.place(hero, Anchor::Bottom, {0, 16},
                                        panel(theme::picture::kOverlay, cardsSize + glm::vec2{16, 16}, "cards"));
        map.heroSkillBGList.emplace_back(&cardRow(scene, cards, "HeroSkillPanel", "HeroSkillPanel", 3));
    }
}

/// The info panel of a tapped card, which is also the map's own info panel, and the layer that a dragged card rides
/// on above everything.
void addCardLayers(SceneBuilder& scene, CampaignMap& map)
{
    GameObject& overlay = scene.canvas("Canvas_弹窗", kInfoOrder);
    placeInfoPanel(scene, overlay);
    // The lookup works only after placeInfoPanel has put the panel under this canvas. If none is
    // found, map.panel_Info stays as it was.
    if (auto* info = overlay.getInChildren<InfoPanel>(true))
        map.panel_Info = info->curPanel;
    // The canvas is named with Card's own constant, so the name must not be written out by hand
    // here.
    scene.canvas(std::string(Card::kDragLayer), kDragLayerOrder);
}

void addHint(SceneBuilder& scene, GameObject& canvas, CampaignMap& map)
{
    // The offset of -136 is the height of the top strip, so the hint hangs directly below it. It
    // starts hidden, and the map gets both the panel and its label to show a message.
    GameObject& hint =
        scene.place(canvas, Anchor::Top, {0, -136}, hidden(panel(theme::picture::kOverlay, {800, 80}, "panel_hint")));
    map.panel_hint = &hint;
    map.text_hintText =
        labelOf(scene.place(hint, Anchor::Center, {0, 0}, text("", {760, 56}, kLight, "text_hintText")));
}

// --- The panels

void addHeroChoice(SceneBuilder& scene, CampaignMap& map)
{
    GameObject& canvas = scene.canvas("Canvas_ChooseHero", 6);
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, shade("panel_ChooseHero"));
    // The veil is not wrapped in hidden(), unlike the shop sheet and the hint. The map receives
    // the whole veil, so switching it off removes the sheet and the three cards together.
    map.panel_ChooseHero = &veil;
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kWood, {1260, 760}, "panel"));
    scene.place(sheet, Anchor::Top, {0, -40}, title("选择英雄", {480, 72}));
    // The map has one method without parameters for each card, so the buttons go through a table
    // of member pointers. Its order is the order of the cards from left to right.
    constexpr std::array<void (CampaignMap::*)(), 3> kPicks{
        &CampaignMap::Btn_ChooseHero1, &CampaignMap::Btn_ChooseHero2, &CampaignMap::Btn_ChooseHero3};
    for (std::size_t i = 0; i < kPicks.size(); ++i) {
        // A copy, which the button's function then captures by value: kPicks is local and gone by
        // the time a button is pressed.
        const auto pick = kPicks[i];
        const std::string number = std::to_string(i + 1);
        // The cards stand at -392, 0 and 392 and take 3 * 360 + 2 * 32 = 1144 of the sheet's 1260.
        const float x = (static_cast<float>(i) - 1) * (kChoiceCard.x + 32);
        GameObject& card = scene.place(sheet, Anchor::Center, {x, -40},
                                       panel(theme::picture::kParchment, kChoiceCard, "hero_" + number));
        HeroChoiceCard shown{.card = &card};
        shown.icon = scene.place(card, Anchor::Top, {0, -32}, picture("", {176, 176}, "icon")).get<Image>();
        shown.name = labelOf(scene.place(card, Anchor::Top, {0, -224}, text("", {312, 56}, kName, "name")));
        shown.description =
            labelOf(scene.place(card, Anchor::Center, {0, -72}, text("", {312, 120}, kSmall, "description")));
        scene.place(
            card, Anchor::Bottom, {0, 24},
            button(
                "选择", ButtonRole::Main, [&map, pick] { (map.*pick)(); }, {240, 96}, "Btn_ChooseHero" + number));
        // Pushed in the order of kPicks, so entry i shows the hero that Btn_ChooseHero1 to
        // Btn_ChooseHero3 pick at the same place.
        map.英雄选择Panels.push_back(shown);
    }
}

void addShop(SceneBuilder& scene, GameObject& canvas, CampaignMap& map)
{
    // Lies on the main canvas and not on one of its own, so the hero choice, the stage panel and
    // the drops all open above it.
    GameObject& sheet =
        scene.place(canvas, Anchor::Center, {0, 16}, hidden(panel(theme::picture::kWood, {1400, 600}, "panel_Shop")));
    map.panel_Shop = &sheet;
    scene.place(sheet, Anchor::Top, {0, -32}, title("商店", {360, 72}));
    for (int i = 0; i < CampaignMap::kOffers; ++i) {
        const std::string number = std::to_string(i + 1);
        // Steps of 256 (232 + 24) around the middle, centred for five slots: -512 to 512, together
        // 1256 of the sheet's 1400.
        const float x = (static_cast<float>(i) - 2) * (kOfferSlot.x + 24);
        GameObject& slot = scene.place(sheet, Anchor::Center, {x, -8},
                                       panel(theme::picture::kParchment, kOfferSlot, "slot_" + number));
        map.sellImageList.emplace_back(
            scene.place(slot, Anchor::Top, {0, -32}, picture("", {136, 136}, "image")).get<Image>());
        // The buy area sits alone in a holder, so that the slot says "已售出" while it is hidden.
        GameObject& sold = scene.place(slot, Anchor::Bottom, {0, 80}, text("已售出", {200, 48}, kSmall, "sold"));
        GameObject& holder =
            scene.place(slot, Anchor::Bottom, {0, 16}, panel(theme::picture::kOverlay, {200, 176}, "holder"));
        holder.get<Image>()->color.a = 0;
        GameObject& buy =
            scene.place(holder, Anchor::Stretch, {0, 0}, panel(theme::picture::kOverlay, {200, 176}, "buy_" + number));
        buy.get<Image>()->color.a = 0;
        // The note watches the holder, whose only child is the buy area. Hiding that area leaves
        // the holder with nothing to show, and "已售出" appears in its place.
        auto& soldNote = slot.add<EmptyRowNote>();
        soldNote.row = &holder;
        soldNote.note = &sold;
        scene.place(buy, Anchor::Top, {-28, -8}, picture("ui/icon/coin", {48, 48}, "coin"));
        map.sellPriceTextList.emplace_back(
            labelOf(scene.place(buy, Anchor::Top, {28, -8}, text("", {88, 48}, {.bold = true}, "price"))));
        // The offer is named to the map by its number as text, counted from one: the slot at i = 0
        // sends "1". The string is shared with the button's function, so it lives on after this
        // pass of the loop.
        auto buttonName = std::make_shared<std::string>(number);
        scene.place(
            buy, Anchor::Bottom, {0, 8},
            button(
                "购买", ButtonRole::Main, [&map, buttonName] { map.Btn_BuyCard(*buttonName); }, {184, 96}, number));
        // Every slot starts without its buy area and so reads as sold until the map switches the
        // area on for an offer.
        buy.setActive(false);
    }
    // The price in the caption is fixed text, not read from the map: if the cost of
    // Btn_RefreshCards changes, this text has to change too.
    scene.place(sheet, Anchor::BottomLeft, {40, 24},
                button(
                    "刷新（1金币）", ButtonRole::Other, [&map] { map.Btn_RefreshCards(); }, {320, 88}, "btn_Refresh"));
    scene.place(sheet, Anchor::BottomRight, {-40, 24},
                button(
                    "关闭", ButtonRole::Other, [&map] { map.Btn_Close_PanelShop(); }, {200, 88}, "btn_CloseShop"));
}

void addStagePanel(SceneBuilder& scene)
{
    GameObject& canvas = scene.canvas("Canvas_StageInfo", 7);
    // Shown at load, so that its behaviour is created and hides it.
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, shade("PanelStageInfoManage"));
    auto& panel_ = veil.add<PanelStageInfoManage>();
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, {760, 480}));
    Ref<Label> heading = labelOf(scene.place(sheet, Anchor::Top, {0, -48}, text("", {600, 64}, kName, "title")));
    Ref<Label> body = labelOf(scene.place(sheet, Anchor::Center, {0, 16}, text("", {640, 160}, {}, "info")));
    // The panel writes its texts through these two functions and needs no knowledge of Label. Both
    // labels are children of the panel's own veil and live as long as it does.
    panel_.title = [heading](std::string_view shown) { heading->text = std::string(shown); };
    panel_.info = [body](std::string_view shown) { body->text = std::string(shown); };
    // Both buttons are placed at the same spot because the row itself spreads them out.
    GameObject& buttons = scene.place(sheet, Anchor::Bottom, {0, 40}, buttonRow({680, 104}));
    panel_.btn_close =
        &scene.place(buttons, Anchor::Center, {0, 0},
                     button(
                         "关闭", ButtonRole::Other, [&panel_] { panel_.Btn_Close(); }, {240, 104}, "btn_close"));
    panel_.btn_Fight =
        &scene.place(buttons, Anchor::Center, {0, 0},
                     button(
                         "出战", ButtonRole::Main, [&panel_] { panel_.Btn_Fight(); }, {240, 104}, "btn_Fight"));
}

void addDropPanel(SceneBuilder& scene, CampaignMap& map)
{
    // The most items the panel can show. The last row starts 8 + 4 * 72 = 296 below the list's top
    // and ends at 360, the full height of the list, so a sixth row needs a taller list.
    constexpr int kRows = 5;
    GameObject& canvas = scene.canvas("Canvas_BossDrop", 8);
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, shade("panel_BossDrop"));
    map.panel_BossDrop = &veil;
    auto& drops = veil.add<panel_BossDropManage>();
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, {720, 640}));
    scene.place(sheet, Anchor::Top, {0, -48}, text("获得物品", {480, 64}, kName));
    drops.稀有提示 = &scene.place(sheet, Anchor::Top, {0, -104}, text("稀有掉落！", {480, 40}, kSmall, "稀有提示"));
    GameObject& list =
        scene.place(sheet, Anchor::Center, {0, 8}, panel(theme::picture::kOverlay, {560, 360}, "itemList"));
    Ref<Label> none =
        labelOf(scene.place(list, Anchor::Center, {0, 0}, text("这次什么也没找到", {480, 56}, kLight, "empty")));
    // Shared, because the function stored in showRows needs the rows after this builder has
    // returned, and copies of that function should see the same rows.
    auto rows = std::make_shared<std::vector<std::pair<Ref<GameObject>, std::pair<Ref<Image>, Ref<Label>>>>>();
    for (int i = 0; i < kRows; ++i) {
        GameObject& row = scene.place(list, Anchor::Top, {0, -8 - static_cast<float>(i) * 72},
                                      panel(theme::picture::kOverlay, {520, 64}, "row_" + std::to_string(i + 1)));
        row.get<Image>()->color.a = 0;
        Ref<Image> icon = scene.place(row, Anchor::Left, {16, 0}, picture("", {56, 56}, "image")).get<Image>();
        Ref<Label> line = labelOf(
            scene.place(row, Anchor::Left, {96, 0},
                        text("", {400, 56},
                             {.color = theme::color::kLight, .bold = true, .alignment = Alignment::Left, .wrap = false},
                             "content")));
        rows->push_back({&row, {icon, line}});
    }
    drops.showRows = [rows, none](const std::vector<PlayerItemInfo>& items) {
        none->object().setActive(items.empty());
        for (std::size_t i = 0; i < rows->size(); ++i) {
            auto& [row, parts] = (*rows)[i];
            // Rows are reused, so each call also switches off what the last one left: two items
            // show rows 0 and 1 and hide 2 to 4. With seven items the first five are shown.
            row->setActive(i < items.size());
            // Keeps the lines below from reading past the end of a list shorter than the rows.
            if (i >= items.size())
                continue;
            parts.first->picture = items[i].iconImagePath;
            // An Image without a picture would still paint a plain block of its colour, so an item
            // without an icon gets alpha 0. The 1 brings the icon back when the row is used again.
            parts.first->color.a = items[i].iconImagePath.empty() ? 0 : 1;
            parts.second->text = panel_BossDropManage::rowText(items[i]);
        }
    };
    Ref<panel_BossDropManage> owner = &drops;
    scene.place(sheet, Anchor::Bottom, {0, 32}, primaryButton("确定", [owner] { owner->Btn_Ok(); }));
}

void buildOlderMap(SceneBuilder& scene, int mapNo)
{
    const OlderMapLayout& layout = olderMapLayout(mapNo);
    GameObject& canvas = scene.canvas("canvas_main");
    // Added before all else: every builder below writes into this object or gives it to a button.
    // The buttons hold it by reference, which works because it belongs to the same scene as they
    // do.
    auto& map = canvas.add<CampaignMap>();
    addWorld(scene, layout, map);
    addTopStrip(scene, canvas, layout, map);
    addHeroRows(scene, canvas, map);
    addShop(scene, canvas, map);
    addHint(scene, canvas, map);
    addHeroChoice(scene, map);
    addStagePanel(scene);
    addDropPanel(scene, map);
    addExit(scene, map);
    addCardLayers(scene, map);
}

// A scene entry takes a builder that knows only the SceneBuilder, so each map number needs a small
// function of its own.
void buildMap1(SceneBuilder& scene)
{
    buildOlderMap(scene, 1);
}

void buildMap2(SceneBuilder& scene)
{
    buildOlderMap(scene, 2);
}

void buildMap3(SceneBuilder& scene)
{
    buildOlderMap(scene, 3);
}

// Constructed at program start, which makes the scenes known by name. The name and the number in
// the builder have to be kept in step by hand.
const SceneEntry kMap1{"3ZhanYi1", Orientation::Landscape, buildMap1};
const SceneEntry kMap2{"3ZhanYi2", Orientation::Landscape, buildMap2};
const SceneEntry kMap3{"3ZhanYi3", Orientation::Landscape, buildMap3};

} // namespace
} // namespace zorvak
