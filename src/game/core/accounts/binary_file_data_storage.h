#pragma once

// The PC build's local profiles: up to three accounts on one machine, each a whole player record in an enciphered
// file of its own under "UsersData", with the list of accounts in "userList.txt" (a line of name, comma and file
// name each) and the current account's name in "CurrentUser.txt". Every operation reads the files afresh, and every
// file is written under a temporary name and renamed, so a crash never leaves half a list or half a record.

#include "game/core/records/player_data.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class BinaryFileDataStorage {
public:
    static constexpr const char* usersFolderPath = "UsersData";
    static constexpr const char* currentUserFilePath = "CurrentUser.txt";
    static constexpr const char* userListFilePath = "userList.txt";
    static constexpr int kMaxAccounts = 3;
    static constexpr const char* kDefaultName = "玩家";
    static constexpr int kDefaultScore = 1000;
    static constexpr int kDefaultGold = 50;

    /// The files live in `root`, the data folder by default; makes "UsersData" when missing.
    explicit BinaryFileDataStorage(const std::filesystem::path& root = {});

    /// A new account named `data.name` holding `data`; refused (false) for a fourth account, a name already
    /// listed, or a name holding a comma or a line break, which the list could not keep.
    bool SavePlayerData(const PlayerData& data) const;
    /// The stored record, or a new default one when there is none; an unreadable file is copied aside first.
    PlayerData LoadPlayerData(const std::string& userName) const;
    /// Overwrites the record of the account named `data.name`.
    void UpdatePlayerData(const PlayerData& data) const;
    void SaveChangedPlayerData(const PlayerData& changedData) const { UpdatePlayerData(changedData); }
    /// Overwrites the record of an account by its listed name, whatever name the record itself carries.
    bool UpdateAccount(const std::string& userName, const PlayerData& data) const;
    /// Renames an account in the list; its file keeps its name. Refused for a name the list could not keep.
    bool ChangeUserName(const std::string& oldUserName, const std::string& newUserName) const;
    std::vector<std::string> GetAllPlayerNames() const;
    std::optional<std::string> GetFileNameFromUserList(const std::string& userName) const;
    void SaveCurrentUser(const std::string& userName) const;
    /// The current account; on the very first start it makes the default account first.
    std::string LoadCurrentUser() const;
    /// The current account when one is stored and still listed; makes nothing.
    std::optional<std::string> listedCurrentUser() const;
    void DeletePlayerData(const std::string& userName) const;

    /// Whether the list can keep a name: no comma, no line break.
    static bool isListableName(std::string_view name);

    std::filesystem::path recordPath(const std::string& fileName) const;
    const std::filesystem::path& listPath() const { return listPath_; }
    const std::filesystem::path& currentUserPath() const { return currentUserPath_; }

private:
    struct ListLine {
        std::string text;
        /// Set for a line that counts: a name and a plain file name.
        std::optional<std::pair<std::string, std::string>> account;
    };

    std::vector<ListLine> readList() const;
    bool writeList(const std::vector<ListLine>& lines, std::string_view separator, bool trailing) const;
    bool writeRecordFile(const std::string& fileName, const PlayerData& data) const;

    std::filesystem::path usersFolder_;
    std::filesystem::path listPath_;
    std::filesystem::path currentUserPath_;
};

} // namespace zorvak
