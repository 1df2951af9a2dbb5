#pragma once

// Matchmaking's first look at the ladder: every playable record's score, turn order, name and map in memory, in the
// order of the file's own index, so that choosing an opponent reads nothing from the file and only the chosen
// line-up is fetched. The store fills it when it opens and adds each upload once its commit is on the disk; records
// are never changed or dropped, so the names of the candidates it gives stay valid while it lasts.

#include "server/server_store.h"

#include <cstdint>
#include <set>
#include <shared_mutex>
#include <string>
#include <tuple>
#include <vector>

namespace zorvak::server {

class LadderIndex {
public:
    struct Entry {
        int score = 0;
        std::int32_t shuffle = 0;
        int id = 0;
        std::string userName;
        std::string mapName;
    };

    void add(std::vector<Entry> entries);

    /// Up to `count` records from (score, tieBreak) upwards, nearest first, and up to `count` below it, nearest first.
    std::pair<std::vector<Candidate>, std::vector<Candidate>> around(int score, std::int32_t tieBreak, int count) const;

private:
    struct Order {
        bool operator()(const Entry& a, const Entry& b) const { return key(a) < key(b); }
        static std::tuple<int, std::int32_t, int> key(const Entry& entry)
        {
            return {entry.score, entry.shuffle, entry.id};
        }
    };

    mutable std::shared_mutex mutex_;
    std::set<Entry, Order> entries_;
};

} // namespace zorvak::server
