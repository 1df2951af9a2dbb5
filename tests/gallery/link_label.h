#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/listeners.h"

#include <string>

namespace zorvak {

/// Makes the links of a rich label tappable: a tap on a link's words tells the listeners its id; a tap beside them
/// is nothing. It sits on the object of the label, which it marks as a press target. The label is laid out again
/// here the way the painter sets it, so it must be rich and aligned to the top left.
class LinkLabel : public Behaviour, public ClickHandler {
public:
    Listeners<std::string> onLink;

    void onPointerClick(const PointerEvent& event) override;

    std::string_view typeName() const override { return "LinkLabel"; }

protected:
    void onCreate() override;
};

} // namespace zorvak
