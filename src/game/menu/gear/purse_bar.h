#pragma once

// The purse bar of the gear tab: the player's gold, diamonds and action points.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace zorvak {

class Label;

class Panel_PlayerDiamond : public Behaviour {
public:
    Ref<Label> Text_gold;
    Ref<Label> Text_diamond;
    Ref<Label> Text_actionCount;

    void RefrPlayerData();

    std::string_view typeName() const override { return "Panel_PlayerDiamond"; }
};

} // namespace zorvak
