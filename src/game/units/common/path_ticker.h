#pragma once

// Answers the fight's path requests once a frame. The fight scene makes it before any unit, so that a request made
// in one frame is answered at the start of the next, before the units walk.

#include "engine/path/pathfinder.h"
#include "engine/scene/behaviour.h"

namespace zorvak {

class PathTicker : public Behaviour {
public:
    explicit PathTicker(Pathfinder& pathfinder) : pathfinder_(pathfinder) {}

    std::string_view typeName() const override { return "PathTicker"; }

protected:
    void onFrame() override { pathfinder_.frame(); }

private:
    Pathfinder& pathfinder_;
};

} // namespace zorvak
