#pragma once

// The words of a speech bubble over a unit.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <string_view>

namespace zorvak {

class WorldText;

class FightChat : public Behaviour {
public:
    Ref<WorldText> text;

    void SetText(std::string_view content);

    std::string_view typeName() const override { return "FightChat"; }
};

} // namespace zorvak
