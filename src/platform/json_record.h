#pragma once

#include "platform/json_text.h"
#include "platform/json_value.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <deque>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace zorvak {

/// Saved records and server answers as JSON. A record lists its fields once, for both directions, in a static
/// `fields()` that returns a tuple of `jsonField`s; their order is the order of the keys in the text:
///
///     struct StageHero {
///         std::string heroName;
///         int heroLv = 0;
///         std::vector<HeroCard> skillList;
///         static constexpr auto fields()
///         {
///             return std::tuple{jsonField("heroName", &StageHero::heroName), jsonField("heroLv", &StageHero::heroLv),
///                               jsonField("skillList", &StageHero::skillList)};
///         }
///     };
///
/// Fields may be texts, bools, integers, enumerations (as their integer), floats, doubles, other records and lists of
/// any of these. There are two sets of reading rules:
/// - `JsonRules::Record`, for what the game saves itself (the player record, the ladder history): keys match exactly,
///   a key that is absent keeps the default, a list that is present replaces the default list.
/// - `JsonRules::Wire`, for what comes from outside (server answers, the stage file): keys match ignoring case, and a
///   list is added to whatever the record's constructor already put in it.
/// Under both, null keeps the default, and a text that is null reads as "". Both write the same text.

template <class Record, class Member>
struct JsonField {
    std::string_view name;
    Member Record::*member;
};

template <class Record, class Member>
constexpr JsonField<Record, Member> jsonField(std::string_view name, Member Record::*member)
{
    return {name, member};
}

template <class Type>
concept JsonRecord = requires
{
    std::tuple_size<decltype(Type::fields())>::value;
};

enum class JsonRules { Record, Wire };

/// The outcome of reading a text into a record. A failure leaves the record as it was.
class [[nodiscard]] JsonStatus {
public:
    static JsonStatus success() { return JsonStatus({}); }
    static JsonStatus failure(std::string error) { return JsonStatus(std::move(error)); }

    bool ok() const { return error_.empty(); }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }

private:
    explicit JsonStatus(std::string error) : error_(std::move(error)) {}
    std::string error_;
};

namespace json_detail {

template <class Type>
struct IsVector : std::false_type {
};
template <class Item>
struct IsVector<std::vector<Item>> : std::true_type {
};
// A deque is a list whose items stay where they are when more are appended, for records that hand out references.
template <class Item>
struct IsVector<std::deque<Item>> : std::true_type {
};

template <class Type>
JsonValue encode(const Type& value);

template <JsonRecord Record>
JsonValue encodeRecord(const Record& record)
{
    JsonObject object;
    std::apply(
        [&](const auto&... fields) { (object.add(std::string(fields.name), encode(record.*fields.member)), ...); },
        Record::fields());
    return JsonValue{std::move(object)};
}

template <class Type>
JsonValue encode(const Type& value)
{
    if constexpr (std::is_same_v<Type, std::string>) {
        return JsonValue{value};
    } else if constexpr (std::is_same_v<Type, bool>) {
        return JsonValue{value};
    } else if constexpr (std::is_enum_v<Type>) {
        return JsonValue{static_cast<std::int64_t>(value)};
    } else if constexpr (std::is_integral_v<Type>) {
        static_assert(sizeof(Type) < sizeof(std::int64_t) || std::is_signed_v<Type>, "no unsigned 64-bit fields");
        return JsonValue{static_cast<std::int64_t>(value)};
    } else if constexpr (std::is_same_v<Type, float> || std::is_same_v<Type, double>) {
        return JsonValue{value};
    } else if constexpr (IsVector<Type>::value) {
        JsonArray array;
        if constexpr (requires { value.capacity(); })
            array.reserve(value.size());
        for (const auto& item : value)
            array.push_back(encode(item));
        return JsonValue{std::move(array)};
    } else {
        static_assert(JsonRecord<Type>, "a JSON field must be a text, number, bool, enumeration, record or list");
        return encodeRecord(value);
    }
}

/// Why reading failed, and where: each level puts its own field name or list index in front of the path.
struct JsonFault {
    std::string path;
    std::string problem;

    void insideField(std::string_view field);
    void insideItem(std::size_t index);
    std::string message() const;
};

std::string mismatch(const JsonValue& json, std::string_view expected);

/// The integer a JSON number stands for, if it is a whole number within [minimum, maximum].
bool readWhole(const JsonValue& json, std::int64_t minimum, std::int64_t maximum, std::int64_t& whole,
               JsonFault& fault);
bool readReal(const JsonValue& json, double& real, JsonFault& fault);
/// Whether a finite double rounds to a finite float.
bool fitsFloat(double real);

template <class Type>
bool decode(const JsonValue& json, Type& into, JsonRules rules, JsonFault& fault);

template <JsonRecord Record>
bool decodeRecord(const JsonValue& json, Record& record, JsonRules rules, JsonFault& fault)
{
    const auto* object = json.as<JsonObject>();
    if (object == nullptr) {
        fault.problem = mismatch(json, "an object");
        return false;
    }
    const auto readField = [&](const auto& field) {
        const JsonValue* value = object->find(field.name, rules == JsonRules::Wire);
        if (value == nullptr || decode(*value, record.*field.member, rules, fault))
            return true;
        fault.insideField(field.name);
        return false;
    };
    return std::apply([&](const auto&... fields) { return (readField(fields) && ...); }, Record::fields());
}

template <class List>
bool decodeList(const JsonValue& json, List& list, JsonRules rules, JsonFault& fault)
{
    const auto* array = json.as<JsonArray>();
    if (array == nullptr) {
        fault.problem = mismatch(json, "a list");
        return false;
    }
    if (rules == JsonRules::Record)
        list.clear();
    for (std::size_t index = 0; index < array->size(); ++index) {
        typename List::value_type item{};
        if (!decode((*array)[index], item, rules, fault)) {
            fault.insideItem(index);
            return false;
        }
        list.push_back(std::move(item));
    }
    return true;
}

template <class Number>
bool decodeNumber(const JsonValue& json, Number& into, JsonFault& fault)
{
    if constexpr (std::is_floating_point_v<Number>) {
        double real = 0;
        if (!readReal(json, real, fault))
            return false;
        if (std::is_same_v<Number, float> && !fitsFloat(real)) {
            fault.problem = "number out of range";
            return false;
        }
        into = static_cast<Number>(real);
    } else {
        using Integer = typename std::conditional_t<std::is_enum_v<Number>, std::underlying_type<Number>,
                                                    std::type_identity<Number>>::type;
        std::int64_t whole = 0;
        constexpr auto minimum = static_cast<std::int64_t>(std::numeric_limits<Integer>::min());
        constexpr auto maximum = static_cast<std::int64_t>(std::numeric_limits<Integer>::max());
        if (!readWhole(json, minimum, maximum, whole, fault))
            return false;
        into = static_cast<Number>(whole);
    }
    return true;
}

template <class Type>
bool decode(const JsonValue& json, Type& into, JsonRules rules, JsonFault& fault)
{
    if (json.isNull()) {
        if constexpr (std::is_same_v<Type, std::string>)
            into.clear();
        return true;
    }
    if constexpr (std::is_same_v<Type, std::string>) {
        if (const auto* text = json.as<std::string>()) {
            into = *text;
            return true;
        }
        fault.problem = mismatch(json, "a text");
        return false;
    } else if constexpr (std::is_same_v<Type, bool>) {
        if (const auto* flag = json.as<bool>()) {
            into = *flag;
            return true;
        }
        fault.problem = mismatch(json, "true or false");
        return false;
    } else if constexpr (std::is_arithmetic_v<Type> || std::is_enum_v<Type>) {
        return decodeNumber(json, into, fault);
    } else if constexpr (IsVector<Type>::value) {
        return decodeList(json, into, rules, fault);
    } else {
        return decodeRecord(json, into, rules, fault);
    }
}

JsonStatus failedParse(const JsonParseResult& parsed);

} // namespace json_detail

/// A record (or a list of them) as JSON text.
template <class Type>
std::string writeRecord(const Type& value, JsonStyle style = JsonStyle::Compact)
{
    return writeJson(json_detail::encode(value), style);
}

/// Fills `into` from a JSON text under the given rules. On failure `into` is left as it was.
template <class Type>
JsonStatus readJsonInto(std::string_view text, Type& into, JsonRules rules)
{
    const JsonParseResult parsed = parseJson(text);
    if (!parsed.ok())
        return json_detail::failedParse(parsed);
    Type filled = into;
    json_detail::JsonFault fault;
    if (!json_detail::decode(parsed.value, filled, rules, fault))
        return JsonStatus::failure(fault.message());
    into = std::move(filled);
    return JsonStatus::success();
}

/// Reads what the game saved itself.
template <class Type>
JsonStatus readRecord(std::string_view text, Type& into)
{
    return readJsonInto(text, into, JsonRules::Record);
}

/// Reads what came from outside: a server answer or the stage file.
template <class Type>
JsonStatus readWire(std::string_view text, Type& into)
{
    return readJsonInto(text, into, JsonRules::Wire);
}

} // namespace zorvak
