#pragma once

// The shop tab's currency bar: the player's gold, diamonds and action points.

#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"

namespace zorvak {

class Label;

class Panel_GoldBar final : public MonoBase {
public:
    zorvak::Ref<Label> text_gold;
    zorvak::Ref<Label> text_diamond;
    zorvak::Ref<Label> text_actionCount;

    void Ref();

    std::string_view typeName() const override { return "Panel_GoldBar"; }
};

} // namespace zorvak
