#pragma once

// A marker that some unit templates carry; it does nothing.

#include "engine/scene/behaviour.h"

namespace zorvak {

class InitHero : public Behaviour {
public:
    std::string_view typeName() const override { return "InitHero"; }
};

} // namespace zorvak
