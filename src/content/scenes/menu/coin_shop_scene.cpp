// "2CoinShop": the coin shop of the older menu. A wood frame with the page title and the player's gold along the
// top, the page of offer rows in the middle, and the page buttons and the ad along the bottom.

#include "content/builder/scene_builder.h"
#include "content/widgets/basic_widgets.h"
#include "content/widgets/game/game_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/core/widgets/panel_hint_text.h"
#include "game/menu/coin_shop/cion_shop_manage.h"

#include <string>

namespace zorvak {
namespace {

using theme::ButtonRole;

constexpr glm::vec2 kFrame{1856, 1016};
constexpr glm::vec2 kRowSize{1640, 136};
// The list starts 144 below the frame's top and ends at 144 + 696 = 840 of 1016. The bottom
// buttons reach up to 32 + 104 = 136, which leaves a gap of 40.
constexpr glm::vec2 kListSize{1680, 696};
constexpr float kOfferImage = 112;
// A hero's card picture is a head in the middle of a wide margin: drawn larger, the head fills the frame.
constexpr float kHeroHead = 160;
constexpr glm::vec2 kPriceButton{240, 96};

// Shared body of both row templates, which differ just in `imageSize`. It builds the widgets and
// hands the changing ones to the row's `CionShop_HeroItem`; picture, title, description and price
// start empty.
void buildOfferRow(GameObject& root, float imageSize)
{
    rectTransformOf(root).setSizeDelta(kRowSize);
    placeIn(root, Anchor::Stretch, {0, 0}, panel(theme::picture::kParchment, kRowSize, "rowGround"));
    auto& item = root.add<CionShop_HeroItem>();
    GameObject& frame =
        placeIn(root, Anchor::Left, {16, 0}, panel(theme::picture::kOverlay, {kOfferImage, kOfferImage}, "frame"));
    // Centred, so a picture larger than the frame overhangs evenly: 160 in a frame of 112 reaches
    // 24 past each side.
    GameObject& image = placeIn(frame, Anchor::Center, {0, 0}, picture("", {imageSize, imageSize}, "image"));
    image.get<Image>()->preserveAspect = true;
    item.image = image.get<Image>();
    // Left margin, frame and gap: 16 + 112 + 32 = 160. The description, 1160 wide, thus ends at
    // 1320, short of the buy button, which begins at 1640 - 24 - 240 = 1376.
    const float textX = 16 + kOfferImage + 32;
    item.text_title =
        placeIn(root, Anchor::TopLeft, {textX, -16},
                text("", {800, 48},
                     {.size = theme::text::kButton, .bold = true, .alignment = Alignment::Left, .wrap = false},
                     "text_title"))
            .get<Label>();
    item.text_content =
        placeIn(root, Anchor::BottomLeft, {textX, 8},
                text("", {1160, 72}, {.alignment = Alignment::TopLeft, .bestFit = true}, "text_content"))
            .get<Label>();
    // The press handler holds a reference to this row's own component, so the button has to stay
    // with its row and not outlive it.
    GameObject& buy = placeIn(root, Anchor::Right, {-24, 0},
                              button(
                                  "", ButtonRole::Main, [&item] { item.Btn_Buy(); }, kPriceButton, "btn_buy"));
    item.btn_buy = buy.get<Button>();
    // The price is written into the button's own caption, which relies on the button having a
    // child of that name.
    item.text_price = buy.find("caption")->get<Label>();
    placeIn(buy, Anchor::Left, {16, 0}, picture("ui/icon/coin", {44, 44}, "coin"));
}

void buildHeroRow(GameObject& root)
{
    buildOfferRow(root, kHeroHead);
}

void buildSkillRow(GameObject& root)
{
    // 112 - 16 = 96, which leaves 8 of the frame visible on each side.
    buildOfferRow(root, kOfferImage - 16);
}

// The template names come from `CionShopManage` itself, so the shop and these registrations share
// one spelling.
const TemplateRegistration kHeroRow{std::string(CionShopManage::kHeroRowTemplate), buildHeroRow};
const TemplateRegistration kSkillRow{std::string(CionShopManage::kSkillRowTemplate), buildSkillRow};

void buildCoinShopScene(SceneBuilder& scene)
{
    GameObject& canvas = scene.canvas("Canvas_mian");
    GameObject& frame = scene.place(canvas, Anchor::Center, {0, 0}, panel(theme::picture::kWood, kFrame, "frame"));
    // Added before the widgets below, because the button callbacks capture it by reference and its
    // fields are filled as each part is placed.
    auto& shop = frame.add<CionShopManage>();
    GameObject& ribbon = scene.place(frame, Anchor::Top, {0, -16}, panel(theme::picture::kRibbon, {480, 96}, "ribbon"));
    shop.text_Title = scene.place(ribbon, Anchor::Center, {0, 6}, title("", {320, 64}, "text_Title")).get<Label>();
    GameObject& purse =
        scene.place(frame, Anchor::TopRight, {-40, -32}, panel(theme::picture::kOverlay, {280, 80}, "purse"));
    scene.place(purse, Anchor::Left, {16, 0}, picture("ui/icon/coin", {56, 56}, "coin"));
    // The figure is right-aligned and starts at 280 - 24 - 176 = 80, just past the coin, which
    // ends at 16 + 56 = 72. A longer number grows to the left, towards the coin, since it does not
    // wrap.
    shop.text_cion = scene
                         .place(purse, Anchor::Right, {-24, 0},
                                text("", {176, 56},
                                     {.size = theme::text::kTitle,
                                      .color = theme::color::kGold,
                                      .bold = true,
                                      .alignment = Alignment::Right,
                                      .wrap = false},
                                     "text_cion"))
                         .get<Label>();
    scene.place(frame, Anchor::TopLeft, {40, -32}, backButton(scene, "1Menu"));
    // The hero, skill and banner pages share one position and size, so they cover each other when
    // active together. All three are left as placed here and handed to `shop`.
    GameObject& heroes = scene.place(frame, Anchor::Top, {0, -144}, scrollList(kListSize, {}, "panel_hero"));
    shop.panel_hero = heroes;
    // The list's inner "content" object is handed over apart from the panel: the panel is the
    // whole page, this is the part that holds the rows.
    shop.heroRows = heroes.find("content");
    GameObject& skills = scene.place(frame, Anchor::Top, {0, -144}, scrollList(kListSize, {}, "panel_skill"));
    shop.panel_skill = skills;
    shop.skillRows = skills.find("content");
    GameObject& banners =
        scene.place(frame, Anchor::Top, {0, -144}, panel(theme::picture::kParchment, kListSize, "panel_qizhi"));
    scene.place(banners, Anchor::Center, {0, 0},
                text("战旗还在缝制中，敬请期待", {800, 64}, {.size = theme::text::kTitle}));
    // This page has just a notice, so unlike the other two it has no row container to pass on.
    shop.panel_qizhi = banners;
    GameObject& up = scene.place(frame, Anchor::BottomLeft, {40, 32},
                                 button(
                                     "", ButtonRole::Other, [&shop] { shop.Btn_ShangYiYe(); }, {288, 104}, "btn_up"));
    // Both page buttons are built without a caption; their labels go to `shop`, so the wording can
    // change with the page.
    shop.text_up = up.find("caption")->get<Label>();
    GameObject& next = scene.place(frame, Anchor::Bottom, {0, 32},
                                   button(
                                       "", ButtonRole::Other, [&shop] { shop.Btn_XiaYiYe(); }, {288, 104}, "btn_next"));
    shop.text_next = next.find("caption")->get<Label>();
    scene.place(frame, Anchor::BottomRight, {-40, 32},
                button(
                    "看广告得金币", ButtonRole::Other, [&shop] { shop.Btn_ShowAD(); }, {320, 104}, "btn_ad"));
    shop.ShowTip = topHint(Panel_HintText::kTopHint);
    // Placed on the canvas after the frame, so that a message is drawn over the whole shop.
    scene.place(canvas, Anchor::Top, {0, -140}, toast());
}

const SceneEntry kCoinShopScene{"2CoinShop", Orientation::Landscape, buildCoinShopScene};

} // namespace
} // namespace zorvak
