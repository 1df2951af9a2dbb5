#pragma once

// A small map that walks its entries in the order they were added, as the rules expect of the maps they walk.

#include <algorithm>
#include <utility>
#include <vector>

namespace zorvak {

template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    Value* find(const Key& key)
    {
        auto place = locate(key);
        return place == entries_.end() ? nullptr : &place->second;
    }
    const Value* find(const Key& key) const { return const_cast<OrderedMap*>(this)->find(key); }
    bool contains(const Key& key) const { return find(key) != nullptr; }

    /// The value of the key, added at the end with its default when absent.
    Value& operator[](const Key& key)
    {
        if (Value* value = find(key))
            return *value;
        entries_.emplace_back(key, Value{});
        return entries_.back().second;
    }

    bool erase(const Key& key)
    {
        auto place = locate(key);
        if (place == entries_.end())
            return false;
        entries_.erase(place);
        return true;
    }

    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    auto locate(const Key& key)
    {
        return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.first == key; });
    }

    std::vector<Entry> entries_;
};

} // namespace zorvak
