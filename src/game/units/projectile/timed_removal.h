#pragma once

// Removes its object after a number of seconds of game time: the end of a short effect that nobody tracks.

#include "engine/scene/behaviour.h"

namespace zorvak {

class TimedRemoval : public Behaviour {
public:
    explicit TimedRemoval(float seconds) : left_(seconds) {}

    std::string_view typeName() const override { return "TimedRemoval"; }

protected:
    void onFrame() override;

private:
    float left_;
};

} // namespace zorvak
