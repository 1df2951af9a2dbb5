#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zorvak {

/// A JSON document held as plain values, between the text and the game's records. Numbers keep the kind they were
/// read or written as: a 32-bit float is written in its own shortest form ("1.8"), not widened to 1.7999999523.
struct JsonValue;

/// A JSON object: its keys in the order they were read or written.
struct JsonObject {
    std::vector<std::string> keys;
    std::vector<JsonValue> values;

    void add(std::string key, JsonValue value);
    /// The value under `key`, or null. With `ignoreCase`, an exact match is still preferred; with duplicate keys, the
    /// last one counts.
    const JsonValue* find(std::string_view key, bool ignoreCase = false) const;
};

using JsonArray = std::vector<JsonValue>;

struct JsonValue {
    using Data = std::variant<std::monostate, bool, std::int64_t, double, float, std::string, JsonArray, JsonObject>;

    Data data;

    JsonValue() = default;
    JsonValue(Data value) : data(std::move(value)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(data); }

    template <class Kind>
    const Kind* as() const
    {
        return std::get_if<Kind>(&data);
    }
};

} // namespace zorvak
