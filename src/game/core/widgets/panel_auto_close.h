#pragma once

// An item-info panel that closes itself shortly after a mouse press outside its rectangle. The check waits a moment
// of game time and then looks where the pointer is, so a press that began inside but slid out closes the panel too.
// Every step writes a "[ItemInfoPanel]" console line with the values it used.

#include "engine/input/pointer_handlers.h"
#include "engine/routine/routine.h"
#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"
#include "game/core/services/bound_callback.h"

#include <vector>

namespace zorvak {

class Canvas;
class RectTransform;

class PanelAutoClose final : public MonoBase, public PointerWatcher {
public:
    /// The panel's rectangle; its own when left unset.
    Ref<RectTransform> panelRect;
    float closeDelay = 0.1f;
    /// Checks every press, also those on other widgets.
    bool ignoreUiBlock = true;

    void ShowPanel();
    /// Hides the panel and shows the collection screens' overlay again, when one is bound.
    void ClosePanel();

    /// The collection screens bind their overlay here; it is dropped with them.
    static void bindOverlay(Behaviour& owner, std::function<void()> show)
    {
        overlay_ = {Ref<Behaviour>(owner), std::move(show)};
    }

    bool isPanelActive() const { return isPanelActive_; }
    void onPointerEvent(const PointerEvent& event, const std::vector<UiHit>& hits) override;

    std::string_view typeName() const override { return "PanelAutoClose"; }

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    Routine checkAfterDelay();
    bool isPointerOutside() const;

    static inline BoundCallback<> overlay_;
    Ref<Canvas> canvas_;
    bool isPanelActive_ = false;
    bool checking_ = true;
};

} // namespace zorvak
