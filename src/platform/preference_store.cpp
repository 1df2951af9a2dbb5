#include "platform/preference_store.h"

#include "platform/files.h"
#include "platform/log.h"
#include "platform/number_text.h"

#include <sqlite3.h>

namespace zorvak {
namespace {

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT)";
constexpr const char* kSelectAll = "SELECT key, value FROM preferences";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)";
constexpr const char* kDelete = "DELETE FROM preferences WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM preferences";
constexpr int kBusyTimeoutMs = 2000;
// With a write-ahead log, a commit appends to the log without waiting for the disk; a power cut may then lose the
// last frames' changes, but never leaves a broken store. Waiting for the disk at every frame that saved would cost a
// millisecond of the frame.
constexpr const char* kJournal = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL";

/// A prepared statement, finalised when it goes out of scope.
class Statement {
public:
    Statement(sqlite3* database, const char* sql)
    {
        if (sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr) != SQLITE_OK)
            statement_ = nullptr;
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    bool valid() const { return statement_ != nullptr; }
    sqlite3_stmt* get() const { return statement_; }

    void bind(int index, std::string_view text)
    {
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }

    std::string column(int index) const
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
        const int length = sqlite3_column_bytes(statement_, index);
        return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(length));
    }

    /// Runs a statement that gives no rows.
    bool run() { return sqlite3_step(statement_) == SQLITE_DONE; }

private:
    sqlite3_stmt* statement_ = nullptr;
};

sqlite3* openFile(const std::filesystem::path& file)
{
    sqlite3* database = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &database, flags, nullptr) != SQLITE_OK) {
        logError("cannot open the preferences {}: {}", file.string(), sqlite3_errmsg(database));
        sqlite3_close(database);
        return nullptr;
    }
    sqlite3_busy_timeout(database, kBusyTimeoutMs);
    sqlite3_exec(database, kJournal, nullptr, nullptr, nullptr);
    return database;
}

/// Opens the file for reading only, touching nothing beside it: on a full or read-only disk the write-ahead index
/// cannot be made, and the store can still be read this way.
sqlite3* openReadOnly(const std::filesystem::path& file)
{
    sqlite3* database = nullptr;
    const std::string uri = "file:" + file.string() + "?immutable=1";
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(uri.c_str(), &database, flags, nullptr) != SQLITE_OK) {
        sqlite3_close(database);
        return nullptr;
    }
    return database;
}

bool execute(sqlite3* database, const char* sql)
{
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

/// Reads every row. SQLite finds out that a file is not a database only on the first read, which then fails with
/// SQLITE_NOTADB.
int readAll(sqlite3* database, std::map<std::string, std::string, std::less<>>& values, bool create = true)
{
    if (create && !execute(database, kCreateTable))
        return sqlite3_errcode(database);
    Statement select(database, kSelectAll);
    if (!select.valid())
        return sqlite3_errcode(database);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW)
        values.insert_or_assign(select.column(0), select.column(1));
    return step == SQLITE_DONE ? SQLITE_OK : step;
}

/// A file that is no database, a damaged one, or a database of something else (its "preferences" table has other
/// columns, so that the read fails as a wrong statement) is no store of ours.
bool isDamaged(int code)
{
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR;
}

/// A folder or other thing that SQLite cannot open where the store should be.
bool isNoFile(const std::filesystem::path& file)
{
    std::error_code error;
    const auto status = std::filesystem::symlink_status(file, error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

std::filesystem::path withSuffix(const std::filesystem::path& file, const char* suffix)
{
    return std::filesystem::path(file).concat(suffix);
}

/// Keeps a damaged store aside together with its write-ahead log, so that the new store does not pick up a log that
/// belongs to the old one. The shared-memory index holds nothing of its own and is dropped.
std::optional<std::filesystem::path> keepAsideWithLog(const std::filesystem::path& file)
{
    const auto aside = keepAside(file);
    if (!aside)
        return std::nullopt;
    std::error_code ignored;
    if (std::filesystem::exists(withSuffix(file, "-wal"), ignored))
        std::filesystem::rename(withSuffix(file, "-wal"), withSuffix(*aside, "-wal"), ignored);
    std::filesystem::remove(withSuffix(file, "-shm"), ignored);
    return aside;
}

} // namespace

struct PreferenceStore::Database {
    sqlite3* handle = nullptr;
    std::filesystem::path file;

    ~Database() { sqlite3_close(handle); }
};

PreferenceStore::PreferenceStore(const std::filesystem::path& file) : database_(std::make_unique<Database>())
{
    database_->file = file;
    if (load())
        return;
    if (isDamaged(lastError_) || isNoFile(file)) {
        keptAside_ = keepAsideWithLog(file);
        opening_ = keptAside_ && load() ? Opening::KeptAside : Opening::MemoryOnly;
    } else {
        opening_ = loadReadOnly() ? Opening::ReadOnly : Opening::MemoryOnly;
    }
    if (database_->handle == nullptr)
        logError("preferences are kept in memory only and will be lost at exit");
}

bool PreferenceStore::loadReadOnly()
{
    sqlite3* database = openReadOnly(database_->file);
    const int read = database == nullptr ? SQLITE_CANTOPEN : readAll(database, values_, false);
    sqlite3_close(database);
    if (read == SQLITE_OK) {
        logError("the preferences {} can be read but not written", database_->file.string());
        return true;
    }
    values_.clear();
    return false;
}

bool PreferenceStore::load()
{
    values_.clear();
    database_->handle = openFile(database_->file);
    if (database_->handle == nullptr) {
        lastError_ = SQLITE_CANTOPEN;
        return false;
    }
    lastError_ = readAll(database_->handle, values_);
    if (lastError_ == SQLITE_OK)
        return true;
    logError("cannot read the preferences {}: {}", database_->file.string(), sqlite3_errstr(lastError_));
    sqlite3_close(database_->handle);
    database_->handle = nullptr;
    values_.clear();
    return false;
}

PreferenceStore::~PreferenceStore()
{
    close();
}

bool PreferenceStore::hasKey(const std::string& key) const
{
    return values_.contains(key);
}

std::string PreferenceStore::getString(const std::string& key, const std::string& fallback) const
{
    const auto value = values_.find(key);
    return value == values_.end() ? fallback : value->second;
}

int PreferenceStore::getInt(const std::string& key, int fallback) const
{
    const auto value = values_.find(key);
    return value == values_.end() ? fallback : parseInt(value->second).value_or(fallback);
}

float PreferenceStore::getFloat(const std::string& key, float fallback) const
{
    const auto value = values_.find(key);
    return value == values_.end() ? fallback : parseFloat(value->second).value_or(fallback);
}

void PreferenceStore::setString(const std::string& key, std::string value)
{
    const auto known = values_.find(key);
    if (known != values_.end() && known->second == value)
        return;
    values_.insert_or_assign(key, value);
    pending_.insert_or_assign(key, std::move(value));
}

void PreferenceStore::setInt(const std::string& key, int value)
{
    setString(key, integerText(value));
}

void PreferenceStore::setFloat(const std::string& key, float value)
{
    setString(key, shortestText(value));
}

void PreferenceStore::deleteKey(const std::string& key)
{
    if (values_.erase(key) > 0)
        pending_.insert_or_assign(key, std::nullopt);
}

void PreferenceStore::deleteAll()
{
    values_.clear();
    pending_.clear();
    pendingDeleteAll_ = true;
}

void PreferenceStore::holdStoredValue(const std::string& key)
{
    if (held_.contains(key))
        return;
    const auto value = values_.find(key);
    const bool changed = pending_.contains(key) || pendingDeleteAll_;
    held_.insert_or_assign(key, value == values_.end() || changed ? std::nullopt : std::optional(value->second));
    logWarning("the preference {} is kept as it stands on the disk for this run", key);
}

bool PreferenceStore::hasUncommittedChanges() const
{
    return pendingDeleteAll_ || !pending_.empty();
}

bool PreferenceStore::isPersistent() const
{
    return database_->handle != nullptr;
}

bool PreferenceStore::commitIfChanged()
{
    if (!hasUncommittedChanges())
        return true;
    sqlite3* database = database_->handle;
    if (database == nullptr) {
        lastCommitFailed_ = true;
        return false;
    }
    bool written = execute(database, "BEGIN IMMEDIATE");
    if (written && pendingDeleteAll_)
        written = execute(database, kDeleteAll);
    Statement upsert(database, kUpsert);
    Statement remove(database, kDelete);
    written = written && upsert.valid() && remove.valid();
    auto changes = pending_;
    for (const auto& [key, stored] : held_) {
        if (pendingDeleteAll_)
            changes.insert_or_assign(key, stored);
        else
            changes.erase(key);
    }
    for (auto change = changes.begin(); written && change != changes.end(); ++change) {
        Statement& statement = change->second ? upsert : remove;
        sqlite3_reset(statement.get());
        statement.bind(1, change->first);
        if (change->second)
            statement.bind(2, *change->second);
        written = statement.run();
    }
    written = written && execute(database, "COMMIT");
    if (!written) {
        // Only the first failure in a row is logged, so that a full disk does not fill the log once a frame.
        if (!lastCommitFailed_)
            logError("could not save the preferences {}: {}", database_->file.string(), sqlite3_errmsg(database));
        execute(database, "ROLLBACK");
        lastCommitFailed_ = true;
        return false;
    }
    if (lastCommitFailed_)
        logInfo("the preferences are saved again");
    lastCommitFailed_ = false;
    pending_.clear();
    pendingDeleteAll_ = false;
    return true;
}

void PreferenceStore::close()
{
    if (database_->handle == nullptr)
        return;
    if (!commitIfChanged())
        logError("preferences changed since the last save are lost");
    sqlite3_close(database_->handle);
    database_->handle = nullptr;
}

} // namespace zorvak
