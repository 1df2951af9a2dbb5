#include "server/foreign_database.h"

#include <sqlite3.h>

#include <optional>
#include <string>

namespace zorvak::server {
namespace {

// A file of this server, of any layout, marks it in its setting table; a new file has no table at all.
constexpr const char* kTableCount = "SELECT count(*) FROM sqlite_master WHERE type = 'table'";
constexpr const char* kLayoutMark = "SELECT count(*) FROM setting WHERE key = 'schema'";

/// The first column of the first row, or nothing when the statement cannot run.
std::optional<long long> count(sqlite3* database, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    std::optional<long long> result;
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        result = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return result;
}

} // namespace

bool isForeignDatabase(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return false;
    sqlite3* database = nullptr;
    const std::string uri = "file:" + file.string() + "?immutable=1";
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    bool foreign = false;
    if (sqlite3_open_v2(uri.c_str(), &database, flags, nullptr) == SQLITE_OK) {
        const std::optional<long long> tables = count(database, kTableCount);
        foreign = tables.value_or(0) > 0 && count(database, kLayoutMark).value_or(0) == 0;
    }
    sqlite3_close(database);
    return foreign;
}

} // namespace zorvak::server
