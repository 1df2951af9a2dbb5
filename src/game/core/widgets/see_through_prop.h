#pragma once

// A prop (a tree, a pillar, a rock) that a unit walks behind fades, so that the unit stays in sight: while the
// head of a unit that stands behind it (higher on the ground, so drawn first) lies under its picture, the prop eases
// down to a see-through alpha, and back once the unit has gone. Units in front are drawn over it anyway.

#include "engine/base/rect.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <optional>
#include <span>

namespace zorvak {

class SpriteRenderer;

/// A unit's head this frame, and where its feet stand.
class UnitFootSort;

struct UnitHead {
    Rect head;
    /// The whole figure, head included.
    Rect figure;
    float feetY = 0;
    const UnitFootSort* unit = nullptr;
};

/// Where a unit's head is drawn this frame: its head pictures' box less the margin that the pictures keep round the
/// drawing; nothing for a unit that shows no head.
std::optional<Rect> headOf(const UnitFootSort& unit);

/// The heads of every fighting unit on show this frame, worked out once a frame for all who ask.
std::span<const UnitHead> unitHeadsThisFrame();

class SeeThroughProp final : public Behaviour {
public:
    static constexpr float kSeeThroughAlpha = 0.4f;
    static constexpr float kFadeSeconds = 0.15f;

    /// Whether a prop standing at `feetY` and drawn over `picture` hides one of the heads.
    static bool hidesAHead(const Rect& picture, float feetY, std::span<const UnitHead> heads);

    std::string_view typeName() const override { return "SeeThroughProp"; }

protected:
    void onCreate() override;
    void onLateFrame() override;

private:
    Ref<SpriteRenderer> sprite_;
};

/// Where a sprite's picture stands in the world.
Rect spriteBounds(const SpriteRenderer& sprite);

} // namespace zorvak
