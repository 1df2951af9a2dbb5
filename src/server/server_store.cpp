#include "server/server_store.h"

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"
#include "server/json_text.h"
#include "server/ladder_index.h"
#include "server/lineup.h"
#include "server/lineup_generator.h"
#include "server/tower_tiers.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <map>
#include <stdexcept>

namespace zorvak::server {
namespace {

// 1: line-ups as uploaded, in `json`. 2: line-ups as JSON strings in `json_text`, and the columns that matchmaking
// chooses by in its indexes.
constexpr int schemaVersion = 2;
constexpr int busyMilliseconds = 5000;
// How long after a commit the connections still end their reads after each answer. A read kept open between answers
// keeps the log from being begun again from its start at the next commit, so while players upload the log would grow
// by all they send (a gigabyte in 15 s of the mixed-load bench); reads are kept only once uploads pause.
constexpr std::chrono::milliseconds uploadPause{1000};
constexpr sqlite3_int64 largestId = std::numeric_limits<std::int32_t>::max();
constexpr sqlite3_int64 keptLogs = 100000;

// The computer's line-ups of a new database: scores from beginners to the top, a climb of every kind, and two masters
// in every tier so that the board shows a history.
constexpr std::uint64_t firstRunSeed = 20261228;
constexpr int generatedLadders = 400;
constexpr int generatedClimbs = 150;
constexpr int mastersInTier = 2;
constexpr int lowestGeneratedScore = 100;
constexpr int highestGeneratedScore = 5000;
// The lowest and the highest tier are open at one end; their masters are made within 1000 of the other end.
constexpr int firstTierFloor = 500;
constexpr int lastTierSpan = 1000;

const char* const schema = R"sql(
CREATE TABLE IF NOT EXISTS setting (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS ladder (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_name TEXT NOT NULL, score INTEGER NOT NULL, json_text TEXT NOT NULL, create_time TEXT NOT NULL,
    play_pos TEXT NOT NULL, map_name TEXT NOT NULL, playable INTEGER NOT NULL, shuffle INTEGER NOT NULL,
    wins INTEGER NOT NULL DEFAULT 0, losses INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS ladder_near ON ladder (score, shuffle, user_name, map_name, playable) WHERE playable = 1;
CREATE TABLE IF NOT EXISTS climb (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_name TEXT NOT NULL, score INTEGER NOT NULL, json_text TEXT NOT NULL, round_count INTEGER NOT NULL,
    create_time TEXT NOT NULL, is_master INTEGER NOT NULL, message TEXT NOT NULL, floors INTEGER NOT NULL,
    playable INTEGER NOT NULL, shuffle INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS climb_near ON climb (score, shuffle, floors, user_name, playable) WHERE playable = 1;
CREATE INDEX IF NOT EXISTS climb_masters ON climb (score) WHERE playable = 1 AND is_master = 1;
CREATE TABLE IF NOT EXISTS question (
    id INTEGER PRIMARY KEY AUTOINCREMENT, text TEXT NOT NULL, upvotes INTEGER NOT NULL DEFAULT 0,
    create_time TEXT NOT NULL, answer TEXT NOT NULL DEFAULT '', answer_upvotes INTEGER, answer_time TEXT);
CREATE TABLE IF NOT EXISTS event_log (
    id INTEGER PRIMARY KEY AUTOINCREMENT, play_name TEXT NOT NULL, event_name TEXT NOT NULL,
    create_time TEXT NOT NULL);
)sql";

// Matchmaking chooses by columns that stand behind the line-up in a row, so with version 1's indexes it read the
// whole of every candidate's line-up; the indexes above hold all that it chooses by (`playable` too, or SQLite reads
// the row for it), and so does the ladder's index in memory, which is read from `ladder_near` at every start.
const char* const fromVersion1 = R"sql(
ALTER TABLE ladder RENAME COLUMN json TO json_text;
UPDATE ladder SET json_text = json_string_text(json_text);
ALTER TABLE climb RENAME COLUMN json TO json_text;
UPDATE climb SET json_text = json_string_text(json_text);
DROP INDEX IF EXISTS ladder_by_score;
DROP INDEX IF EXISTS climb_by_score;
)sql";

/// `json_string_text(text)`: the text as the JSON string that answers hold, for the move from version 1.
void jsonStringText(sqlite3_context* context, int, sqlite3_value** values)
{
    auto bytes = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
    std::string text;
    appendJsonString(text,
                     std::string_view(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_value_bytes(values[0]))));
    sqlite3_result_text64(context, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string jsonString(std::string_view text)
{
    std::string json;
    appendJsonString(json, text);
    return json;
}

std::string now()
{
    std::time_t seconds = std::chrono::system_clock::to_time_t(gameClock().now());
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

/// One prepared statement, reset for its next use when the borrower is done with it.
class Statement {
public:
    Statement(sqlite3* connection, sqlite3_stmt* statement) : connection_(connection), statement_(statement) {}
    ~Statement()
    {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, sqlite3_int64 value)
    {
        check(sqlite3_bind_int64(statement_, index, value));
        return *this;
    }

    Statement& bind(int index, std::string_view value)
    {
        check(sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
        return *this;
    }

    /// Steps once; true while there is a row.
    bool step()
    {
        int result = sqlite3_step(statement_);
        if (result == SQLITE_ROW)
            return true;
        if (result != SQLITE_DONE)
            fail();
        return false;
    }

    void run()
    {
        while (step()) {
        }
    }

    int integer(int column) { return sqlite3_column_int(statement_, column); }
    bool isNull(int column) { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

    std::string text(int column)
    {
        auto bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : std::string();
    }

private:
    void check(int result)
    {
        if (result != SQLITE_OK)
            fail();
    }

    [[noreturn]] void fail() { throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection_)); }

    sqlite3* connection_;
    sqlite3_stmt* statement_;
};

LadderRecord readLadder(Statement& row)
{
    return {.id = row.integer(0),
            .userName = row.text(1),
            .score = row.integer(2),
            .jsonText = row.text(3),
            .createTime = row.text(4),
            .playPos = row.text(5),
            .mapName = row.text(6)};
}

ClimbRecord readClimb(Statement& row)
{
    return {.id = row.integer(0),
            .userName = row.text(1),
            .score = row.integer(2),
            .jsonText = row.text(3),
            .roundCount = row.integer(4),
            .createTime = row.text(5),
            .isMaster = row.integer(6) != 0,
            .message = row.text(7)};
}

std::vector<Candidate> readCandidates(Statement& rows)
{
    std::vector<Candidate> read;
    while (rows.step())
        read.push_back({.id = rows.integer(0), .score = rows.integer(1)});
    return read;
}

std::vector<Candidate> nearest(std::vector<Candidate> above, std::vector<Candidate> below, int score, int count)
{
    auto distance = [score](const Candidate& candidate) {
        return std::abs(static_cast<long long>(candidate.score) - score);
    };
    std::vector<Candidate> merged;
    for (std::size_t index = 0; index < std::max(above.size(), below.size()); ++index) {
        if (index < above.size())
            merged.push_back(std::move(above[index]));
        if (index < below.size())
            merged.push_back(std::move(below[index]));
    }
    std::stable_sort(merged.begin(), merged.end(), [&](auto& a, auto& b) { return distance(a) < distance(b); });
    if (static_cast<int>(merged.size()) > count)
        merged.resize(count);
    return merged;
}

} // namespace

struct ServerStore::Database {
    sqlite3* connection = nullptr;
    /// The playable ladder records inserted since the last commit, for matchmaking's index once they are stored.
    std::vector<LadderIndex::Entry> insertedLadders;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements;
    SharedRandom& shuffles;
    /// The store's count of commits when this connection's read began, while one is open. A read stays open from one
    /// answer to the next until a commit makes it stale: beginning and ending one takes the file's locks and checks
    /// its size and log, a third of what fetching the line-up of a matchmaking answer costs.
    std::optional<std::uint64_t> readingSince;

    explicit Database(SharedRandom& source) : shuffles(source) {}

    ~Database()
    {
        endRead();
        for (auto& [sql, statement] : statements)
            sqlite3_finalize(statement);
        sqlite3_close(connection);
    }

    Statement prepare(std::string_view sql)
    {
        auto found = statements.find(sql);
        if (found == statements.end()) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v3(connection, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                   &statement, nullptr) != SQLITE_OK)
                throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection));
            found = statements.emplace(std::string(sql), statement).first;
        }
        return Statement(connection, found->second);
    }

    void execute(const char* sql)
    {
        char* message = nullptr;
        if (sqlite3_exec(connection, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            std::string reason = message ? message : "unknown";
            sqlite3_free(message);
            throw std::runtime_error("database: " + reason);
        }
    }

    /// The id of the row just inserted, which must stay a 32-bit number for the clients.
    int insertedId()
    {
        sqlite3_int64 id = sqlite3_last_insert_rowid(connection);
        if (id > largestId)
            throw std::runtime_error("database: no more record ids");
        return static_cast<int>(id);
    }

    std::int32_t shuffle() { return static_cast<std::int32_t>(shuffles.bits() & 0x7fffffff); }

    int insertLadder(const LadderUpload& upload)
    {
        const std::int32_t turn = shuffle();
        prepare("INSERT INTO ladder (user_name, score, json_text, create_time, play_pos, map_name, playable, shuffle) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")
            .bind(1, upload.userName)
            .bind(2, upload.score)
            .bind(3, jsonString(upload.json))
            .bind(4, now())
            .bind(5, upload.playPos)
            .bind(6, upload.mapName)
            .bind(7, upload.playable ? 1 : 0)
            .bind(8, turn)
            .run();
        const int id = insertedId();
        if (upload.playable)
            insertedLadders.push_back({.score = upload.score,
                                       .shuffle = turn,
                                       .id = id,
                                       .userName = upload.userName,
                                       .mapName = upload.mapName});
        return id;
    }

    /// Every playable ladder record, for matchmaking's index.
    std::vector<LadderIndex::Entry> playableLadders()
    {
        Statement rows = prepare("SELECT score, shuffle, id, user_name, map_name FROM ladder WHERE playable = 1");
        std::vector<LadderIndex::Entry> read;
        while (rows.step())
            read.push_back({.score = rows.integer(0),
                            .shuffle = rows.integer(1),
                            .id = rows.integer(2),
                            .userName = rows.text(3),
                            .mapName = rows.text(4)});
        return read;
    }

    int insertClimb(const ClimbUpload& upload)
    {
        prepare("INSERT INTO climb (user_name, score, json_text, round_count, create_time, is_master, message, floors, "
                "playable, shuffle) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)")
            .bind(1, upload.userName)
            .bind(2, upload.score)
            .bind(3, jsonString(upload.json))
            .bind(4, upload.roundCount)
            .bind(5, now())
            .bind(6, upload.isMaster ? 1 : 0)
            .bind(7, upload.message)
            .bind(8, upload.floors)
            .bind(9, upload.playable ? 1 : 0)
            .bind(10, shuffle())
            .run();
        return insertedId();
    }

    /// Reads from here on see every change of the first `commits` commits: the open read does when it began after
    /// them, else a new one is begun. It takes its state of the file at its first statement.
    void read(std::uint64_t commits)
    {
        if (readingSince == commits)
            return;
        endRead();
        prepare("BEGIN").run();
        readingSince = commits;
    }

    void endRead()
    {
        if (!readingSince)
            return;
        readingSince.reset();
        if (sqlite3_get_autocommit(connection))
            return;
        if (sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    }

    /// Runs `work` as one transaction: all of it is stored or nothing.
    template <class Work>
    auto transaction(Work&& work)
    {
        endRead();
        prepare("BEGIN IMMEDIATE").run();
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                prepare("COMMIT").run();
            } else {
                auto result = work();
                prepare("COMMIT").run();
                return result;
            }
        } catch (...) {
            sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    /// The layout that the file was written in; none for a new file.
    std::optional<int> storedVersion()
    {
        Statement row = prepare("SELECT value FROM setting WHERE key = 'schema'");
        if (!row.step())
            return std::nullopt;
        return std::atoi(row.text(0).c_str());
    }

    void recordVersion()
    {
        prepare("INSERT OR REPLACE INTO setting (key, value) VALUES ('schema', ?1)")
            .bind(1, std::to_string(schemaVersion))
            .run();
    }

    /// Brings a file of an older layout to the current one, in the transaction that opens it.
    void upgrade(const std::filesystem::path& file, int version)
    {
        if (version > schemaVersion)
            throw std::runtime_error("the database " + file.string() + " was written by a newer server");
        if (version == schemaVersion)
            return;
        logInfo("server: bringing the database {} from layout {} to {}", file.string(), version, schemaVersion);
        if (sqlite3_create_function_v2(connection, "json_string_text", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                       &jsonStringText, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection));
        execute(fromVersion1);
        recordVersion();
    }

    void fillWithComputerPlayers()
    {
        LineupGenerator generator(firstRunSeed);
        constexpr int scoreSpan = highestGeneratedScore - lowestGeneratedScore;
        for (int index = 0; index < generatedLadders; ++index) {
            GeneratedLadder made = generator.ladder(lowestGeneratedScore + index * scoreSpan / generatedLadders);
            insertLadder({.userName = made.player.playName,
                          .score = made.player.score,
                          .playPos = made.side,
                          .mapName = made.mapName,
                          .json = writeLineup(made.player.stageData),
                          .playable = true});
        }
        for (int index = 0; index < generatedClimbs; ++index)
            insertGeneratedClimb(generator.climb(lowestGeneratedScore + index * scoreSpan / generatedClimbs, false));
        for (const TowerTier& tier : towerTiers) {
            int lowest = std::max(tier.lowestScore, firstTierFloor);
            int highest = std::min(tier.highestScore, lowest + lastTierSpan);
            for (int master = 0; master < mastersInTier; ++master)
                insertGeneratedClimb(
                    generator.climb(lowest + (highest - lowest) * (master + 1) / (mastersInTier + 1), true));
        }
    }

    void insertGeneratedClimb(const GeneratedClimb& made)
    {
        insertClimb({.userName = made.player.playName,
                     .score = made.player.score,
                     .roundCount = 10 + towerFloors,
                     .isMaster = made.isMaster,
                     .json = writeLineup(made.player.towerRoundData),
                     .floors = towerFloors,
                     .playable = true});
    }

    /// Opens a connection; the first one of a store also makes the tables and fills a new file.
    void open(const std::filesystem::path& file, bool prepareFile)
    {
        if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open the database " + file.string() + ": " + sqlite3_errmsg(connection));
        sqlite3_busy_timeout(connection, busyMilliseconds);
        // Write-ahead logging with a sync at every commit: an answered upload is on the disk.
        execute("PRAGMA synchronous = FULL");
        // Pages are read, not mapped: the file grows with the uploads, and every connection then maps it anew, which
        // holds up every thread of the process; reads behind a stream of uploads took up to 150 ms that way.
        execute("PRAGMA mmap_size = 0");
        if (!prepareFile)
            return;
        execute("PRAGMA journal_mode = WAL");
        transaction([&] {
            execute(schema);
            if (std::optional<int> version = storedVersion()) {
                upgrade(file, *version);
                return;
            }
            logInfo("server: filling the new database {} with computer players", file.string());
            fillWithComputerPlayers();
            recordVersion();
        });
    }
};

ServerStore::ServerStore(const std::filesystem::path& file, std::uint64_t seed)
    : file_(file), shuffles_(seed), ladders_(std::make_unique<LadderIndex>())
{
    // SQLite counts its memory under one lock that every connection's every allocation takes, which is what many
    // matchmaking threads at once end up waiting for. The count can only be turned off before the first database
    // of the process opens, so a game that opened its preferences first keeps it.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    auto first = std::make_unique<Database>(shuffles_);
    first->open(file, true);
    first->insertedLadders.clear();
    ladders_->add(first->playableLadders());
    idle_.push_back(std::move(first));
}

ServerStore::~ServerStore() = default;

/// A connection of its own for the calling thread while the lease lasts, so that readers do not wait for each other;
/// or the connection of the thread's snapshot, which stays with the snapshot.
class ServerStore::Lease {
public:
    Lease(ServerStore& store, std::unique_ptr<Database> database)
        : store_(store), owned_(std::move(database)), database_(owned_.get())
    {
    }
    Lease(ServerStore& store, Database* held) : store_(store), database_(held) {}
    ~Lease()
    {
        if (owned_)
            store_.giveBack(std::move(owned_));
    }
    Lease(Lease&& other) noexcept : store_(other.store_), owned_(std::move(other.owned_)), database_(other.database_) {}
    Lease& operator=(const Lease&) = delete;

    Database* operator->() { return database_; }
    Database& operator*() { return *database_; }

private:
    ServerStore& store_;
    std::unique_ptr<Database> owned_;
    Database* database_;
};

thread_local ServerStore::Snapshot* ServerStore::held_ = nullptr;

std::unique_ptr<ServerStore::Database> ServerStore::idleDatabase()
{
    {
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            std::unique_ptr<Database> database = std::move(idle_.back());
            idle_.pop_back();
            return database;
        }
    }
    auto database = std::make_unique<Database>(shuffles_);
    database->open(file_, false);
    return database;
}

void ServerStore::giveBack(std::unique_ptr<Database> database)
{
    std::lock_guard lock(mutex_);
    // A stale read would wait here for its next borrower, and until then keep the log from being checkpointed. So
    // would a read given back while a commit is made: it is of the state before, and the checkpoint that follows the
    // commit, before the idle reads are ended, could copy nothing of it. Checked under the lock that the committer
    // takes to end the idle reads, so that a read kept here before the commit began is ended there.
    const auto sinceCommit =
        std::chrono::steady_clock::now().time_since_epoch() - std::chrono::steady_clock::duration(lastCommit_.load());
    if (committing_ || database->readingSince != commits_.load() || sinceCommit < uploadPause)
        database->endRead();
    idle_.push_back(std::move(database));
}

void ServerStore::endIdleReads()
{
    std::lock_guard lock(mutex_);
    for (const std::unique_ptr<Database>& database : idle_)
        database->endRead();
}

ServerStore::Lease ServerStore::borrow()
{
    if (held_ && &held_->store_ == this)
        return Lease(*this, held_->database_.get());
    std::unique_ptr<Database> database = idleDatabase();
    // Loaded after the caller chose from the ladder's index, which learns of a commit only after this count does:
    // whatever it chose is in the state read.
    database->read(commits_.load());
    return Lease(*this, std::move(database));
}

ServerStore::Snapshot::Snapshot(ServerStore& store) : store_(store)
{
    // A snapshot inside another reads as the outer one does.
    if (held_)
        return;
    database_ = store.idleDatabase();
    // A new read, which takes its state at its first statement: the records that the caller chooses from the
    // ladder's index before then are in it.
    database_->endRead();
    database_->read(store.commits_.load());
    held_ = this;
}

ServerStore::Snapshot::~Snapshot()
{
    if (held_ != this)
        return;
    held_ = nullptr;
    store_.giveBack(std::move(database_));
}

void ServerStore::write(const std::function<void(Database&)>& work)
{
    PendingWrite mine{.work = work};
    std::unique_lock lock(writeMutex_);
    pendingWrites_.push_back(&mine);
    while (!mine.done) {
        if (committing_) {
            written_.wait(lock);
            continue;
        }
        committing_ = true;
        std::vector<PendingWrite*> batch;
        batch.swap(pendingWrites_);
        lock.unlock();
        // The first commit after a pause finds the idle connections reading.
        endIdleReads();
        commit(batch);
        endIdleReads();
        lock.lock();
        committing_ = false;
        written_.notify_all();
    }
    if (mine.failure)
        std::rethrow_exception(mine.failure);
}

void ServerStore::commit(const std::vector<PendingWrite*>& batch)
{
    Lease database(*this, idleDatabase());
    std::vector<LadderIndex::Entry>& inserted = database->insertedLadders;
    try {
        database->transaction([&] {
            for (PendingWrite* change : batch) {
                const std::size_t before = inserted.size();
                database->prepare("SAVEPOINT change").run();
                try {
                    change->work(*database);
                } catch (...) {
                    change->failure = std::current_exception();
                    inserted.resize(before);
                    database->prepare("ROLLBACK TO change").run();
                }
                database->prepare("RELEASE change").run();
            }
        });
        // Counted before the index learns of the new records, so that a read which chose one of them is a new one.
        commits_.fetch_add(1);
        lastCommit_.store(std::chrono::steady_clock::now().time_since_epoch().count());
        ladders_->add(std::move(inserted));
    } catch (...) {
        for (PendingWrite* change : batch)
            if (!change->failure)
                change->failure = std::current_exception();
    }
    inserted.clear();
    for (PendingWrite* change : batch)
        change->done = true;
}

int ServerStore::addLadder(const LadderUpload& upload)
{
    int id = 0;
    write([&](Database& database) { id = database.insertLadder(upload); });
    return id;
}

void ServerStore::addLadders(const std::vector<LadderUpload>& uploads)
{
    write([&](Database& database) {
        for (const LadderUpload& upload : uploads)
            database.insertLadder(upload);
    });
}

int ServerStore::addClimb(const ClimbUpload& upload)
{
    int id = 0;
    write([&](Database& database) { id = database.insertClimb(upload); });
    return id;
}

int ServerStore::addQuestion(std::string_view text)
{
    int id = 0;
    write([&](Database& database) {
        database.prepare("INSERT INTO question (text, create_time) VALUES (?1, ?2)").bind(1, text).bind(2, now()).run();
        id = database.insertedId();
    });
    return id;
}

void ServerStore::addLog(std::string_view playName, std::string_view eventName)
{
    write([&](Database& database) {
        database.prepare("INSERT INTO event_log (play_name, event_name, create_time) VALUES (?1, ?2, ?3)")
            .bind(1, playName)
            .bind(2, eventName)
            .bind(3, now())
            .run();
        sqlite3_int64 id = database.insertedId();
        database.prepare("DELETE FROM event_log WHERE id <= ?1").bind(1, id - keptLogs).run();
    });
}

bool ServerStore::countLadderResult(int id, bool storedLineupWon)
{
    bool counted = false;
    write([&](Database& database) {
        database.prepare("UPDATE ladder SET wins = wins + ?2, losses = losses + ?3 WHERE id = ?1")
            .bind(1, id)
            .bind(2, storedLineupWon ? 1 : 0)
            .bind(3, storedLineupWon ? 0 : 1)
            .run();
        counted = sqlite3_changes(database.connection) > 0;
    });
    return counted;
}

std::vector<Candidate> ServerStore::nearLadders(int score, int count, std::int32_t tieBreak)
{
    auto [above, below] = ladders_->around(score, tieBreak, count);
    return nearest(std::move(above), std::move(below), score, count);
}

std::vector<Candidate> ServerStore::nearClimbs(int score, int floors, int count, std::int32_t tieBreak)
{
    Lease database = borrow();
    auto query = [&](const char* sql) {
        Statement rows = database->prepare(sql);
        rows.bind(1, score).bind(2, tieBreak).bind(3, count).bind(4, floors);
        return readCandidates(rows);
    };
    return nearest(query("SELECT id, score FROM climb WHERE playable = 1 AND floors >= ?4 AND "
                         "(score, shuffle) >= (?1, ?2) ORDER BY score, shuffle LIMIT ?3"),
                   query("SELECT id, score FROM climb WHERE playable = 1 AND floors >= ?4 AND "
                         "(score, shuffle) < (?1, ?2) ORDER BY score DESC, shuffle DESC LIMIT ?3"),
                   score, count);
}

std::optional<LadderRecord> ServerStore::ladder(int id)
{
    Lease database = borrow();
    Statement row = database->prepare(
        "SELECT id, user_name, score, json_text, create_time, play_pos, map_name FROM ladder WHERE id = ?1");
    row.bind(1, id);
    if (!row.step())
        return std::nullopt;
    return readLadder(row);
}

std::optional<LadderResults> ServerStore::ladderResults(int id)
{
    Lease database = borrow();
    Statement row = database->prepare("SELECT wins, losses FROM ladder WHERE id = ?1");
    row.bind(1, id);
    if (!row.step())
        return std::nullopt;
    return LadderResults{.wins = row.integer(0), .losses = row.integer(1)};
}

std::optional<ClimbRecord> ServerStore::climb(int id)
{
    Lease database = borrow();
    Statement row = database->prepare("SELECT id, user_name, score, json_text, round_count, create_time, is_master, "
                                      "message FROM climb WHERE id = ?1");
    row.bind(1, id);
    if (!row.step())
        return std::nullopt;
    return readClimb(row);
}

std::vector<ClimbRecord> ServerStore::masters(int lowest, int highest, int count)
{
    Lease database = borrow();
    Statement rows = database->prepare(
        "SELECT id, user_name, score, json_text, round_count, create_time, is_master, message FROM climb "
        "WHERE playable = 1 AND is_master = 1 AND score >= ?1 AND score < ?2 ORDER BY id DESC LIMIT ?3");
    rows.bind(1, lowest).bind(2, highest).bind(3, count);
    std::vector<ClimbRecord> found;
    while (rows.step())
        found.push_back(readClimb(rows));
    return found;
}

std::optional<ClimbRecord> ServerStore::nearestMaster(int score)
{
    std::vector<Candidate> candidates;
    {
        Lease database = borrow();
        auto query = [&](const char* sql) {
            Statement rows = database->prepare(sql);
            rows.bind(1, score);
            return readCandidates(rows);
        };
        candidates = nearest(query("SELECT id, score FROM climb WHERE playable = 1 AND is_master = 1 AND "
                                   "score >= ?1 ORDER BY score LIMIT 1"),
                             query("SELECT id, score FROM climb WHERE playable = 1 AND is_master = 1 AND "
                                   "score < ?1 ORDER BY score DESC LIMIT 1"),
                             score, 1);
    }
    if (candidates.empty())
        return std::nullopt;
    return climb(candidates.front().id);
}

std::vector<Question> ServerStore::questions(int first, int last)
{
    Lease database = borrow();
    Statement rows = database->prepare("SELECT id, text, upvotes, create_time, answer, answer_upvotes, answer_time "
                                       "FROM question ORDER BY id DESC LIMIT ?1 OFFSET ?2");
    rows.bind(1, last - first + 1).bind(2, first - 1);
    std::vector<Question> found;
    while (rows.step()) {
        Question question{.id = rows.integer(0),
                          .text = rows.text(1),
                          .upvotes = rows.integer(2),
                          .createTime = rows.text(3),
                          .answer = rows.text(4)};
        if (!rows.isNull(5))
            question.answerUpvotes = rows.integer(5);
        if (!rows.isNull(6))
            question.answerTime = rows.text(6);
        found.push_back(std::move(question));
    }
    return found;
}

StoreCounts ServerStore::counts()
{
    Lease database = borrow();
    auto count = [&](const char* sql) {
        Statement row = database->prepare(sql);
        row.step();
        return row.integer(0);
    };
    return {.ladders = count("SELECT count(*) FROM ladder"),
            .climbs = count("SELECT count(*) FROM climb"),
            .questions = count("SELECT count(*) FROM question"),
            .logs = count("SELECT count(*) FROM event_log")};
}

} // namespace zorvak::server
