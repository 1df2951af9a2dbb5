/*
 * Stores accounts as list lines that point to enciphered record files. A lookup goes from the user
 * name through the list to a file name, and from there to the record, so a record without a list
 * line cannot be reached by name. Saving writes the record before its line, and deleting removes
 * the record before its line. Changes to the list read every line, alter the set and write it all
 * back. Between calls an object holds nothing but its three paths.
 */
#include "game/core/accounts/binary_file_data_storage.h"

#include "game/core/game_settings.h"
#include "game/core/log/mono_base.h"
#include "game/core/state/startup_notices.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/json_record.h"
#include "platform/machine.h"

#include <fmt/format.h>

namespace zorvak {

namespace {

// isListableName spells out this comma as well, so the two must change together.
constexpr char kFieldSeparator = ',';
constexpr std::string_view kRecordExtension = ".dat";
constexpr int kMaxKeptCopies = 1000;

std::filesystem::path rootOrData(const std::filesystem::path& root)
{
    return root.empty() ? dataFolderPath() : root;
}

// Reading and writing must see the same pass phrase setting, since a record enciphered under
// another one does not decipher.
AesKey key()
{
    return accountKey(gameSetting(setting_key::kAccountPassPhrase));
}

/// A file name that stays inside the accounts folder.
bool isPlainFileName(std::string_view name)
{
    return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name != "." && name != "..";
}

// Only a line with exactly one comma counts: "hero,a1.dat" gives hero and a1.dat, while
// "hero,x,a1.dat" gives nothing. The file name is checked too, because recordPath joins it to the
// folder as it stands and a path separator or ".." would lead elsewhere.
std::optional<std::pair<std::string, std::string>> accountOf(const std::string& line)
{
    const std::size_t comma = line.find(kFieldSeparator);
    if (comma == std::string::npos || line.find(kFieldSeparator, comma + 1) != std::string::npos)
        return std::nullopt;
    std::string fileName = line.substr(comma + 1);
    if (!isPlainFileName(fileName))
        return std::nullopt;
    return std::pair{line.substr(0, comma), std::move(fileName)};
}

/// Copies a record that could not be read beside itself, under the first free kept-aside name.
void copyAside(const std::filesystem::path& path)
{
    // Earlier copies are never overwritten: the first number without a file is taken and tried
    // once, whether or not the copy succeeds. With all 1000 names in use no copy is made.
    for (int number = 1; number <= kMaxKeptCopies; ++number) {
        const std::filesystem::path copy = keptAsideName(path, number);
        std::error_code error;
        if (std::filesystem::exists(copy, error))
            continue;
        std::filesystem::copy_file(path, copy, error);
        if (error)
            writeConsoleError("cannot keep a copy of " + path.string() + ": " + error.message());
        return;
    }
}

} // namespace

BinaryFileDataStorage::BinaryFileDataStorage(const std::filesystem::path& root)
    : usersFolder_(rootOrData(root) / usersFolderPath), listPath_(rootOrData(root) / userListFilePath),
      currentUserPath_(rootOrData(root) / currentUserFilePath)
{
    // A folder that already exists sets no error. A failure is only logged, and the object is
    // still built.
    std::error_code error;
    std::filesystem::create_directories(usersFolder_, error);
    if (error)
        writeConsoleError("cannot make " + usersFolder_.string() + ": " + error.message());
}

bool BinaryFileDataStorage::isListableName(std::string_view name)
{
    return name.find_first_of(",\r\n") == std::string_view::npos;
}

std::filesystem::path BinaryFileDataStorage::recordPath(const std::string& fileName) const
{
    return usersFolder_ / fileName;
}

std::vector<BinaryFileDataStorage::ListLine> BinaryFileDataStorage::readList() const
{
    std::vector<ListLine> lines;
    const std::optional<std::string> text = readFile(listPath_);
    if (!text)
        return lines;
    std::size_t begin = 0;
    while (begin < text->size()) {
        std::size_t end = text->find('\n', begin);
        if (end == std::string::npos)
            end = text->size();
        std::string line = text->substr(begin, end - begin);
        // ChangeUserName ends lines with "\r\n" and the other writers with "\n"; a '\r' left in
        // place would become part of the file name.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Lines that hold no account are kept as well, so that writeList puts them back unchanged.
        lines.push_back({.text = line, .account = accountOf(line)});
        begin = end + 1;
    }
    return lines;
}

// Only the text of each line is written, so a change made to account alone would be lost.
bool BinaryFileDataStorage::writeList(const std::vector<ListLine>& lines, std::string_view separator,
                                      bool trailing) const
{
    std::string text;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        text += lines[index].text;
        // For lines A and B, trailing gives a separator after both; without it there is one,
        // between them. readList takes either form.
        if (trailing || index + 1 < lines.size())
            text += separator;
    }
    return writeFileAtomically(listPath_, text);
}

bool BinaryFileDataStorage::writeRecordFile(const std::string& fileName, const PlayerData& data) const
{
    const Bytes cipher = aesEncrypt(toBytes(writeRecord(data)), key());
    return writeFileAtomically(recordPath(fileName), toText(cipher));
}

std::vector<std::string> BinaryFileDataStorage::GetAllPlayerNames() const
{
    std::vector<std::string> names;
    for (const ListLine& line : readList())
        if (line.account)
            names.push_back(line.account->first);
    return names;
}

std::optional<std::string> BinaryFileDataStorage::GetFileNameFromUserList(const std::string& userName) const
{
    std::error_code error;
    // A missing list is first created empty; if that fails, the answer is the same as for an
    // unlisted name.
    if (!std::filesystem::exists(listPath_, error) && !writeFileAtomically(listPath_, ""))
        return std::nullopt;
    // If a name is listed twice, the first line wins.
    for (const ListLine& line : readList())
        if (line.account && line.account->first == userName)
            return line.account->second;
    return std::nullopt;
}

bool BinaryFileDataStorage::SavePlayerData(const PlayerData& data) const
{
    if (!isListableName(data.name)) {
        MonoBase::P2("帐号名不能含逗号或换行.");
        return false;
    }
    const std::vector<std::string> names = GetAllPlayerNames();
    // The count is taken before the new account is added: two accounts leave room for a third,
    // three do not.
    if (static_cast<int>(names.size()) >= kMaxAccounts) {
        MonoBase::P2("帐号过多.");
        return false;
    }
    if (std::find(names.begin(), names.end(), data.name) != names.end()) {
        MonoBase::P2("重复的帐号.");
        return false;
    }
    // The file name does not depend on the account name, so a rename need not move the file, and
    // the name may hold characters a file system would refuse.
    const std::string fileName = newGuidText() + std::string(kRecordExtension);
    // The record comes first, so the list never gains a line for a record that failed to be
    // written.
    if (!writeRecordFile(fileName, data)) {
        writeStandardOutput("Error saving data: cannot write " + recordPath(fileName).string());
        return false;
    }
    std::vector<ListLine> lines = readList();
    const std::string line = data.name + kFieldSeparator + fileName;
    lines.push_back({.text = line, .account = accountOf(line)});
    if (!writeList(lines, "\n", true)) {
        writeStandardOutput("Error saving data: cannot write " + listPath_.string());
        return false;
    }
    return true;
}

PlayerData BinaryFileDataStorage::LoadPlayerData(const std::string& userName) const
{
    const std::optional<std::string> fileName = GetFileNameFromUserList(userName);
    if (!fileName) {
        writeStandardOutput("No saved data found for user: " + userName + ".");
        return PlayerData{};
    }
    const std::filesystem::path path = recordPath(*fileName);
    const std::optional<std::string> cipher = readFile(path);
    if (!cipher) {
        writeStandardOutput("Error loading data: cannot read " + path.string());
        return PlayerData{};
    }
    const std::optional<Bytes> plain = aesDecrypt(toBytes(*cipher), key());
    PlayerData data;
    // Failed deciphering and failed parsing end in one status, so both take the same path below.
    const JsonStatus status = plain ? readRecord(toText(*plain), data) : JsonStatus::failure("it does not decipher");
    if (status.ok())
        return data;
    writeStandardOutput("Error loading data: " + path.string() + ": " + status.error());
    // The copy has to be made now, because a later UpdateAccount writes to this same path and
    // would replace the unreadable original.
    copyAside(path);
    addStartupNotice(startup_notice::kAccountUnreadable);
    // A fresh record goes out instead of data, so nothing a failed read may have put there reaches
    // the caller.
    return PlayerData{};
}

void BinaryFileDataStorage::UpdatePlayerData(const PlayerData& data) const
{
    UpdateAccount(data.name, data);
}

bool BinaryFileDataStorage::UpdateAccount(const std::string& userName, const PlayerData& data) const
{
    const std::optional<std::string> fileName = GetFileNameFromUserList(userName);
    if (!fileName) {
        writeStandardOutput("未找到名为 " + userName + " 的玩家对应的文件。");
        return false;
    }
    if (!writeRecordFile(*fileName, data)) {
        writeStandardOutput("更新玩家数据时出现错误: cannot write " + recordPath(*fileName).string());
        return false;
    }
    return true;
}

// The record itself is not touched and still carries its earlier name. UpdatePlayerData looks up
// data.name, so it finds the renamed account only once that field holds the new name;
// UpdateAccount takes the listed name instead.
bool BinaryFileDataStorage::ChangeUserName(const std::string& oldUserName, const std::string& newUserName) const
{
    if (!isListableName(newUserName)) {
        MonoBase::P2("帐号名不能含逗号或换行.");
        return false;
    }
    std::vector<ListLine> lines = readList();
    for (ListLine& line : lines) {
        if (!line.account || line.account->first != oldUserName)
            continue;
        line.text = newUserName + kFieldSeparator + line.account->second;
        line.account->first = newUserName;
    }
    if (!writeList(lines, "\r\n", false)) {
        writeStandardOutput("在更新用户列表文件时出现错误: cannot write " + listPath_.string());
        return false;
    }
    return true;
}

void BinaryFileDataStorage::SaveCurrentUser(const std::string& userName) const
{
    writeFileAtomically(currentUserPath_, userName);
}

std::string BinaryFileDataStorage::LoadCurrentUser() const
{
    // The stored name is returned as it stands, without a look at the list; listedCurrentUser
    // makes that check.
    if (const std::optional<std::string> current = readFile(currentUserPath_))
        return *current;
    PlayerData data;
    data.name = kDefaultName;
    data.score = kDefaultScore;
    data.gold = kDefaultGold;
    SavePlayerData(data);
    SaveCurrentUser(kDefaultName);
    return kDefaultName;
}

std::optional<std::string> BinaryFileDataStorage::listedCurrentUser() const
{
    std::optional<std::string> current = readFile(currentUserPath_);
    if (!current || !GetFileNameFromUserList(*current))
        return std::nullopt;
    return current;
}

void BinaryFileDataStorage::DeletePlayerData(const std::string& userName) const
{
    const std::optional<std::string> fileName = GetFileNameFromUserList(userName);
    MonoBase::P2("DeletePlayerData userFileName" + fileName.value_or(""));
    if (!fileName) {
        MonoBase::P2("No saved data found for user: " + userName + ".");
        return;
    }
    std::error_code error;
    if (!std::filesystem::exists(recordPath(*fileName), error)) {
        MonoBase::P2("File not found for user: " + userName + ".");
        return;
    }
    std::filesystem::remove(recordPath(*fileName), error);
    std::vector<ListLine> lines = readList();
    // The comma belongs to the prefix: deleting "hero" must not also drop the line of "hero2".
    const std::string prefix = userName + kFieldSeparator;
    std::erase_if(lines, [&](const ListLine& line) { return line.text.starts_with(prefix); });
    writeList(lines, "\n", true);
    MonoBase::P2("Deleted data for user: " + userName + ".");
}

} // namespace zorvak
