/*
 * Passes the typed text to redeemCode and acts on the outcome: a toast if there is one, and after
 * a redeemed code a save followed by Yes(), which redraws the purse and empties the field. A
 * refused code leaves the record unsaved and the text in place.
 */
#include "game/menu/redeem/panel_duihuanma.h"

#include "engine/scene/game_object.h"
#include "engine/ui/input_field.h"
#include "game/core/game_settings.h"
#include "game/core/services/toast_sink.h"
#include "game/core/state/game_man.h"
#include "game/menu/hub/tab_camp_manage.h"
#include "game/menu/redeem/redeem_codes.h"
#include "game/versus/protocol/game_server_client.h"

namespace zorvak {

void Panel_兑换码::onCreate()
{
    instance_ = this;
}

void Panel_兑换码::onDestroy()
{
    // Another panel may already have registered itself, and its pointer must survive the end of
    // this one.
    if (instance_.get() == this)
        instance_ = nullptr;
}

bool Panel_兑换码::CheckServerCode(std::string_view code)
{
    return GameServerClient().checkRedeemCode(code).value_or(false);
}

void Panel_兑换码::Btn_Ok()
{
    GameMan& game = GameMan::Instance();
    if (!game.playData || !input)
        return;
    const ServerCodeCheck check = [](std::string_view code) -> std::optional<bool> { return CheckServerCode(code); };
    const RedeemOutcome outcome =
        redeemCode(input->text(), *game.playData, check, gameSetting(setting_key::kRedeemDeveloperCode));
    if (!outcome.toast.empty())
        showToast(outcome.toast);
    // The developer's code redeems without a toast, so success is read from the flag and not from
    // the text.
    if (!outcome.redeemed)
        return;
    game.UpdatePlayer();
    Yes();
}

void Panel_兑换码::Yes()
{
    if (TabCampManage* camp = TabCampManage::instance())
        camp->Pub_RefrPlayerData();
    if (input)
        input->setText("");
}

void Panel_兑换码::Btn_Close()
{
    // A refused code stays in the field for a second look; closing starts the next visit empty.
    if (input)
        input->setText("");
    object().setActive(false);
}

} // namespace zorvak
