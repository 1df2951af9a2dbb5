/*
 * Runs the local profile list on top of the file storage. allPlayerNames is a copy of the stored
 * names that turns row indices into profiles, so it is read again after each change to the
 * storage. Adding and renaming share one input panel, and addType tells the OK button which was
 * meant. Before another record is loaded, the one in play is written back; then the current name
 * is stored and the load follows it.
 */
#include "game/menu/account/users_ui.h"

#include "engine/ui/input_field.h"
#include "game/core/startup/start_menu.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/menu/account/text_censor_manage.h"
#include "game/menu/account/typed_text.h"
#include "platform/json_record.h"

#include <algorithm>

namespace zorvak {

void UsersUI::onCreate()
{
    ShowAllName();
}

void UsersUI::ShowAllName()
{
    setShown(userListPanel, true);
    setShown(userAddPanel, false);
    allPlayerNames = storage.GetAllPlayerNames();
    const std::string& current = GameMan::Instance().currentAccountName;
    for (std::size_t row = 0; row < userPanels.size(); ++row) {
        // With two profiles and three rows, rows 0 and 1 are named and row 2 is hidden; the add
        // button stays, since 2 < 3.
        const bool named = row < allPlayerNames.size();
        if (named && setRowName)
            setRowName(row, allPlayerNames[row], allPlayerNames[row] == current);
        setShown(userPanels[row], named);
    }
    setShown(emptyNote, allPlayerNames.empty());
    setShown(btn_addUser, allPlayerNames.size() < userPanels.size());
}

void UsersUI::keepLiveRecord() const
{
    const GameMan& game = GameMan::Instance();
    if (!game.playData)
        return;
    if (!game.currentAccountName.empty()) {
        storage.UpdateAccount(game.currentAccountName, *game.playData);
        return;
    }
    // Progress made before any profile was chosen becomes a profile of its own, when the list can take it; a record
    // nobody has played yet is not worth a place.
    const bool played = writeRecord(*game.playData) != writeRecord(newStartRecord());
    // The comparison above is between the records' written forms, so any stored field that differs
    // from a new start counts as played.
    if (played && !trimTyped(game.playData->name).empty())
        storage.SavePlayerData(*game.playData);
}

void UsersUI::loadCurrent()
{
    if (StartMenu* menu = StartMenu::instance())
        menu->LoadCurUser();
    else
        zorvak::LoadCurUser();
}

void UsersUI::Btn_Choose_User(int index)
{
    // The index is checked against freshly read names, and the name is taken before
    // keepLiveRecord, which may add a profile.
    allPlayerNames = storage.GetAllPlayerNames();
    if (index < 0 || static_cast<std::size_t>(index) >= allPlayerNames.size())
        return;
    const std::string chosen = allPlayerNames[static_cast<std::size_t>(index)];
    // Must come before the load, which puts another record in play. Going from profile A to B
    // writes A under its own name, stores B as current, then loads B.
    keepLiveRecord();
    storage.SaveCurrentUser(chosen);
    setShown(screen, false);
    loadCurrent();
}

void UsersUI::Btn_Show_AddUser()
{
    addType = kAdding;
    Show_AddUser();
}

void UsersUI::Btn_Edit_User(int index)
{
    editUserIndex = index;
    addType = kEditing;
    Show_AddUser();
}

void UsersUI::Show_AddUser()
{
    // A negative index turns into a huge size_t in the cast and fails this test too.
    if (addType == kEditing && static_cast<std::size_t>(editUserIndex) < allPlayerNames.size()) {
        oldUserName = allPlayerNames[static_cast<std::size_t>(editUserIndex)];
        if (addUserName)
            addUserName->setText(oldUserName);
    }
    setShown(userListPanel, false);
    setShown(userAddPanel, true);
}

bool UsersUI::nameFree(const std::string& name) const
{
    // The list keeps a name only when it is not empty, holds no comma or line break and names no other profile.
    if (trimTyped(name).empty() || !BinaryFileDataStorage::isListableName(name))
        return false;
    // Compares against the cached list, so callers need allPlayerNames up to date. The trim above
    // only detects blank names; the comparison uses the name as typed.
    return std::find(allPlayerNames.begin(), allPlayerNames.end(), name) == allPlayerNames.end();
}

void UsersUI::Btn_AddUser_OK()
{
    const std::string name = addUserName ? addUserName->text() : std::string();
    if (addType == kAdding)
        addProfile(name);
    else if (addType == kEditing)
        renameProfile(name);
}

void UsersUI::addProfile(const std::string& name)
{
    if (nameFree(name)) {
        // A new profile is only stored; it becomes the one in play when the player chooses it.
        PlayerData record;
        record.name = name;
        record.score = kNewScore;
        record.gold = kNewGold;
        storage.SavePlayerData(record);
    } else {
        StartMenu::Pub_ShowHint(kNameTaken);
    }
    allPlayerNames = storage.GetAllPlayerNames();
    // Runs for a refused name as well: the field is emptied and the list comes back under the
    // hint.
    if (addUserName)
        addUserName->setText("");
    ShowAllName();
}

void UsersUI::renameProfile(const std::string& name)
{
    // An unchanged name has to leave here, because nameFree would find it in the list and call it
    // taken.
    if (name == oldUserName) {
        ShowAllName();
        return;
    }
    if (!nameFree(name)) {
        StartMenu::Pub_ShowHint(kNameTaken);
        return;
    }
    // Asked last because the call blocks; names the list cannot take never reach the service.
    // Refused and Failed both leave the input panel open.
    switch (TextCensorManage::TextCensor(name)) {
    case CensorVerdict::Refused:
        StartMenu::Pub_ShowHint(TextCensorManage::kRefusedToast);
        return;
    case CensorVerdict::Failed:
        return;
    case CensorVerdict::Passed:
        break;
    }
    // Has to precede ChangeUserName: the record in play is written under currentAccountName, which
    // may be the very name about to disappear.
    keepLiveRecord();
    if (!storage.ChangeUserName(oldUserName, name))
        return;
    GameMan& game = GameMan::Instance();
    // Otherwise the next keepLiveRecord would write to the old name.
    if (game.currentAccountName == oldUserName)
        game.currentAccountName = name;
    allPlayerNames = storage.GetAllPlayerNames();
    ShowAllName();
    // The record holds a name of its own besides the one it is stored under; both must agree
    // before loadCurrent reads it.
    PlayerData record = storage.LoadPlayerData(name);
    record.name = name;
    storage.UpdatePlayerData(record);
    // The renamed profile becomes current even if another one was in play.
    storage.SaveCurrentUser(name);
    loadCurrent();
    if (addUserName)
        addUserName->setText("");
}

void UsersUI::Btn_Del_User(int index)
{
    if (index >= 0 && static_cast<std::size_t>(index) < allPlayerNames.size())
        DeleteUser(allPlayerNames[static_cast<std::size_t>(index)]);
}

void UsersUI::DeleteUser(const std::string& userName)
{
    storage.DeletePlayerData(userName);
    // userName may refer to an element of this vector, so it must not be used once the list is
    // replaced.
    allPlayerNames = storage.GetAllPlayerNames();
    ShowAllName();
}

} // namespace zorvak
