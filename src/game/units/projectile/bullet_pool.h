#pragma once

// A store of inactive effect objects by kind, shared by the whole game: skills that leave trails (smoke behind a
// charge, ground cracks) borrow pieces here and hand them back after a while instead of making new ones. The pool
// keeps its pieces by reference only: a piece destroyed with its scene reads as gone when its turn comes, and the
// caller then makes a new one. Basic-attack shots are not pooled. A scene object carrying the pool outlives the
// scene it was made in.

#include "engine/routine/routine.h"
#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"

#include <string>
#include <string_view>

namespace zorvak {

class GameObject;

class BulletPool : public MonoBase {
public:
    std::string_view typeName() const override { return "BulletPool"; }

    /// The oldest stored piece of the kind, shown again; none when the kind has none or that piece is gone.
    static Ref<GameObject> GetBullet(std::string_view bulletType);
    /// Hides the piece and queues it under its kind.
    static void ReturnBullet(Ref<GameObject> bullet, std::string_view bulletType);
    /// Stored pieces of the kind that are still there.
    static int waiting(std::string_view bulletType);
    /// Forgets every stored piece.
    static void Clear();

protected:
    void onCreate() override;
};

/// Hands a piece back after `delay` seconds of game time; start it on the behaviour that placed the piece, with
/// which it stops.
Routine ReturnBulletToPoolAfterDelay(Ref<GameObject> bullet, float delay, std::string bulletType);

} // namespace zorvak
