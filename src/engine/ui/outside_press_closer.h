#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <string>

namespace zorvak {

class GameObject;

/// Hides a panel when a press lands outside it. Every widget under the press counts, not only the top one: the press
/// is inside when one of them is the panel object itself, or, when `insideName` is set, an object of that name. The
/// panel's children do not count, so a panel that should stay open under its buttons needs a press target of its own
/// (its background) beneath them.
class OutsidePressCloser : public Behaviour, public PointerWatcher {
public:
    Ref<GameObject> targetPanel;
    std::string insideName;

    void onPointerEvent(const PointerEvent& event, const std::vector<UiHit>& hits) override;

    std::string_view typeName() const override { return "OutsidePressCloser"; }

private:
    bool isInside(const std::vector<UiHit>& hits) const;
};

} // namespace zorvak
