#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

namespace zorvak {

/// The dialog of the local store-login stand-in: while a login asks for the player's answer, it shows a panel that
/// says the login is local, with a button to sign in and one to cancel. With another login service it never shows.
class LocalLoginDialog : public Behaviour {
public:
    Ref<GameObject> panel;

    void Btn_SignIn();
    void Btn_Cancel();

    std::string_view typeName() const override { return "LocalLoginDialog"; }

protected:
    void onFrame() override;
};

} // namespace zorvak
