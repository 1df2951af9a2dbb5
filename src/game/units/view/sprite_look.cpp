/*
 * Serves the look of a unit through three parts: the renderer on the unit's own object, the one on
 * the object found as "shadow", and the overhead bar. They are looked up again on each call and
 * not stored here, so callers need no set-up order. A setter whose part is absent does nothing,
 * and a getter falls back to a fixed value.
 */
#include "game/units/view/sprite_look.h"

#include "engine/scene/game_object.h"
#include "engine/view/sprite_renderer.h"
#include "game/units/view/overhead_bar.h"

namespace zorvak {

SpriteRenderer* SpriteLook::sprite() const
{
    return object().get<SpriteRenderer>();
}

SpriteRenderer* SpriteLook::shadow() const
{
    // The shadow object may be absent or carry no renderer; both cases come out as nullptr, so
    // callers need one test only.
    GameObject* found = object().find("shadow");
    return found ? found->get<SpriteRenderer>() : nullptr;
}

OverheadBar* SpriteLook::bar() const
{
    return OverheadBar::of(object());
}

void SpriteLook::setFlipX(bool flip)
{
    if (SpriteRenderer* own = sprite())
        own->flipX = flip;
}

bool SpriteLook::flipX() const
{
    const SpriteRenderer* own = sprite();
    return own && own->flipX;
}

float SpriteLook::spriteAlpha() const
{
    const SpriteRenderer* own = sprite();
    // A unit without a sprite counts as fully opaque.
    return own ? own->color.a : 1;
}

void SpriteLook::setSpriteAlpha(float alpha)
{
    if (SpriteRenderer* own = sprite())
        own->color.a = alpha;
}

void SpriteLook::setColor(Color color)
{
    // This replaces the alpha too: a value given to setSpriteAlpha before survives only if the new
    // colour carries it.
    if (SpriteRenderer* own = sprite())
        own->color = color;
}

Color SpriteLook::currentColor() const
{
    const SpriteRenderer* own = sprite();
    return own ? own->color : Color{};
}

void SpriteLook::setShadowColor(Color color)
{
    // Only the hue changes. A shadow at alpha 0.4 that is given an opaque red turns red and stays
    // at 0.4.
    if (SpriteRenderer* ground = shadow())
        ground->color = color.withAlpha(ground->color.a);
}

void SpriteLook::showShadow(bool shown)
{
    if (SpriteRenderer* ground = shadow())
        ground->object().setActive(shown);
}

bool SpriteLook::hasHpBar() const
{
    return bar() != nullptr;
}

void SpriteLook::showHpBar(bool shown)
{
    if (OverheadBar* own = bar())
        own->show(shown);
}

float SpriteLook::hpBackgroundWidth() const
{
    const OverheadBar* own = bar();
    return own ? own->backgroundWidth() : 0;
}

void SpriteLook::setHpFillWidth(float width)
{
    if (OverheadBar* own = bar())
        own->setFillWidth(width);
}

void SpriteLook::setHpFillSprite(std::string_view path)
{
    if (OverheadBar* own = bar())
        own->setFillSprite(path);
}

void SpriteLook::showShieldBar(bool shown, int value)
{
    if (OverheadBar* own = bar())
        own->showShield(shown, value);
}

void SpriteLook::showStunBar(bool shown, int value)
{
    if (OverheadBar* own = bar())
        own->showStun(shown, value);
}

void SpriteLook::showStunIcon(bool shown)
{
    if (OverheadBar* own = bar())
        own->showStunIcon(shown);
}

} // namespace zorvak
