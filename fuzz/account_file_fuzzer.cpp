// The local accounts as the game reads them from the data folder: the account list and an enciphered record file.
// The input is the list's text, a zero byte, then the record file's bytes.

#include "fuzz_setup.h"
#include "game/core/accounts/binary_file_data_storage.h"
#include "platform/files.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zorvak::fuzzing::setUpOnce();
    const std::string_view input = zorvak::fuzzing::textOf(data, size);
    const std::size_t split = std::min(input.find('\0'), input.size());
    const std::filesystem::path root = zorvak::fuzzing::fuzzFolder() / "accounts";
    std::filesystem::remove_all(root);
    const zorvak::BinaryFileDataStorage storage(root);
    zorvak::writeFileAtomically(root / zorvak::BinaryFileDataStorage::userListFilePath,
                                std::string(input.substr(0, split)));
    const std::string record = split < input.size() ? std::string(input.substr(split + 1)) : std::string();
    zorvak::writeFileAtomically(root / zorvak::BinaryFileDataStorage::usersFolderPath / "record.dat", record);
    for (const std::string& name : storage.GetAllPlayerNames())
        (void)storage.LoadPlayerData(name);
    (void)storage.LoadPlayerData("玩家");
    return 0;
}
