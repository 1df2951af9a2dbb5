/*
 * Drives a unit's visible parts on behalf of its rules. onCreate keeps Refs to the root sprite,
 * the figure and the overhead bar; where one is absent, its calls do nothing or return a default.
 * A skeleton-drawn unit gets animations by name through play, a sprite-drawn one gets a state
 * through setState and playState, and both go through resolve to find a motion the figure has. The
 * root sprite's colour is the source of the tint: setters write it, tintFigure copies it to the
 * figure, and onLateFrame catches changes made directly on the sprite.
 */
#include "content/units/figure_look.h"

#include "content/units/unit_parts.h"
#include "engine/scene/game_object.h"
#include "engine/view/skeleton_renderer.h"
#include "engine/view/sprite_renderer.h"
#include "game/units/hero/hero_base.h"
#include "game/units/view/overhead_bar.h"

#include <array>
#include <utility>
#include <vector>

namespace zorvak {
namespace {

using namespace unit_parts;

constexpr int kBodyTrack = 0;
constexpr int kFullSideBar = 100;
constexpr std::string_view kIdle = "idle";

/// The shared motion that stands in for a name a figure lacks.
constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kStandIns{{
    {"idle", "role/idle"},
    {"run", "role/run"},
    {"rush", "role/run"},
    {"dead", "role/sleep"},
    {"die", "role/sleep"},
    {"spell", "role/spell"},
    {"float", "role/float"},
    {"dash", "role/dash"},
    {"lvup", "role/lvup"},
    {"skill", "role/skill"},
    {"sword_spell", "role/skill"},
    {"atk", "role/atk"},
    {"atk1", "role/atk"},
    {"hit", "role/atk"},
    {"sword_atk", "role/atk"},
    {"sword_atk2", "role/atk"},
    {"role/atk666", "role/atk"},
}};

/// What a sprite-drawn unit's animator state shows.
std::pair<std::string_view, bool> motionOfState(int state)
{
    switch (state) {
    case unit_state::kDead:
        return {"role/sleep", false};
    case unit_state::kActing:
        return {"role/atk", false};
    case unit_state::kRunning:
        return {"role/run", true};
    // Idle and any state without a case of its own show the looping idle.
    default:
        return {"role/idle", true};
    }
}

} // namespace

void FigureLook::onCreate()
{
    tint_ = object().get<SpriteRenderer>();
    if (GameObject* figure = object().find(kFigure)) {
        // Kept apart from the renderer, so scaling and hiding the child work even when its
        // renderer has no figure to play.
        figureObject_ = figure;
        if (auto* renderer = figure->get<SkeletonRenderer>(); renderer && renderer->hasFigure())
            figure_ = renderer;
    }
    bar_ = OverheadBar::of(object());
    // Calls playState directly, because setState ignores a state equal to the one already held. A
    // state set before creation is also picked up here.
    if (drawing_ == Drawing::Animator)
        playState();
    else if (SkeletonRenderer* renderer = figure_.get(); renderer && !resolve(kIdle).empty())
        // Breathing until the rules first pick an animation, as a unit waiting to be placed does.
        renderer->player().state().setAnimation(kBodyTrack, resolve(kIdle), true);
    tintFigure();
}

void FigureLook::onLateFrame()
{
    SpriteRenderer* tint = tint_.get();
    if (!tint)
        return;
    // Compares with the colour tintFigure last read, so the figure is recoloured only on a change.
    if (tint->color.r != tinted_.r || tint->color.g != tinted_.g || tint->color.b != tinted_.b ||
        tint->color.a != tinted_.a)
        tintFigure();
    // A sprite-drawn unit faces where its own renderer's flip says, also when a scene flips that renderer itself.
    if (drawing_ == Drawing::Animator && tint->flipX != flipped_)
        setFlipX(tint->flipX);
}

SpriteRenderer* FigureLook::spriteOf(std::string_view path) const
{
    GameObject* part = object().find(path);
    return part ? part->get<SpriteRenderer>() : nullptr;
}

void FigureLook::showPart(std::string_view path, bool shown)
{
    if (GameObject* part = object().find(path))
        part->setActive(shown);
}

// The figure's own animation wins over a shared one: "sword_atk" plays as itself if the rig has
// it, else as "role/atk" if the rig has that, else the result is empty. The result may be the
// caller's own view, so it lives no longer than the name passed in.
std::string_view FigureLook::resolve(std::string_view name) const
{
    SkeletonRenderer* figure = figure_.get();
    if (!figure || name.empty())
        return {};
    const skeleton::SkeletonData& data = figure->player().data();
    if (data.findAnimation(name))
        return name;
    for (const auto& [asked, standIn] : kStandIns)
        if (asked == name && data.findAnimation(standIn))
            return standIn;
    return {};
}

void FigureLook::setState(int state)
{
    // Repeating the current state must not restart its motion: a second kActing during a strike
    // lets the strike run on.
    if (state == state_)
        return;
    state_ = state;
    if (drawing_ == Drawing::Animator)
        playState();
}

void FigureLook::playState()
{
    SkeletonRenderer* figure = figure_.get();
    if (!figure)
        return;
    const auto [motion, loop] = motionOfState(state_);
    const std::string_view name = resolve(motion);
    if (name.empty())
        return;
    auto entry = figure->player().state().setAnimation(kBodyTrack, name, loop);
    // A strike plays once and then returns the state to idle. Without that, the next kActing would
    // equal the held state and setState would drop it.
    if (state_ == unit_state::kActing)
        entry.onComplete([this] {
            // The state may have moved on, to dead for instance, before the strike completes; idle
            // must not overwrite it.
            if (state_ == unit_state::kActing)
                setState(unit_state::kIdle);
        });
}

void FigureLook::setAnimatorSpeed(float speed)
{
    // Remembered for both kinds of drawing, but it sets the pace only of a sprite-drawn unit; a
    // skeleton-drawn one is paced through setSkeletonTimeScale.
    animatorSpeed_ = speed;
    if (drawing_ == Drawing::Animator)
        setSkeletonTimeScale(speed);
}

void FigureLook::setFlipX(bool flip)
{
    flipped_ = flip;
    if (SpriteRenderer* tint = tint_.get())
        tint->flipX = flip;
    // Sprite art faces right; the figure faces left at scale 1.
    if (drawing_ == Drawing::Animator)
        setSkeletonScaleX(flip ? 1.0f : -1.0f);
}

float FigureLook::spriteAlpha() const
{
    SpriteRenderer* tint = tint_.get();
    return tint ? tint->color.a : 1;
}

void FigureLook::setSpriteAlpha(float alpha)
{
    if (SpriteRenderer* tint = tint_.get())
        tint->color.a = alpha;
    tintFigure();
}

void FigureLook::setColor(Color color)
{
    if (SpriteRenderer* tint = tint_.get())
        tint->color = color;
    tintFigure();
}

Color FigureLook::currentColor() const
{
    const SpriteRenderer* tint = tint_.get();
    return tint ? tint->color : palette::kWhite;
}

void FigureLook::tintFigure()
{
    SkeletonRenderer* figure = figure_.get();
    if (!figure)
        return;
    Color color = tint_ ? tint_->color : palette::kWhite;
    // Stored before the skeleton alpha is multiplied in, since onLateFrame compares it with the
    // raw sprite colour. With a sprite alpha of 0.8 and a skeleton alpha of 0.5, 0.8 is stored and
    // the figure gets 0.4.
    tinted_ = color;
    color.a *= skeletonAlpha_;
    figure->player().setColor(color);
}

void FigureLook::play(int track, std::string_view name, bool loop, std::function<void()> onComplete)
{
    const std::string_view resolved = resolve(name);
    // An unknown name leaves the track as it was and drops onComplete uncalled. A non-empty result
    // also proves that figure_ is set, so it needs no check below.
    if (resolved.empty())
        return;
    auto entry = figure_->player().state().setAnimation(track, resolved, loop);
    if (onComplete)
        entry.onComplete(std::move(onComplete));
}

void FigureLook::clearTrack(int track)
{
    if (SkeletonRenderer* figure = figure_.get())
        figure->player().state().clearTrack(track);
}

void FigureLook::setSkeletonScaleX(float scaleX)
{
    if (GameObject* figure = figureObject_.get()) {
        glm::vec3 scale = figure->transform().localScale();
        // Drops the old sign but keeps the size the template gave: -0.0125 with a factor of 1
        // becomes 0.0125. A factor of 1 or -1 therefore only turns the figure.
        scale.x = scaleX * (scale.x < 0 ? -scale.x : scale.x);
        figure->transform().setLocalScale(scale);
    }
}

void FigureLook::setSkeletonAlpha(float alpha)
{
    skeletonAlpha_ = alpha;
    tintFigure();
}

void FigureLook::showSkeleton(bool shown)
{
    if (GameObject* figure = figureObject_.get())
        figure->setActive(shown);
}

void FigureLook::setSkeletonTimeScale(float scale)
{
    if (SkeletonRenderer* figure = figure_.get())
        figure->player().state().setTimeScale(scale);
}

void FigureLook::setCombinedSkin(const std::set<std::string>& names)
{
    SkeletonRenderer* figure = figure_.get();
    if (!figure)
        return;
    std::vector<std::string> known;
    // Names the rig lacks are left out, so one unknown skin does not cost the unit the others.
    for (const std::string& name : names)
        if (figure->player().data().findSkin(name))
            known.push_back(name);
    figure->player().setCombinedSkin(known);
}

void FigureLook::setShadowColor(Color color)
{
    if (SpriteRenderer* shadow = spriteOf(kShadow)) {
        // The shadow keeps its own transparency: an opaque colour on a shadow of alpha 0.35 still
        // shows at 0.35.
        const float alpha = shadow->color.a;
        shadow->color = color;
        shadow->color.a = alpha;
    }
}

void FigureLook::showShadow(bool shown)
{
    showPart(kShadow, shown);
}

void FigureLook::showHpBar(bool shown)
{
    if (OverheadBar* bar = bar_.get())
        bar->show(shown);
}

float FigureLook::hpBackgroundWidth() const
{
    const OverheadBar* bar = bar_.get();
    return bar ? bar->backgroundWidth() : 0;
}

void FigureLook::setHpFillWidth(float width)
{
    if (OverheadBar* bar = bar_.get())
        bar->setFillWidth(width);
}

void FigureLook::setHpFillSprite(std::string_view path)
{
    if (OverheadBar* bar = bar_.get())
        bar->setFillSprite(path);
}

void FigureLook::showShieldBar(bool shown, int value)
{
    if (OverheadBar* bar = bar_.get())
        bar->showShield(shown, value);
}

void FigureLook::showStunBar(bool shown, int value)
{
    if (OverheadBar* bar = bar_.get())
        bar->showStun(shown, value);
}

void FigureLook::showStunIcon(bool shown)
{
    if (OverheadBar* bar = bar_.get())
        bar->showStunIcon(shown);
}

void FigureLook::setSideBarColor(Color color)
{
    if (SpriteRenderer* fill = spriteOf(kSideFill)) {
        // The template gives the fill a size but no picture, so the picture is set together with
        // the colour.
        fill->setPicture(std::string(kBarPicture));
        fill->color = color;
    }
}

void FigureLook::setSideBarValue(int value)
{
    // The value is a percentage of the full width: 50 gives 0.5 world units. The fill's pivot is
    // at its left edge, so it shrinks towards the left. The cast keeps the division from being cut
    // to whole numbers.
    if (SpriteRenderer* fill = spriteOf(kSideFill))
        fill->size.x = static_cast<float>(value) / kFullSideBar * kBarWorldWidth;
}

} // namespace zorvak
