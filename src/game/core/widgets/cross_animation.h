#pragma once

// A cross that rises from where it is made and fades out, then removes itself: the mark of a fallen unit.

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

#include <string>

namespace zorvak {

class SpriteRenderer;

class CrossAnimation final : public Behaviour {
public:
    std::string crossSprite;
    float fadeDuration = 2;
    /// World units a second.
    float upwardSpeed = 2;

    const Ref<GameObject>& cross() const { return cross_; }

    std::string_view typeName() const override { return "CrossAnimation"; }

protected:
    void onStart() override;
    void onFrame() override;

private:
    Ref<GameObject> cross_;
    Ref<SpriteRenderer> sprite_;
    float startAlpha_ = 1;
    float elapsed_ = 0;
};

} // namespace zorvak
