/*
 * Drives the pages of the user panel: panelUserManage switches the page objects on and off, and
 * each page fills itself from the live record in GameMan. The rename and redeem buttons hand that
 * record and the typed text to the account rules, which answer with an AccountOutcome. A shared
 * helper then carries that outcome out, so the buttons themselves decide little beyond closing the
 * page.
 */
#include "game/menu/account/user_panel.h"

#include "engine/ui/input_field.h"
#include "game/core/startup/start_menu.h"
#include "game/core/state/game_man.h"
#include "game/menu/account/account_rules.h"
#include "game/menu/account/ladder_history_rows.h"
#include "game/menu/older/scenes_start_menu.h"
#include "game/units/common/common.h"
#include "game/versus/protocol/game_server_client.h"

#include <fmt/format.h>

namespace zorvak {

namespace {

void show(const Ref<GameObject>& page, bool shown)
{
    if (page)
        page->setActive(shown);
}

/// Saves what an account button changed and tells the player.
void apply(const AccountOutcome& outcome, const Ref<InputField>& input)
{
    GameMan& game = GameMan::Instance();
    // The flags are independent: an outcome may bring a toast without any change to save, or the
    // reverse.
    if (outcome.changed)
        game.UpdatePlayer();
    if (!outcome.toast.empty())
        StartMenu::Pub_ShowHint(outcome.toast);
    if (outcome.clearField && input)
        input->setText("");
    if (outcome.refreshName)
        refreshNameLine();
}

} // namespace

void Panel_UserInfo::Pub_Init()
{
    const PlayerData& record = GameMan::Instance().record();
    if (text_username)
        text_username(record.name);
    // With 12 wins and 3 losses this reads "天梯战绩: 12胜  3负".
    if (text_ladderStr)
        text_ladderStr(fmt::format("天梯战绩: {}胜  {}负", record.ladderWin, record.ladderFail));
    const LadderHis& history = GameMan::Instance().EnsureLadderHis();
    if (item_ladderHis) {
        item_ladderHis->object().setActive(!history.list.empty());
        // front() needs a non-empty list, hence the second test; the note below shows in exactly
        // the opposite case.
        if (!history.list.empty())
            item_ladderHis->Setup(history.list.front());
    }
    show(emptyNote, history.list.empty());
    // The bonus marker shows as long as isFirstRename is still false.
    show(text_firstRenameTag, !record.guideInfo.isFirstRename);
}

void Panel_Rename::Pub_Init()
{
    // Btn_Ok and Btn_Close switch off this panel's own object, so each opening has to switch it on
    // again.
    object().setActive(true);
    if (input)
        input->setText(GameMan::Instance().record().name);
}

void Panel_Rename::Btn_RandomName()
{
    // Only fills the field; the record changes no earlier than Btn_Ok.
    if (input)
        input->setText(Common::GetRandomName());
}

void Panel_Rename::Btn_Ok()
{
    if (!input)
        return;
    // TextCensor also has an overload without arguments; the lambda picks the one that screens a
    // name.
    const AccountOutcome outcome = renamePlayer(GameMan::Instance().record(), input->text(), [](std::string_view name) {
        return TextCensorManage::TextCensor(name);
    });
    apply(outcome, input);
    // Any other outcome leaves the page open, so the player can try another name.
    if (outcome.renamed)
        object().setActive(false);
}

void Panel_Rename::Btn_Close()
{
    object().setActive(false);
}

std::optional<bool> Panel_DuiHuanMa::CheckServerCode(std::string_view code)
{
    return GameServerClient().checkRedeemCode(code);
}

void Panel_DuiHuanMa::Btn_Ok()
{
    if (!input)
        return;
    // CheckServerCode is passed as a callback and not called here; its empty optional keeps "no
    // answer" apart from "code refused".
    apply(redeemCode(GameMan::Instance().record(), input->text(), CheckServerCode), input);
}

void Panel_DuiHuanMa::Btn_Close()
{
    object().setActive(false);
}

void panelUserManage::onCreate()
{
    instance_ = Ref<panelUserManage>(this);
    Pub_Init();
}

void panelUserManage::Pub_Init()
{
    show(model_ladderHis, false);
    show(model_rename, false);
    show(model_DuiHuanMa, false);
    show(model_userInfo, true);
    if (userInfo)
        userInfo->Pub_Init();
}

void panelUserManage::Btn_GoRename()
{
    show(model_userInfo, false);
    show(model_rename, true);
    // Runs at each opening, so the field starts from the current name and not from an abandoned
    // edit.
    if (rename)
        rename->Pub_Init();
}

void panelUserManage::Btn_GoDuiHuanMa()
{
    show(model_userInfo, false);
    show(model_DuiHuanMa, true);
}

void panelUserManage::Btn_GoLadderHisList()
{
    show(model_userInfo, false);
    show(model_rename, false);
    show(model_ladderHis, true);
    if (ladderHis)
        ladderHis->Setup();
}

void panelUserManage::Btn_RenameClose()
{
    show(model_userInfo, true);
    // The name may have changed on the rename page, so the info page is filled again and not
    // merely shown.
    if (userInfo)
        userInfo->Pub_Init();
    show(model_rename, false);
}

void panelUserManage::Btn_DuiHuanMaClose()
{
    show(model_userInfo, true);
    if (userInfo)
        userInfo->Pub_Init();
    show(model_DuiHuanMa, false);
}

void panelUserManage::Btn_ladderHisClose()
{
    // Unlike the other two closes this only swaps pages; the info page keeps what its last
    // Pub_Init wrote.
    show(model_ladderHis, false);
    show(model_userInfo, true);
}

} // namespace zorvak
