#pragma once

// A map marker of an older design that leads into the plain "Shop" page: a press starts a run named after its level
// and loads the page; while the pointer is over it, its animator's "State" is 1. No map places one.

#include "engine/input/pointer_handlers.h"
#include "engine/scene/behaviour.h"

#include <functional>
#include <string>
#include <string_view>

namespace zorvak {

class MarkerClickHandler : public Behaviour, public PressHandler, public PointerWatcher {
public:
    static constexpr std::string_view kShopScene = "Shop";

    std::string_view typeName() const override { return "MarkerClickHandler"; }

    std::string levelSceneName;
    /// Sets the animator's integer "State"; the scene binds it.
    std::function<void(int)> setState;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerEvent(const PointerEvent& event, const std::vector<UiHit>& hits) override;

private:
    bool over_ = false;
};

} // namespace zorvak
