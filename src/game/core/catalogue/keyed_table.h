#pragma once

// A table of shared records that keeps the order in which they were entered and finds them by key. The catalogues of
// the game (cards, heroes, items, gear) are such tables: the rules walk them in entry order, and some of them draw an
// entry by its position ("随机" skills of a monster line).

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zorvak {

template <class Record>
class KeyedTable {
public:
    using Entry = std::shared_ptr<const Record>;

    /// Enters a record under a key; a key entered twice keeps its first place and takes the newer record.
    void add(std::string key, Entry record)
    {
        auto [place, added] = index_.try_emplace(key, entries_.size());
        if (!added) {
            entries_[place->second].record = std::move(record);
            return;
        }
        entries_.push_back({std::move(key), std::move(record)});
    }

    /// The record under a key, or null.
    Entry find(std::string_view key) const
    {
        auto place = index_.find(std::string(key));
        if (place == index_.end())
            return nullptr;
        return entries_[place->second].record;
    }

    bool contains(std::string_view key) const { return index_.contains(std::string(key)); }
    std::size_t size() const { return entries_.size(); }
    const std::string& keyAt(std::size_t position) const { return entries_.at(position).key; }
    const Entry& at(std::size_t position) const { return entries_.at(position).record; }

    std::vector<std::string> keys() const
    {
        std::vector<std::string> result;
        result.reserve(entries_.size());
        for (const auto& entry : entries_)
            result.push_back(entry.key);
        return result;
    }

    std::vector<Entry> records() const
    {
        std::vector<Entry> result;
        result.reserve(entries_.size());
        for (const auto& entry : entries_)
            result.push_back(entry.record);
        return result;
    }

private:
    struct Slot {
        std::string key;
        Entry record;
    };

    std::vector<Slot> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

} // namespace zorvak
