// The object templates of the card shops: a card (its icon, its level frame and the card widget on a small parchment
// tile), the two recipe rows, the floating recipe tip, and the fusion pop-up of the versus fights.

#include "content/scenes/shop/shop_templates.h"
#include "content/builder/scene_builder.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/linear_layout.h"
#include "game/shop/card/card.h"
#include "game/shop/fusion/recipe_widgets.h"

namespace zorvak {
namespace {

constexpr float kIcon = 64;
constexpr float kCaption = 36;
constexpr float kBadge = 32;
constexpr float kRowIcon = 72;
constexpr float kRowIconRise = 14;
constexpr float kRowName = 36;
constexpr float kRowNameY = -44;
constexpr float kSign = 40;
constexpr float kGap = 4;
/// A four-letter name at the body size is a little wider than a card: it reaches into the gaps beside it.
constexpr float kCaptionOverhang = 8;

const TextLook kCaptionLook{.size = theme::text::kSmall,
                            .color = theme::color::kLight,
                            .bold = true,
                            .wrap = false,
                            .bestFit = true,
                            .minSize = theme::text::kSmall};
/// A level number on its badge may shrink below the body size, not below this.
const TextLook kBadgeLook{.size = theme::text::kSmall,
                          .color = theme::color::kLight,
                          .bold = true,
                          .wrap = false,
                          .bestFit = true,
                          .minSize = 18};
const TextLook kRowNameLook{.size = theme::text::kSmall,
                            .color = theme::color::kInk,
                            .bold = true,
                            .wrap = false,
                            .bestFit = true,
                            .minSize = theme::text::kSmall};
const TextLook kSignLook{.size = theme::text::kTitle, .color = theme::color::kInk, .bold = true, .wrap = false};

/// A dark patch that lets light letters read over any icon or frame; it takes no presses.
Widget shadeStrip(glm::vec2 size, std::string name)
{
    return Widget([size, name = std::move(name)](GameObject& parent) -> GameObject& {
        GameObject& made = world().createObject(name, &parent);
        rectTransformOf(made).setSizeDelta(size);
        auto& back = made.add<Image>();
        back.color = Color::hex("#2A1E2ED9");
        back.raycastTarget = false;
        return made;
    });
}

void buildCard(GameObject& root)
{
    SceneBuilder scene(world().scene());
    RectTransform& rect = rectTransformOf(root);
    rect.setSizeDelta(kCardSize);
    // The tile behind the icon takes the presses and drags of the card.
    auto& tile = root.add<Image>();
    tile.picture = std::string(theme::picture::kParchment.picture);
    tile.type = ImageType::Sliced;
    tile.slice = {16, 16, 16, 18};
    scene.place(root, Anchor::Top, {0, -8}, picture("", {kIcon, kIcon}, "icon"));
    scene.place(root, Anchor::Stretch, {0, 0}, picture(std::string(Card::levelFrame(1)), kCardSize, "frame"));
    auto& card = root.add<Card>();
    // The name on a dark strip across the bottom edge, and the level in a corner: the frame's colour alone does not
    // say which card it is or how far it has risen.
    GameObject& strip = scene.place(root, Anchor::Bottom, {0, 0}, shadeStrip({kCardSize.x, kCaption}, "caption"));
    card.nameText = Ref<Label>(scene
                                   .place(strip, Anchor::Center, {0, 0},
                                          text("", {kCardSize.x + kCaptionOverhang, kCaption}, kCaptionLook, "name"))
                                   .get<Label>());
    GameObject& badge = scene.place(root, Anchor::TopLeft, {-6, 6}, shadeStrip({kBadge, kBadge}, "level"));
    card.levelBadge = Ref<GameObject>(&badge);
    card.levelText = Ref<Label>(
        scene.place(badge, Anchor::Center, {0, 0}, text("1", {kBadge, kBadge}, kBadgeLook, "number")).get<Label>());
    GameObject& lock = scene.place(root, Anchor::TopLeft, {-6, 6}, picture("ui/lock", {kBadge, kBadge}, "locked"));
    lock.setActive(false);
    card.lockMark = Ref<GameObject>(&lock);
    for (Label* label : {card.nameText.get(), card.levelText.get()})
        label->raycastTarget = false;
}

/// One icon of a recipe row: a button that opens the skill's detail, with the skill's name under it.
GameObject& rowIcon(SceneBuilder& scene, GameObject& row, float x, ItemRHTable& table, int index, std::string name,
                    Ref<Label>& caption)
{
    GameObject& icon =
        scene.place(row, Anchor::Left, {x, kRowIconRise}, picture("", {kRowIcon, kRowIcon}, std::move(name)));
    icon.get<Image>()->raycastTarget = true;
    icon.add<Button>().onClick.add([&table, index] { table.Btn_ClickSkill(index); });
    GameObject& label = scene.place(row, Anchor::Left, {x - kSign / 2, kRowNameY},
                                    text("", {kRowIcon + kSign, kRowName}, kRowNameLook, "name"));
    label.get<Label>()->raycastTarget = false;
    caption = Ref<Label>(label.get<Label>());
    return icon;
}

void buildRow(GameObject& root, int ingredients)
{
    SceneBuilder scene(world().scene());
    const float width = 32 + kGap + kRowIcon + static_cast<float>(ingredients) * (kRowIcon + kSign + 2 * kGap);
    rectTransformOf(root).setSizeDelta({width, kRecipeRowHeight});
    auto& back = root.add<Image>();
    back.picture = std::string(theme::picture::kParchment.picture);
    back.type = ImageType::Sliced;
    back.slice = {16, 16, 16, 18};
    auto& table = root.add<ItemRHTable>();
    Ref<Image>* slots[] = {&table.Image1, &table.Image2, &table.Image3};
    Ref<Label>* names[] = {&table.Name1, &table.Name2, &table.Name3};
    float x = 16;
    for (int i = 0; i < ingredients; ++i) {
        GameObject& icon = rowIcon(scene, root, x, table, i, "Image" + std::to_string(i + 1), *names[i]);
        *slots[i] = Ref<Image>(icon.get<Image>());
        x += kRowIcon + kGap;
        const bool last = i == ingredients - 1;
        scene.place(root, Anchor::Left, {x, kRowIconRise},
                    text(last ? "=" : "+", {kSign, kRowIcon}, kSignLook, "sign"));
        x += kSign + kGap;
    }
    x += kGap;
    GameObject& glow = scene.place(root, Anchor::Left, {x - 4, kRowIconRise},
                                   panel(theme::picture::kParchment, {kRowIcon + 8, kRowIcon + 8}, "ImageRecBG"));
    glow.get<Image>()->color = theme::color::kGold;
    glow.get<Image>()->raycastTarget = false;
    table.ImageRecBG = Ref<Image>(glow.get<Image>());
    GameObject& product = rowIcon(scene, root, x, table, ItemRHTable::kProduct, "ImageRec", table.NameRec);
    table.ImageRec = Ref<Image>(product.get<Image>());
}

void buildTip(GameObject& root)
{
    SceneBuilder scene(world().scene());
    RectTransform& rect = rectTransformOf(root);
    rect.setSizeDelta({560, 208});
    rect.setAnchoredPosition({0, 120});
    auto& sheet = root.add<Image>();
    sheet.picture = std::string(theme::picture::kWood.picture);
    sheet.type = ImageType::Sliced;
    sheet.slice = theme::picture::kWood.insets;
    sheet.raycastTarget = false;
    scene.place(root, Anchor::Top, {0, -12},
                text("可以融合:", {400, 40},
                     {.size = theme::text::kSmall, .color = theme::color::kGold, .bold = true, .outlined = true}));
    auto& tip = root.add<Panel_RHTip>();
    GameObject& two = scene.place(root, Anchor::Bottom, {0, 20}, Widget([](GameObject& parent) -> GameObject& {
                                      GameObject& row = world().createObject("RHItem", &parent);
                                      buildRow(row, 2);
                                      return row;
                                  }));
    GameObject& three = scene.place(root, Anchor::Bottom, {0, 20}, Widget([](GameObject& parent) -> GameObject& {
                                        GameObject& row = world().createObject("RHItem3Skill", &parent);
                                        buildRow(row, 3);
                                        return row;
                                    }));
    tip.RHItem = Ref<GameObject>(&two);
    tip.RHItem3Skill = Ref<GameObject>(&three);
}

void buildFusionShow(GameObject& root)
{
    SceneBuilder scene(world().scene());
    // The fights show it over their bar canvas: it stands in the lower left corner, off the middle of the field
    // where the sides meet.
    RectTransform& placed = rectTransformOf(root);
    placed.setSizeDelta({640, 240});
    placed.setAnchor({0, 0});
    placed.setPivot({0, 0});
    placed.setAnchoredPosition({3 * theme::kStep, 3 * theme::kStep});
    auto& sheet = root.add<Image>();
    sheet.picture = std::string(theme::picture::kWood.picture);
    sheet.type = ImageType::Sliced;
    sheet.slice = theme::picture::kWood.insets;
    sheet.raycastTarget = false;
    scene.place(root, Anchor::Top, {0, -16}, title("技能融合", {400, 56}));
    auto& show = root.add<RongHeShowManage>();
    const glm::vec2 icon{96, 96};
    show.image_card1 =
        Ref<Image>(scene.place(root, Anchor::Center, {-200, -24}, picture("", icon, "card1")).get<Image>());
    scene.place(root, Anchor::Center, {-100, -24},
                text("+", {48, 96}, {.size = theme::text::kTitle, .color = theme::color::kLight, .bold = true}));
    show.image_card2 = Ref<Image>(scene.place(root, Anchor::Center, {0, -24}, picture("", icon, "card2")).get<Image>());
    scene.place(root, Anchor::Center, {100, -24},
                text("=", {48, 96}, {.size = theme::text::kTitle, .color = theme::color::kLight, .bold = true}));
    show.image_cardNew =
        Ref<Image>(scene.place(root, Anchor::Center, {200, -24}, picture("", icon, "cardNew")).get<Image>());
}

const TemplateRegistration kCardTemplate{std::string(kCardTemplatePath), buildCard};
const TemplateRegistration kTwoRow{std::string(kRecipeRowPath), [](GameObject& root) { buildRow(root, 2); }};
const TemplateRegistration kThreeRow{std::string(kRecipeRow3Path), [](GameObject& root) { buildRow(root, 3); }};
const TemplateRegistration kTip{std::string(Panel_RHTip::kTemplate), buildTip};
const TemplateRegistration kFusionShow{std::string(RongHeShowManage::kTemplate), buildFusionShow};

} // namespace
} // namespace zorvak
