#pragma once

// Keeps a panel as tall as the rows its list shows: a list that code fills with one row or with five gets a panel of
// its own height instead of one made for the most. Whatever the panel holds above and below the list (a title, a
// button) is `around`; the panel's width stays.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace zorvak {

class GameObject;

class FitToRows final : public Behaviour {
public:
    Ref<GameObject> list;
    float rowHeight = 0;
    float spacing = 0;
    int columns = 1;
    float around = 0;
    /// The panel's top edge stays where it is and the bottom moves, as under a title; else it keeps its middle.
    bool keepTop = false;

    std::string_view typeName() const override { return "FitToRows"; }

protected:
    void onLateFrame() override;
};

} // namespace zorvak
