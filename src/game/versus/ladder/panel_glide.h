#pragma once

// A panel of the matchmaking screen that glides to a new place instead of jumping there: the find button sinking
// while the search runs, the opponent's panel sliding in from the right once an opponent is found.

#include "game/core/log/mono_base.h"

#include <glm/vec2.hpp>

namespace zorvak {

class PanelGlide final : public MonoBase {
public:
    /// Moves the panel's anchored position from `from` to `to` over `seconds` of game time, eased in and out.
    void glide(glm::vec2 from, glm::vec2 to, float seconds);

    std::string_view typeName() const override { return "PanelGlide"; }

protected:
    void onFrame() override;

private:
    glm::vec2 from_{0};
    glm::vec2 to_{0};
    float seconds_ = 0;
    float elapsed_ = 0;
    bool moving_ = false;
};

} // namespace zorvak
