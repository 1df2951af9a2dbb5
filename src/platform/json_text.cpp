/*
 * Turns JSON text into a JsonValue tree and back. For reading, the nlohmann SAX parser sends
 * events to a TreeBuilder, which hangs each value on the innermost open container; a callback that
 * returns false stops the parse, and finish hands out either the tree or the error. For writing, a
 * Writer walks the tree recursively and appends to one string, passing the depth down for the
 * indentation. Each call makes its own builder or writer, so calls share no state.
 */
#include "platform/json_text.h"

#include "platform/utf8.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <type_traits>

namespace zorvak {
namespace {

// Far deeper than any record of the game; a text nested deeper is refused rather than allowed to exhaust the stack.
constexpr std::size_t kMaxDepth = 256;
constexpr int kIndentWidth = 2;
// The longest number is a double such as -1.7976931348623157e+308, with 24 characters, so to_chars
// cannot run out of room and its error code needs no check.
constexpr std::size_t kNumberBuffer = 32;

/// Builds a JsonValue from the parser's events without recursion.
class TreeBuilder {
public:
    using Json = nlohmann::json;

    bool null() { return place(JsonValue{}) != nullptr; }
    bool boolean(bool value) { return place(JsonValue{value}) != nullptr; }
    bool number_integer(Json::number_integer_t value) { return place(JsonValue{std::int64_t{value}}) != nullptr; }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return place(JsonValue{value}) != nullptr; }
    bool string(Json::string_t& value) { return place(JsonValue{std::move(value)}) != nullptr; }
    bool binary(Json::binary_t&) { return fail("binary data in JSON text"); }
    bool key(Json::string_t& value)
    {
        // Kept until the event for its value arrives, when place moves it into the object.
        pendingKey_ = std::move(value);
        return true;
    }
    bool start_object(std::size_t) { return open(JsonValue{JsonObject{}}); }
    bool start_array(std::size_t) { return open(JsonValue{JsonArray{}}); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool number_unsigned(Json::number_unsigned_t value)
    {
        // Up to INT64_MAX the integer stays exact. 9223372036854775808, one more, becomes a
        // double, and larger values may lose digits.
        if (value <= static_cast<Json::number_unsigned_t>(INT64_MAX))
            return number_integer(static_cast<std::int64_t>(value));
        return place(JsonValue{static_cast<double>(value)}) != nullptr;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& failure)
    {
        return fail(failure.what());
    }

    JsonParseResult finish(bool parsed)
    {
        if (parsed && error_.empty())
            return {std::move(root_), {}};
        // A parse that stopped half-way leaves a partial root, so an empty value is returned with
        // the error.
        return {{}, error_.empty() ? std::string("unreadable JSON text") : std::move(error_)};
    }

private:
    JsonValue root_;
    // The containers being filled, innermost last. Each points into its parent, which grows only once it is
    // innermost again, so the pointers stay valid while they are used.
    std::vector<JsonValue*> open_;
    std::string pendingKey_;
    std::string error_;

    // Returns false so that a callback can pass the result straight on and stop the parser.
    bool fail(std::string message)
    {
        error_ = std::move(message);
        return false;
    }

    // Puts a value where the parser stands: at the root if no container is open, otherwise at the
    // end of the innermost array or object. The returned address lets open go on filling a
    // container in place.
    JsonValue* place(JsonValue value)
    {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        JsonValue::Data& parent = open_.back()->data;
        if (auto* array = std::get_if<JsonArray>(&parent)) {
            array->push_back(std::move(value));
            return &array->back();
        }
        auto& object = std::get<JsonObject>(parent);
        // Duplicate keys are both stored; JsonObject::find makes the last one count.
        object.add(std::move(pendingKey_), std::move(value));
        return &object.values.back();
    }

    bool open(JsonValue container)
    {
        // Tested before the container is placed, so 256 nested containers are accepted and the
        // 257th is refused.
        if (open_.size() >= kMaxDepth)
            return fail(fmt::format("JSON text nested deeper than {} levels", kMaxDepth));
        open_.push_back(place(std::move(container)));
        return true;
    }

    bool close()
    {
        open_.pop_back();
        return true;
    }
};

class Writer {
public:
    explicit Writer(JsonStyle style) : indented_(style == JsonStyle::Indented) {}

    // Moves the text out, so it is called once, after the writing is done.
    std::string take() { return std::move(out_); }

    // The depth is the number of containers around the value. The visit picks an overload by the
    // stored type, and the container overloads call back here for their items.
    void write(const JsonValue& value, int depth)
    {
        std::visit([&](const auto& content) { writeContent(content, depth); }, value.data);
    }

private:
    bool indented_;
    std::string out_;

    void writeContent(std::monostate, int) { out_ += "null"; }
    void writeContent(bool value, int) { out_ += value ? "true" : "false"; }
    void writeContent(std::int64_t value, int) { writeNumber(value); }
    void writeContent(double value, int) { writeNumber(value); }
    void writeContent(float value, int) { writeNumber(value); }
    void writeContent(const std::string& value, int) { writeString(value); }

    /// Integers in full, floats and doubles in their own shortest form; what is not finite has no JSON form.
    template <class Number>
    void writeNumber(Number value)
    {
        if constexpr (std::is_floating_point_v<Number>) {
            if (!std::isfinite(value)) {
                out_ += "null";
                return;
            }
        }
        std::array<char, kNumberBuffer> buffer{};
        // A double of 5.0 comes out as 5 and is read back as an integer, which is why readReal
        // accepts integers too.
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
        out_.append(buffer.data(), end.ptr);
    }

    void writeContent(const JsonArray& array, int depth)
    {
        out_ += '[';
        for (std::size_t index = 0; index < array.size(); ++index) {
            startItem(index, depth + 1);
            write(array[index], depth + 1);
        }
        endContainer(array.empty(), depth);
        out_ += ']';
    }

    void writeContent(const JsonObject& object, int depth)
    {
        out_ += '{';
        for (std::size_t index = 0; index < object.keys.size(); ++index) {
            startItem(index, depth + 1);
            writeString(object.keys[index]);
            out_ += indented_ ? ": " : ":";
            write(object.values[index], depth + 1);
        }
        endContainer(object.keys.empty(), depth);
        out_ += '}';
    }

    void startItem(std::size_t index, int depth)
    {
        if (index > 0)
            out_ += ',';
        newLine(depth);
    }

    // An empty container closes at once, as [] or {}. Otherwise the bracket returns to the
    // container's own depth: in an indented object at depth 0, the keys stand two blanks in and
    // the closing brace none.
    void endContainer(bool empty, int depth)
    {
        if (!empty)
            newLine(depth);
    }

    void newLine(int depth)
    {
        if (!indented_)
            return;
        out_ += '\n';
        out_.append(static_cast<std::size_t>(depth) * kIndentWidth, ' ');
    }

    void writeString(std::string_view text)
    {
        if (isValidUtf8(text))
            writeEscaped(text);
        else
            writeEscaped(sanitizeUtf8(text));
    }

    /// Copies runs of plain characters whole; only quotes, backslashes and control characters need a closer look.
    void writeEscaped(std::string_view text)
    {
        out_ += '"';
        std::size_t plainFrom = 0;
        for (std::size_t index = 0; index < text.size(); ++index) {
            // Unsigned, so that UTF-8 bytes from 0x80 up count as plain; as signed characters they
            // would be negative and pass for control characters.
            const auto byte = static_cast<unsigned char>(text[index]);
            if (byte >= 0x20 && byte != '"' && byte != '\\')
                continue;
            // For a"b, the quote at index 1 first flushes the a, then is escaped, and plainFrom
            // becomes 2; the b is added after the loop.
            out_.append(text.substr(plainFrom, index - plainFrom));
            writeCharacter(text[index]);
            plainFrom = index + 1;
        }
        out_.append(text.substr(plainFrom));
        out_ += '"';
    }

    void writeCharacter(char character)
    {
        switch (character) {
        case '"':
            out_ += "\\\"";
            return;
        case '\\':
            out_ += "\\\\";
            return;
        case '\n':
            out_ += "\\n";
            return;
        case '\r':
            out_ += "\\r";
            return;
        case '\t':
            out_ += "\\t";
            return;
        default:
            break;
        }
        if (static_cast<unsigned char>(character) < 0x20)
            out_ += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
        else
            out_ += character;
    }
};

} // namespace

JsonParseResult parseJson(std::string_view text)
{
    TreeBuilder builder;
    try {
        const bool parsed = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
        return builder.finish(parsed);
    } catch (const std::exception& failure) {
        // Exceptions raised while the tree is built, such as for lack of memory, also become an
        // error in the result.
        return {{}, failure.what()};
    }
}

std::string writeJson(const JsonValue& value, JsonStyle style)
{
    Writer writer(style);
    writer.write(value, 0);
    return writer.take();
}

} // namespace zorvak
