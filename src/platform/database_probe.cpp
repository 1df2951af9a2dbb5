#include "platform/database_probe.h"

#include <sqlite3.h>

#include <string>

namespace zorvak {

bool isUnreadableDatabase(const std::filesystem::path& file)
{
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (error || !std::filesystem::exists(status))
        return false;
    // A folder or another thing that is no file where the database should be is as unreadable as junk.
    if (!std::filesystem::is_regular_file(status))
        return true;
    sqlite3* database = nullptr;
    const std::string uri = "file:" + file.string() + "?immutable=1";
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    int code = sqlite3_open_v2(uri.c_str(), &database, flags, nullptr);
    if (code == SQLITE_OK)
        code = sqlite3_exec(database, "PRAGMA quick_check", nullptr, nullptr, nullptr);
    sqlite3_close(database);
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

} // namespace zorvak
