#pragma once

// Panels that close when the player presses outside them: a press that lands on no widget hides the panel, and a
// press over widgets hides it unless one of the widgets under it (all of them, not only the top one) marks the press
// as inside. The panel's children do not count, so such a panel needs a press target of its own behind its buttons.
// The three kinds differ in which presses count and in what marks a press as inside.

#include "engine/input/pointer_handlers.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"

#include <vector>

namespace zorvak {

struct UiHit;

class OutsideClickCloser : public MonoBase, public PointerWatcher {
public:
    /// The panel to hide.
    Ref<GameObject> targetPanel;

    void onPointerEvent(const PointerEvent& event, const std::vector<UiHit>& hits) override;

protected:
    virtual bool countsAsPress(const PointerEvent& event) const = 0;
    /// By default a press is inside when the panel object itself is under it.
    virtual bool isInside(const std::vector<UiHit>& hits) const;
};

/// Any mouse press or the first finger that touches.
class ClosePanelOnOutsideClick final : public OutsideClickCloser {
public:
    std::string_view typeName() const override { return "ClosePanelOnOutsideClick"; }

protected:
    bool countsAsPress(const PointerEvent& event) const override;
};

/// The phone's kind: every finger that touches counts on its own on the phone; on the desktop the mouse button.
class Android_ClosePanelOnOutsideClick final : public OutsideClickCloser {
public:
    std::string_view typeName() const override { return "Android_ClosePanelOnOutsideClick"; }

protected:
    bool countsAsPress(const PointerEvent& event) const override;
};

/// Mouse presses only; inside when a widget under the press has the name of `判断Obj`. Each widget under the press is
/// logged until one matches.
class ClosePanelOnOutsideClick2 final : public OutsideClickCloser {
public:
    Ref<GameObject> 判断Obj;

    std::string_view typeName() const override { return "ClosePanelOnOutsideClick2"; }

protected:
    bool countsAsPress(const PointerEvent& event) const override;
    bool isInside(const std::vector<UiHit>& hits) const override;
};

} // namespace zorvak
