/*
 * Keeps the entries sorted by score, shuffle and id behind a shared mutex. `add` holds it alone,
 * while lookups share it and walk outwards from one starting point in both directions.
 */
#include "server/ladder_index.h"

#include <limits>
#include <mutex>

namespace zorvak::server {
namespace {

Candidate candidateOf(const LadderIndex::Entry& entry)
{
    return {.id = entry.id, .score = entry.score, .userName = entry.userName, .mapName = entry.mapName};
}

} // namespace

void LadderIndex::add(std::vector<Entry> entries)
{
    std::unique_lock lock(mutex_);
    for (Entry& entry : entries)
        entries_.insert(std::move(entry));
}

std::pair<std::vector<Candidate>, std::vector<Candidate>> LadderIndex::around(int score, std::int32_t tieBreak,
                                                                              int count) const
{
    // The lowest id sorts this key ahead of the entries with the same score and shuffle, so such
    // ties land in the upper list.
    const Entry from{.score = score, .shuffle = tieBreak, .id = std::numeric_limits<int>::min()};
    std::pair<std::vector<Candidate>, std::vector<Candidate>> found;
    found.first.reserve(static_cast<std::size_t>(count));
    found.second.reserve(static_cast<std::size_t>(count));
    std::shared_lock lock(mutex_);
    const auto start = entries_.lower_bound(from);
    for (auto above = start; above != entries_.end() && static_cast<int>(found.first.size()) < count; ++above)
        found.first.push_back(candidateOf(*above));
    // `start` belongs to the upper list, so the iterator steps back before it is read.
    for (auto below = start; below != entries_.begin() && static_cast<int>(found.second.size()) < count;)
        found.second.push_back(candidateOf(*--below));
    return found;
}

} // namespace zorvak::server
