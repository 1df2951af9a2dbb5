#pragma once

// The PC build's profile screen on the title screen: up to three local profiles, each a whole player record of its
// own. The player chooses one, adds one, renames one (the new name is screened) or deletes one; choosing or
// renaming makes it the current profile and loads it as the record in play. The record in play is written into its
// own profile first, so switching back and forth never loses progress.

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/core/accounts/binary_file_data_storage.h"
#include "game/core/log/mono_base.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class InputField;
class StartMenu;

class UsersUI final : public MonoBase {
public:
    static constexpr std::string_view kAdding = "添加";
    static constexpr std::string_view kEditing = "修改";
    static constexpr std::string_view kNameTaken = "该名称不可用";
    static constexpr int kNewGold = 50;
    static constexpr int kNewScore = 1000;

    // Bound by the scene.
    Ref<GameObject> userListPanel;
    Ref<GameObject> userAddPanel;
    std::array<Ref<GameObject>, BinaryFileDataStorage::kMaxAccounts> userPanels;
    /// Writes a name into a row's text, marking the profile in play.
    std::function<void(std::size_t row, std::string_view name, bool current)> setRowName;
    /// Says that there is no profile yet.
    Ref<GameObject> emptyNote;
    Ref<GameObject> btn_addUser;
    Ref<InputField> addUserName;
    /// The whole screen, which a choice closes.
    Ref<GameObject> screen;

    std::vector<std::string> allPlayerNames;
    std::string addType;
    int editUserIndex = 0;
    std::string oldUserName;
    /// Subscribers may listen; nothing raises it.
    std::vector<std::function<void()>> OnUserAdded;

    void ShowAllName();
    void Btn_Choose_User(int index);
    void Btn_Show_AddUser();
    void Btn_Edit_User(int index);
    void Show_AddUser();
    void Btn_AddUser_OK();
    void Btn_AddUser_cancel() { ShowAllName(); }
    void Btn_Del_User(int index);
    void DeleteUser(const std::string& userName);

    std::string_view typeName() const override { return "UsersUI"; }

protected:
    void onCreate() override;

private:
    void addProfile(const std::string& name);
    void renameProfile(const std::string& name);
    /// Writes the record in play into the profile it belongs to.
    void keepLiveRecord() const;
    void loadCurrent();
    bool nameFree(const std::string& name) const;

    BinaryFileDataStorage storage;
};

} // namespace zorvak
