#pragma once

// How a unit looks on the battlefield, over the parts its template made: the root's own sprite renderer (empty, but
// its colour tints the whole figure: the red of a bad drag, the mirroring of versus fights), the figure on the
// child "SkelSkeletonAnimation", the ground "shadow", the overhead bar "HPBarV2" and the side bar under child 0.
//
// A skeleton-drawn unit is told animation names; a sprite-drawn one is told its animator "State", which the look
// turns into the figure's idle, strike, run and fall. Names a figure lacks are looked up among the shared motions
// ("sword_atk" strikes like "role/atk"), so every attack ends and hands back to idle.

#include "engine/scene/ref.h"
#include "game/units/common/unit_look.h"

namespace zorvak {

class SkeletonRenderer;
class SpriteRenderer;
class GameObject;
class OverheadBar;

class FigureLook : public UnitLook {
public:
    enum class Drawing { Skeleton, Animator };

    explicit FigureLook(Drawing drawing) : drawing_(drawing) {}

    std::string_view typeName() const override { return "FigureLook"; }

    int state() const { return state_; }

    void setState(int state) override;
    void setAnimatorSpeed(float speed) override;
    float currentAnimatorSpeed() const override { return animatorSpeed_; }
    void setFlipX(bool flip) override;
    bool flipX() const override { return flipped_; }
    float spriteAlpha() const override;
    void setSpriteAlpha(float alpha) override;
    void setColor(Color color) override;
    Color currentColor() const override;

    bool hasSkeleton() const override { return drawing_ == Drawing::Skeleton && figure_.get() != nullptr; }
    void play(int track, std::string_view name, bool loop, std::function<void()> onComplete = {}) override;
    void clearTrack(int track) override;
    void setSkeletonScaleX(float scaleX) override;
    float skeletonAlpha() const override { return skeletonAlpha_; }
    void setSkeletonAlpha(float alpha) override;
    void showSkeleton(bool shown) override;
    void setSkeletonTimeScale(float scale) override;
    void setCombinedSkin(const std::set<std::string>& names) override;

    void setShadowColor(Color color) override;
    void showShadow(bool shown) override;

    bool hasHpBar() const override { return bar_.get() != nullptr; }
    void showHpBar(bool shown) override;
    float hpBackgroundWidth() const override;
    void setHpFillWidth(float width) override;
    void setHpFillSprite(std::string_view path) override;
    void showShieldBar(bool shown, int value = 0) override;
    void showStunBar(bool shown, int value = 0) override;
    void showStunIcon(bool shown) override;
    void setSideBarColor(Color color) override;
    void setSideBarValue(int value) override;

    /// The name the figure plays for an asked one: itself when the figure has it, else its shared motion, else
    /// empty.
    std::string_view resolve(std::string_view name) const;

protected:
    void onCreate() override;
    /// Whoever set the root's colour or, for a sprite-drawn unit, its flip directly (a drag, a mirrored side), the
    /// figure follows it.
    void onLateFrame() override;

private:
    void tintFigure();
    void playState();
    void showPart(std::string_view name, bool shown);
    SpriteRenderer* spriteOf(std::string_view path) const;

    Drawing drawing_;
    int state_ = 0;
    bool flipped_ = false;
    float skeletonAlpha_ = 1;
    float animatorSpeed_ = 1;
    Color tinted_;
    Ref<SpriteRenderer> tint_;
    Ref<SkeletonRenderer> figure_;
    Ref<GameObject> figureObject_;
    Ref<OverheadBar> bar_;
};

} // namespace zorvak
