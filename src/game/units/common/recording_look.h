#pragma once

// A look that draws nothing and remembers what it was told: the latest state of every part, and the animations
// played, in order. Tests read it; a headless fight can use it to follow a unit.

#include "game/units/common/unit_look.h"

#include <functional>
#include <string>
#include <vector>

namespace zorvak {

class RecordingLook : public UnitLook {
public:
    explicit RecordingLook(bool skeleton = false, bool hpBar = true) : skeleton_(skeleton), hpBar_(hpBar) {}

    std::string_view typeName() const override { return "RecordingLook"; }

    void setState(int state) override { this->state = state; }
    void setAnimatorSpeed(float speed) override { animatorSpeed = speed; }
    float currentAnimatorSpeed() const override { return animatorSpeed; }
    void setFlipX(bool flip) override { flipped = flip; }
    bool flipX() const override { return flipped; }
    float spriteAlpha() const override { return spriteAlphaValue; }
    void setSpriteAlpha(float alpha) override { spriteAlphaValue = alpha; }
    void setColor(Color color) override { tint = color; }
    Color currentColor() const override { return tint; }

    bool hasSkeleton() const override { return skeleton_; }
    void play(int track, std::string_view name, bool loop, std::function<void()> onComplete = {}) override;
    void clearTrack(int track) override { played.push_back("clear " + std::to_string(track)); }
    void setSkeletonScaleX(float scaleX) override { skeletonScaleX = scaleX; }
    float skeletonAlpha() const override { return skeletonAlphaValue; }
    void setSkeletonAlpha(float alpha) override { skeletonAlphaValue = alpha; }
    void showSkeleton(bool shown) override { skeletonShown = shown; }
    void setSkeletonTimeScale(float scale) override { skeletonTimeScale = scale; }
    void setCombinedSkin(const std::set<std::string>& names) override { skin = names; }

    void setShadowColor(Color color) override { shadowColor = color; }
    void showShadow(bool shown) override { shadowShown = shown; }

    bool hasHpBar() const override { return hpBar_; }
    void showHpBar(bool shown) override { hpBarShown = shown; }
    void setHpFillWidth(float width) override { hpFillWidth = width; }
    void setHpFillSprite(std::string_view path) override { hpFillSprite = path; }
    void showShieldBar(bool shown, int value = 0) override;
    void showStunBar(bool shown, int value = 0) override;
    void showStunIcon(bool shown) override { stunIconShown = shown; }
    void setSideBarColor(Color color) override { sideBarColor = color; }
    void setSideBarValue(int value) override { sideBarValue = value; }

    /// Ends the non-looping animation that is playing, as the skeleton would when it has played through.
    void completeAnimation();

    int state = 0;
    float animatorSpeed = 1;
    bool flipped = false;
    float spriteAlphaValue = 1;
    Color tint;
    float skeletonScaleX = -1;
    float skeletonAlphaValue = 1;
    bool skeletonShown = true;
    float skeletonTimeScale = 1;
    std::set<std::string> skin;
    Color shadowColor;
    bool shadowShown = true;
    bool hpBarShown = false;
    float hpFillWidth = 0;
    std::string hpFillSprite;
    bool shieldBarShown = false;
    int shieldValue = 0;
    bool stunBarShown = false;
    int stunValue = 0;
    bool stunIconShown = false;
    Color sideBarColor;
    int sideBarValue = -1;
    /// "name" or "name loop" for each animation played, "clear N" for each cleared track.
    std::vector<std::string> played;

private:
    bool skeleton_;
    bool hpBar_;
    std::function<void()> pendingComplete_;
};

} // namespace zorvak
