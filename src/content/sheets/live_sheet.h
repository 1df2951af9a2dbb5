#pragma once

// A picture sheet that has to play something before it can be drawn, such as the skills' sheet, which runs a small
// fight for each of its cells. Whoever takes the sheet's picture steps the game until every one is done.

#include "engine/scene/behaviour.h"

namespace zorvak {

class LiveSheet : public Behaviour {
public:
    virtual bool done() const = 0;

    /// Whether every live sheet of the loaded scene has finished playing; true when there is none.
    static bool allDone();
};

} // namespace zorvak
