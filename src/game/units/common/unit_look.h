#pragma once

// How a unit looks: the figure's animations, facing and colour, its ground shadow and the bars over its head. The
// rules tell the look what to show; the figure and widget code implement it on the unit's object. A unit without a
// look behaviour uses one that shows nothing. A figure is either a sprite with an animation controller (its
// integer "State": -1 dead, 0 idle, 1 attacking or casting, 2 running) or a skeleton with named animations on
// tracks; `hasSkeleton` tells which parts exist.

#include "engine/base/color.h"
#include "engine/scene/behaviour.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace zorvak {

class UnitLook : public Behaviour {
public:
    std::string_view typeName() const override { return "UnitLook"; }

    // --- Sprite and animation controller
    virtual void setState(int /*state*/) {}
    virtual void setAnimatorSpeed(float /*speed*/) {}
    virtual float currentAnimatorSpeed() const { return 1; }
    /// Sprite art faces right; flipped, it faces left.
    virtual void setFlipX(bool /*flip*/) {}
    virtual bool flipX() const { return false; }
    virtual float spriteAlpha() const { return 1; }
    virtual void setSpriteAlpha(float /*alpha*/) {}
    /// The tint of the unit's own renderer, which colours the whole figure (drag warnings, mirroring).
    virtual void setColor(Color /*color*/) {}
    /// The tint as it stands, so that a passing effect can give the unit back its own colour.
    virtual Color currentColor() const { return {}; }

    // --- Skeleton
    virtual bool hasSkeleton() const { return false; }
    /// Plays a named animation on a track; an unknown name does nothing. `onComplete` runs when a non-looping
    /// animation has played through.
    // By value: a look keeps the callback until the animation ends, and moves it in.
    virtual void play(int /*track*/, std::string_view /*name*/, bool /*loop*/,
                      std::function<void()> /*onComplete*/ = {}) // NOLINT(performance-unnecessary-value-param)
    {
    }
    virtual void clearTrack(int /*track*/) {}
    /// Skeleton art faces left at scale 1.
    virtual void setSkeletonScaleX(float /*scaleX*/) {}
    virtual float skeletonAlpha() const { return 1; }
    virtual void setSkeletonAlpha(float /*alpha*/) {}
    virtual void showSkeleton(bool /*shown*/) {}
    virtual void setSkeletonTimeScale(float /*scale*/) {}
    /// Shows the skins of the set combined; names the skeleton lacks are skipped, an empty set shows the default.
    virtual void setCombinedSkin(const std::set<std::string>& /*names*/) {}

    // --- Shadow; its colour sets red, green and blue, and the shadow keeps its own alpha
    virtual void setShadowColor(Color /*color*/) {}
    virtual void showShadow(bool /*shown*/) {}

    // --- Overhead bar; a look without one answers false and ignores the rest
    virtual bool hasHpBar() const { return false; }
    virtual void showHpBar(bool /*shown*/) {}
    virtual float hpBackgroundWidth() const { return 100; }
    virtual void setHpFillWidth(float /*width*/) {}
    /// The fill picture: the player's side and the opponent's differ.
    virtual void setHpFillSprite(std::string_view /*path*/) {}
    virtual void showShieldBar(bool /*shown*/, int /*value*/ = 0) {}
    virtual void showStunBar(bool /*shown*/, int /*value*/ = 0) {}
    virtual void showStunIcon(bool /*shown*/) {}
    /// The side bar that units put on a side by retagging carry: coloured by side, filled by hit points (0-100).
    virtual void setSideBarColor(Color /*color*/) {}
    virtual void setSideBarValue(int /*value*/) {}
};

} // namespace zorvak
