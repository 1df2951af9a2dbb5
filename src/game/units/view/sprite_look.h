#pragma once

// The look of a unit drawn as one plain picture: the unit's own sprite (facing right), its ground shadow and its
// overhead bar. It serves units that have no skeleton figure, and stand-ins where figures are missing. The sprite's
// colour tints the whole figure, which is what drag warnings and mirroring use.

#include "game/units/common/unit_look.h"

namespace zorvak {

class OverheadBar;
class SpriteRenderer;

class SpriteLook : public UnitLook {
public:
    std::string_view typeName() const override { return "SpriteLook"; }

    void setState(int state) override { state_ = state; }
    int state() const { return state_; }
    void setFlipX(bool flip) override;
    bool flipX() const override;
    float spriteAlpha() const override;
    void setSpriteAlpha(float alpha) override;
    void setColor(Color color) override;
    Color currentColor() const override;
    void setAnimatorSpeed(float speed) override { animatorSpeed_ = speed; }
    float currentAnimatorSpeed() const override { return animatorSpeed_; }

    void setShadowColor(Color color) override;
    void showShadow(bool shown) override;

    bool hasHpBar() const override;
    void showHpBar(bool shown) override;
    float hpBackgroundWidth() const override;
    void setHpFillWidth(float width) override;
    void setHpFillSprite(std::string_view path) override;
    void showShieldBar(bool shown, int value = 0) override;
    void showStunBar(bool shown, int value = 0) override;
    void showStunIcon(bool shown) override;

private:
    SpriteRenderer* sprite() const;
    SpriteRenderer* shadow() const;
    OverheadBar* bar() const;

    int state_ = 0;
    float animatorSpeed_ = 1;
};

} // namespace zorvak
