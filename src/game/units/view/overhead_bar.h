#pragma once

// The bar over a hero's head ("HPBarV2"): a dark ground with the hit-point fill, a thin shield bar and a stun bar
// under it, and the stun stars. The player's side fills green, the opponent's red. It is drawn in the world with the
// unit, in design pixels under an object scaled to world units; a unit's look forwards the bar calls to it.
//
// Bars stand over every figure, so where units crowd, the bar of one lies across the face of another that stands
// behind it: while it covers another unit's head the whole bar eases to see-through, as a prop does.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <string_view>

namespace zorvak {

class GameObject;
class SpriteRenderer;

class OverheadBar : public Behaviour {
public:
    static constexpr std::string_view kObjectName = "HPBarV2";
    static constexpr float kSeeThroughAlpha = 0.3f;

    Ref<SpriteRenderer> hpbg;
    Ref<SpriteRenderer> hp;
    /// The bars of the sliders "Slider护盾" and "Slider眩晕", filled from the left by a value from 0 to 100.
    Ref<SpriteRenderer> shieldFill;
    Ref<SpriteRenderer> stunFill;
    Ref<GameObject> stunIcon;
    /// The width of a full shield or stun bar.
    float sliderWidth = 0;

    void show(bool shown);
    float backgroundWidth() const;
    void setFillWidth(float width);
    void setFillSprite(std::string_view path);
    void showShield(bool shown, int value);
    void showStun(bool shown, int value);
    void showStunIcon(bool shown);

    /// The bar of a unit's object, or nullptr.
    static OverheadBar* of(GameObject& unit);

    /// How opaque the bar is drawn now.
    float alpha() const;

    std::string_view typeName() const override { return "OverheadBar"; }

protected:
    void onLateFrame() override;

private:
    bool coversAnotherHead();

    static void showSlider(SpriteRenderer* fill, float fullWidth, bool shown, int value);
};

} // namespace zorvak
