/*
 * Each frame the panel's visibility is matched to whether the local login waits for an answer, and
 * the buttons pass that answer on.
 */
#include "game/core/startup/local_login_dialog.h"

#include "services/login/local_store_login.h"

namespace zorvak {
namespace {

LocalStoreLogin* localLogin()
{
    // Null when another login service is in use; the buttons then do nothing and the panel is kept
    // hidden.
    return dynamic_cast<LocalStoreLogin*>(&storeLoginService());
}

} // namespace

void LocalLoginDialog::onFrame()
{
    const LocalStoreLogin* login = localLogin();
    const bool asking = login && login->pendingLogin();
    if (panel && panel->activeSelf() != asking)
        panel->setActive(asking);
}

void LocalLoginDialog::Btn_SignIn()
{
    if (LocalStoreLogin* login = localLogin())
        login->signIn();
}

void LocalLoginDialog::Btn_Cancel()
{
    if (LocalStoreLogin* login = localLogin())
        login->cancel();
}

} // namespace zorvak
