/*
 * Starts the server on a database written in its first layout and checks that the old line-ups
 * come back exactly as they were uploaded, after more than one start. The fixture stops the
 * server, builds the old file with plain SQLite calls, and starts the server on it. The test then
 * reads one ladder record and one tower master, restarts, reads them again, and finally uploads a
 * new line-up to see that old and new records work side by side.
 */
#include "server/game_lineups.h"
#include "server/server_fixture.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

namespace zorvak::testing {
namespace {

// A database as the first layout wrote it: line-ups as they were uploaded, in `json`.
constexpr const char* firstLayout = R"sql(
CREATE TABLE setting (key TEXT PRIMARY KEY, value TEXT NOT NULL);
INSERT INTO setting VALUES ('schema', '1');
CREATE TABLE ladder (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_name TEXT NOT NULL, score INTEGER NOT NULL, json TEXT NOT NULL, create_time TEXT NOT NULL,
    play_pos TEXT NOT NULL, map_name TEXT NOT NULL, playable INTEGER NOT NULL, shuffle INTEGER NOT NULL,
    wins INTEGER NOT NULL DEFAULT 0, losses INTEGER NOT NULL DEFAULT 0);
CREATE INDEX ladder_by_score ON ladder (score, shuffle) WHERE playable = 1;
CREATE TABLE climb (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_name TEXT NOT NULL, score INTEGER NOT NULL, json TEXT NOT NULL, round_count INTEGER NOT NULL,
    create_time TEXT NOT NULL, is_master INTEGER NOT NULL, message TEXT NOT NULL, floors INTEGER NOT NULL,
    playable INTEGER NOT NULL, shuffle INTEGER NOT NULL);
CREATE INDEX climb_by_score ON climb (score, shuffle) WHERE playable = 1;
CREATE INDEX climb_masters ON climb (score) WHERE playable = 1 AND is_master = 1;
CREATE TABLE question (
    id INTEGER PRIMARY KEY AUTOINCREMENT, text TEXT NOT NULL, upvotes INTEGER NOT NULL DEFAULT 0,
    create_time TEXT NOT NULL, answer TEXT NOT NULL DEFAULT '', answer_upvotes INTEGER, answer_time TEXT);
CREATE TABLE event_log (
    id INTEGER PRIMARY KEY AUTOINCREMENT, play_name TEXT NOT NULL, event_name TEXT NOT NULL,
    create_time TEXT NOT NULL);
)sql";

// Used for both old records and far above ordinary scores, so that a request at this score finds
// the ladder record and the climb falls into the highest tower tier.
constexpr int lonelyScore = 2000000;

class OlderDatabaseTest : public ServerTest {
protected:
    /// Replaces the server's database by one of the first layout holding the given line-ups, and starts again.
    void startOnFirstLayout(const std::string& ladderJson, const std::string& climbJson)
    {
        // The server has to let go of its database before the file is replaced. The order matters
        // at the end too: the connection made here is closed before the server starts on the new
        // file.
        stop();
        std::filesystem::remove(database());
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open(database().c_str(), &connection), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(connection, firstLayout, nullptr, nullptr, nullptr), SQLITE_OK);
        // The score and the line-up are bound as ?1 and ?2, so the JSON needs no escaping for SQL.
        // The remaining values are fixed, with playable set to 1 so that the row counts as one
        // that can be served.
        insert(connection,
               "INSERT INTO ladder (user_name, score, json, create_time, play_pos, map_name, playable, "
               "shuffle) VALUES ('老玩家', ?1, ?2, '2026-01-02T03:04:05Z', '左', '战场-石头广场', 1, 7)",
               ladderJson);
        // Five floors, a round count of 15 and the master flag agree with one another. The message
        // holds quotes and a backslash, which must be escaped when the answer is written as JSON.
        insert(connection,
               "INSERT INTO climb (user_name, score, json, round_count, create_time, is_master, message, "
               "floors, playable, shuffle) VALUES ('老塔主', ?1, ?2, 15, '2026-01-02T03:04:05Z', 1, "
               "'\"引号\" 和 \\', 5, 1, 7)",
               climbJson);
        sqlite3_close(connection);
        start();
    }

private:
    // Both statements must take the score as ?1 and the JSON as ?2, since the same two bindings
    // serve the ladder and the climb.
    static void insert(sqlite3* connection, const char* sql, const std::string& json)
    {
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr), SQLITE_OK);
        sqlite3_bind_int(statement, 1, lonelyScore);
        sqlite3_bind_text(statement, 2, json.data(), static_cast<int>(json.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        sqlite3_finalize(statement);
    }
};

TEST_F(OlderDatabaseTest, LineupsOfTheFirstLayoutAreServedAsTheyWereUploadedAfterEveryStart)
{
    std::string ladderJson = ladderLineup({.name = "Hero_014", .cards = 3, .x = -6.5, .y = 1.25});
    std::string climbJson = towerLineup(5, {.name = "Hero_014"});
    startOnFirstLayout(ladderJson, climbJson);

    // The first pass reads after the server's first start on the old file, the second after a
    // restart on the same file. A conversion that ran twice, or lost something when saved, would
    // show up in the second.
    for (int start = 0; start < 2; ++start) {
        std::optional<Ladder> ladder = client().getLadderData(lonelyScore);
        ASSERT_TRUE(ladder) << "start " << start;
        EXPECT_EQ(ladder->Json, ladderJson);
        EXPECT_EQ(ladder->UserName, "老玩家");
        EXPECT_EQ(ladder->CreateTime, "2026-01-02T03:04:05Z");
        nlohmann::json masters = fetch("GetTowerMaster");
        // Tiers are listed from lowest to highest, so the old climb belongs to the last one, and
        // its score must put it first there.
        const nlohmann::json& top = masters.back().at("list").at(0);
        EXPECT_EQ(top.at("Json"), climbJson);
        EXPECT_EQ(top.at("TowerMessage"), "\"引号\" 和 \\");
        restart();
    }
    // Stands 1000 above the old record, so that asking for its exact score returns the new line-up
    // and not the old one.
    LadderLineupUpload upload = matchUpload("新玩家", lonelyScore + 1000, ladderMatch({.name = "Hero_001"}));
    ASSERT_TRUE(client().addData(upload));
    EXPECT_EQ(client().getLadderData(lonelyScore + 1000).value().Json, writeRecord(upload.rounds));
}

} // namespace
} // namespace zorvak::testing
