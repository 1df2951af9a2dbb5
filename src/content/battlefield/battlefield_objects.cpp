#include "content/battlefield/battlefield_objects.h"

#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/view/sprite_renderer.h"
#include "game/core/widgets/depth_sort.h"
#include "game/units/common/box_collider.h"
#include "game/units/view/battlefield_show.h"
#include "game/units/view/damage_show_controller.h"
#include "game/units/view/fight_chat.h"
#include "game/units/view/overhead_bar.h"
#include "game/units/view/sprite_look.h"
#include "game/units/view/world_text.h"

namespace zorvak {
namespace {

/// Draw layers of the battlefield, from the ground up.
constexpr int kUnitLayer = 0;
// Bars, numbers and bubbles take ever higher layers, so a bubble covers a damage number and both
// cover the bars.
constexpr int kBarLayer = 5;
constexpr int kNumberLayer = 10;
constexpr int kBubbleLayer = 12;

/// The bar is drawn in design pixels, a hundred to the world unit.
constexpr float kBarScale = 0.01f;
// Measured in the unit's own space, since it places the bar's root; the offsets of the parts under
// that root are in design pixels.
constexpr float kBarHeight = 1.5f;
constexpr glm::vec2 kBarGround{100, 22};
constexpr float kBarInset = 2;
// The ground less an inset at either end: 100 - 2 * 2 = 96 wide. The fills of the thin bars share
// this width.
constexpr glm::vec2 kHpFill{kBarGround.x - 2 * kBarInset, 16};
constexpr float kThinBarHeight = 8;
constexpr float kShieldBarY = -16;
constexpr float kStunBarY = -25;
constexpr glm::vec2 kStunStars{64, 36};
constexpr float kStunStarsY = 30;

constexpr glm::vec2 kDigitSize{0.6f, 0.8f};
// Less than a digit's width of 0.6, so neighbouring boxes overlap by 0.2; the digits stand at x
// 0.3, 0.7, 1.1 and so on.
constexpr float kDigitSpacing = 0.4f;
constexpr float kFirstDigitX = 0.3f;

// Sized so that its words stand at 24 design pixels and more under the widest camera of a fight (the versus
// deployment's, about 47 design pixels to a unit).
constexpr glm::vec2 kBubbleSize{4.8f, 2.4f};
constexpr glm::vec2 kBubbleTextBox{420, 140};
constexpr float kBubbleTextY = 0.24f;
constexpr int kBubbleTextSize = 52;
constexpr glm::vec2 kBubbleShift{1.2f, 0.6f};

constexpr glm::vec2 kStandInSize{1.0f, 1.25f};
/// The picture's feet, as a share of its height from the bottom.
constexpr float kStandInFeet = 0.06f;

SpriteRenderer& sprite(GameObject& parent, std::string name, std::string_view picture, glm::vec2 size, int layer,
                       int order = 0)
{
    GameObject& made = world().createObject(std::move(name), &parent);
    auto& renderer = made.add<SpriteRenderer>();
    renderer.setPicture(std::string(picture));
    renderer.size = size;
    renderer.sortingLayer = layer;
    renderer.sortingOrder = order;
    return renderer;
}

/// A thin bar filled from the left inside a slider object.
SpriteRenderer& thinBar(GameObject& bar, std::string name, std::string_view fill, float y)
{
    GameObject& slider = world().createObject(std::move(name), &bar);
    slider.transform().setLocalPosition({0, y, 0});
    sprite(slider, "Background", "0UI/UI/HPBar/hpbg", {kBarGround.x, kThinBarHeight + 2 * kBarInset}, kBarLayer);
    SpriteRenderer& filled = sprite(slider, "Fill", fill, {kHpFill.x, kThinBarHeight}, kBarLayer, 1);
    // With the pivot at the left middle, a change of width moves the right end alone. The left end
    // sits at -96 / 2 = -48, two pixels inside the ground's edge at -50.
    filled.pivot = {0, 0.5f};
    filled.transform().setLocalPosition({-kHpFill.x / 2, 0, 0});
    return filled;
}

void buildDamageShow(GameObject& root)
{
    auto& controller = root.add<DamageShowController>();
    SpriteRenderer& typeIcon = sprite(root, "image_damageType", "", {0.5f, 0.5f}, kNumberLayer);
    typeIcon.transform().setLocalPosition({-0.3f, 0, 0});
    controller.image_damageType = typeIcon;
    // The controller's array decides how many digits are made. Each later digit has a higher
    // order, so it lies over the one before it where their boxes overlap.
    for (std::size_t i = 0; i < controller.image_num.size(); ++i) {
        SpriteRenderer& digit =
            sprite(root, "image_num" + std::to_string(i + 1), "", kDigitSize, kNumberLayer, static_cast<int>(i));
        digit.transform().setLocalPosition({kFirstDigitX + kDigitSpacing * static_cast<float>(i), 0, 0});
        controller.image_num[i] = digit;
    }
}

void buildChatBubble(GameObject& root)
{
    // The bubble stands where the speaker's chat puts it, grown up and away from the speaker so that it keeps clear
    // of the speaker's head.
    SpriteRenderer& bubble = sprite(root, "bubble", "0UI/UI/chat_bubble", kBubbleSize, kBubbleLayer);
    bubble.transform().setLocalPosition({kBubbleShift.x, kBubbleShift.y, 0});
    // The words are a sibling of the bubble, not its child, so the shift is applied here again;
    // changing one position without the other pulls them apart.
    GameObject& words = world().createObject("text", &root);
    words.transform().setLocalPosition({kBubbleShift.x, kBubbleShift.y + kBubbleTextY, 0});
    auto& text = words.add<WorldText>();
    text.size = kBubbleTextSize;
    text.bold = true;
    text.color = Color::hex("#3B2A22");
    text.box = kBubbleTextBox;
    text.sortingLayer = kBubbleLayer;
    text.sortingOrder = 1;
    root.add<FightChat>().text = text;
}

// Constructing these static objects registers the builders, so nothing here calls them directly.
const TemplateRegistration kDamageShow{std::string(BattlefieldShow::kNumberTemplate), buildDamageShow};
const TemplateRegistration kChatBubble{std::string(BattlefieldShow::kChatTemplate), buildChatBubble};

} // namespace

GameObject& addOverheadBar(GameObject& unit)
{
    GameObject& barObject = world().createObject(std::string(OverheadBar::kObjectName), &unit);
    barObject.transform().setLocalPosition({0, kBarHeight, 0});
    // Scaling the root lets the children be sized in design pixels: the ground of 100 by 22 comes
    // out as 1 by 0.22 in the unit's space.
    barObject.transform().setLocalScale({kBarScale, kBarScale, 1});
    auto& bar = barObject.add<OverheadBar>();
    bar.hpbg = sprite(barObject, "hpbg", "0UI/UI/HPBar/hpbg", kBarGround, kBarLayer);
    SpriteRenderer& fill = sprite(barObject, "hp", "0UI/UI/HPBar/img_expbar", kHpFill, kBarLayer, 1);
    fill.pivot = {0, 0.5f};
    fill.transform().setLocalPosition({-kHpFill.x / 2, 0, 0});
    bar.hp = fill;
    bar.shieldFill = thinBar(barObject, "Slider护盾", "0UI/UI/HPBar/img_shield", kShieldBarY);
    bar.stunFill = thinBar(barObject, "Slider眩晕", "0UI/UI/HPBar/img_stun", kStunBarY);
    // Has to match the width at which the three fills are made, 96.
    bar.sliderWidth = kHpFill.x;
    SpriteRenderer& stars = sprite(barObject, "skel_眩晕", "0UI/UI/HPBar/skel_眩晕", kStunStars, kBarLayer, 2);
    stars.transform().setLocalPosition({0, kStunStarsY, 0});
    bar.stunIcon = stars.object();
    return barObject;
}

void addStandInBody(GameObject& unit, std::string_view picture)
{
    auto& body = unit.add<SpriteRenderer>();
    body.setPicture(std::string(picture));
    body.size = kStandInSize;
    // Feet 6 percent up a picture 1.25 tall put its lower edge 0.075 below the unit's origin.
    body.pivot = {0.5f, kStandInFeet};
    body.sortingLayer = kUnitLayer;
    // The foot sort refers to the renderer, which therefore has to be added first.
    unit.add<UnitFootSort>().body = Ref<SpriteRenderer>(&body);
    unit.add<SpriteLook>();
    unit.add<BoxCollider>();
    addOverheadBar(unit);
}

} // namespace zorvak
