#pragma once

// Lights a card container while a card is dragged that a drop there would take: the player sees where the card can
// go before letting it fall. The container's own well picture changes colour; nothing else is drawn.

#include "engine/base/color.h"
#include "engine/scene/behaviour.h"

namespace zorvak {

class DropGlow final : public Behaviour {
public:
    Color idle;
    Color lit;

    std::string_view typeName() const override { return "DropGlow"; }

protected:
    void onFrame() override;
};

} // namespace zorvak
