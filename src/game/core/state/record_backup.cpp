#include "game/core/state/record_backup.h"

#include "game/core/log/mono_base.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/preference_store.h"

#include <fmt/format.h>

#include <string>

namespace zorvak {

namespace {
constexpr int kMaxBackups = 1000;
} // namespace

std::optional<std::filesystem::path> keepUnreadableText(std::string_view key, std::string_view text,
                                                        std::string_view why)
{
    const std::filesystem::path base = dataFolderPath() / fmt::format("{}.txt", key);
    for (int number = 1; number <= kMaxBackups; ++number) {
        const std::filesystem::path backup = keptAsideName(base, number);
        std::error_code error;
        if (std::filesystem::exists(backup, error))
            continue;
        if (!writeFileAtomically(backup, text))
            break;
        writeConsoleError(fmt::format("{} cannot be read ({}); kept as {}", key, why, backup.string()));
        return backup;
    }
    writeConsoleError(fmt::format("{} cannot be read ({}) nor kept aside", key, why));
    return std::nullopt;
}

bool keepUnreadableOrHold(std::string_view key, std::string_view text, std::string_view why)
{
    if (keepUnreadableText(key, text, why))
        return true;
    preferences().holdStoredValue(std::string(key));
    return false;
}

} // namespace zorvak
