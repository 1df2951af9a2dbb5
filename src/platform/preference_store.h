#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zorvak {

/// The game's preferences: the player record, the ladder history, the badges, the ad limits, the daily shop. A key
/// holds a text; numbers are kept as locale-free texts. Reads and writes work on memory; the game loop calls
/// `commitIfChanged()` at the end of every frame, which writes that frame's changes to one SQLite table in a single
/// transaction, and the store commits once more when it closes.
///
/// A commit that fails (a full disk) changes nothing on the disk, keeps the changes in memory, logs, and is tried
/// again at the next commit. A file that is not a store (no database, a damaged one, another program's database, a
/// folder) is kept aside under another name, never deleted, and the store starts empty; one that cannot be opened for
/// writing (a full or read-only disk) is read as it is and nothing is written to it. `opening()` tells which, so that
/// the game can say so. Main thread only.
class PreferenceStore {
public:
    enum class Opening {
        Read,       ///< the file was read, or made new
        KeptAside,  ///< the file was no store and was kept aside; a new one was made
        ReadOnly,   ///< the file was read but cannot be written: changes stay in memory
        MemoryOnly, ///< no file could be read or made: the store starts empty and changes stay in memory
    };

    /// Opens or makes the store. Should the file not open at all, the store still works, in memory only, and says so
    /// in the log.
    explicit PreferenceStore(const std::filesystem::path& file);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    ~PreferenceStore();

    bool hasKey(const std::string& key) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    /// The fallback also when the stored text is not a number of that kind.
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;

    void setString(const std::string& key, std::string value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);

    void deleteKey(const std::string& key);
    void deleteAll();

    /// Writes what changed since the last commit. True when everything is on the disk (also when nothing changed).
    bool commitIfChanged();

    /// Commits and closes the file; later changes stay in memory only.
    void close();

    /// Keeps the key as it stands on the disk for as long as the store lives: changes to it stay in memory, and
    /// `deleteAll` leaves it, so that no save replaces a text that could not be copied anywhere else.
    void holdStoredValue(const std::string& key);

    bool hasUncommittedChanges() const;
    /// Whether the store has a file behind it.
    bool isPersistent() const;
    Opening opening() const { return opening_; }
    /// Where an unreadable file went.
    const std::optional<std::filesystem::path>& keptAside() const { return keptAside_; }
    /// Whether the last commit failed (and the ones before it since the last that worked).
    bool savesFailing() const { return lastCommitFailed_; }

private:
    struct Database;

    /// Opens the file and reads it whole; on failure the store is left without a file.
    bool load();
    /// Reads the file without writing anything; on failure the store is left empty.
    bool loadReadOnly();

    std::unique_ptr<Database> database_;
    std::map<std::string, std::string, std::less<>> values_;
    // What the next commit writes: a value, or nothing for a deleted key.
    std::map<std::string, std::optional<std::string>> pending_;
    // Keys held as they were on the disk, with that text (nothing when they were not stored).
    std::map<std::string, std::optional<std::string>> held_;
    bool pendingDeleteAll_ = false;
    Opening opening_ = Opening::Read;
    std::optional<std::filesystem::path> keptAside_;
    bool lastCommitFailed_ = false;
    int lastError_ = 0;
};

} // namespace zorvak
