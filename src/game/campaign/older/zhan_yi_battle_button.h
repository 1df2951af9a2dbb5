#pragma once

// A relay on a campaign button: it hears its own object's button and passes the click on to the event the scene set,
// naming the button in the console.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <functional>
#include <string_view>

namespace zorvak {

class Button;

class ZhanYiBattleButton : public Behaviour {
public:
    std::string_view typeName() const override { return "ZhanYiBattleButton"; }

    /// What a click does; may be unset.
    std::function<void()> onClickEvent;
    /// The button of the same object, taken when the object is made.
    Ref<Button> button;

    void OnButtonClicked();
    /// Only names the button in the console.
    void Click();

protected:
    void onCreate() override;
};

} // namespace zorvak
