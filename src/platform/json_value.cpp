/*
 * Stores a JSON object as two parallel lists and finds keys by linear search from the end.
 */
#include "platform/json_value.h"

#include <algorithm>

namespace zorvak {
namespace {

bool sameIgnoringCase(std::string_view left, std::string_view right)
{
    // ASCII only, whatever the locale: keys are field names, and Chinese bytes must never change.
    const auto lower = [](char character) {
        return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
    };
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [&](char one, char other) { return lower(one) == lower(other); });
}

} // namespace

void JsonObject::add(std::string key, JsonValue value)
{
    // The lists grow together, since find pairs them by index. Growth may move the values, so a
    // pointer from find must not be used after an add.
    keys.push_back(std::move(key));
    values.push_back(std::move(value));
}

const JsonValue* JsonObject::find(std::string_view key, bool ignoreCase) const
{
    for (auto index = keys.size(); index-- > 0;) {
        if (keys[index] == key)
            return &values[index];
    }
    if (!ignoreCase)
        return nullptr;
    // Reached when no key matched exactly: with HP and then hp stored, asking for HP still gives
    // the first.
    for (auto index = keys.size(); index-- > 0;) {
        if (sameIgnoringCase(keys[index], key))
            return &values[index];
    }
    return nullptr;
}

} // namespace zorvak
