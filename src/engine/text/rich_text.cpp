/*
 * Turns tagged text into spans of letters that share a style. The parser walks the source from one
 * '<' to the next; readTag checks what stands between the brackets, and OpenTags applies it to a
 * stack for the tag's kind. Text before an accepted tag is written out with the style that held
 * until then, while a refused tag stays in the source and is written out later as ordinary
 * letters. Link tags also add an id to the result, and spans refer to it by index.
 */
#include "engine/text/rich_text.h"

#include "platform/utf8.h"

#include <array>
#include <charconv>

namespace zorvak {
namespace {

/// Longer than any tag we write; stops a stray '<' from scanning a whole book.
constexpr std::size_t kLongestTag = 128;
constexpr int kLargestSize = 400;

// The digits carry no '#', because readColor strips it from written values before it calls
// Color::hex and passes these on as they are.
struct NamedColor {
    std::string_view name;
    std::string_view hex;
};

constexpr std::array kNamedColors{
    NamedColor{.name = "aqua", .hex = "00FFFF"},    NamedColor{.name = "black", .hex = "000000"},
    NamedColor{.name = "blue", .hex = "0000FF"},    NamedColor{.name = "brown", .hex = "A52A2A"},
    NamedColor{.name = "cyan", .hex = "00FFFF"},    NamedColor{.name = "darkblue", .hex = "0000A0"},
    NamedColor{.name = "fuchsia", .hex = "FF00FF"}, NamedColor{.name = "green", .hex = "008000"},
    NamedColor{.name = "grey", .hex = "808080"},    NamedColor{.name = "lightblue", .hex = "ADD8E6"},
    NamedColor{.name = "lime", .hex = "00FF00"},    NamedColor{.name = "magenta", .hex = "FF00FF"},
    NamedColor{.name = "maroon", .hex = "800000"},  NamedColor{.name = "navy", .hex = "000080"},
    NamedColor{.name = "olive", .hex = "808000"},   NamedColor{.name = "orange", .hex = "FFA500"},
    NamedColor{.name = "purple", .hex = "800080"},  NamedColor{.name = "red", .hex = "FF0000"},
    NamedColor{.name = "silver", .hex = "C0C0C0"},  NamedColor{.name = "teal", .hex = "008080"},
    NamedColor{.name = "white", .hex = "FFFFFF"},   NamedColor{.name = "yellow", .hex = "FFFF00"},
};

enum class TagKind { Color, Size, Bold, Italic, Link };

struct TagName {
    std::string_view name;
    TagKind kind;
    bool takesValue;
};

constexpr std::array kTagNames{
    TagName{.name = "color", .kind = TagKind::Color, .takesValue = true},
    TagName{.name = "size", .kind = TagKind::Size, .takesValue = true},
    TagName{.name = "b", .kind = TagKind::Bold, .takesValue = false},
    TagName{.name = "i", .kind = TagKind::Italic, .takesValue = false},
    TagName{.name = "link", .kind = TagKind::Link, .takesValue = true},
};

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::optional<Color> readColor(std::string_view value)
{
    // A '#' commits the value to being digits: #FF0000 and #FF000080 pass, while #F00 is refused
    // and not looked up as a name. Color::hex is thus called from here with 6 or 8 hex digits
    // only.
    if (value.starts_with('#')) {
        const auto digits = value.substr(1);
        const bool wellFormed =
            (digits.size() == 6 || digits.size() == 8) && std::all_of(digits.begin(), digits.end(), isHexDigit);
        if (!wellFormed)
            return std::nullopt;
        return Color::hex(digits);
    }
    // Names match exactly, in lower case, so "Red" is refused and its tag shows as written.
    for (const auto& named : kNamedColors) {
        if (named.name == value)
            return Color::hex(named.hex);
    }
    return std::nullopt;
}

std::optional<int> readSize(std::string_view value)
{
    int size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // from_chars stops at the first character that is not part of the number, so the end must be
    // checked too: "24px" reads 24 but stops early and is refused. Numbers too large for an int
    // come back as an error, and 0, negatives and 401 fall to the range check.
    if (error != std::errc{} || end != value.data() + value.size() || size <= 0 || size > kLargestSize)
        return std::nullopt;
    return size;
}

std::string_view unquote(std::string_view value)
{
    // Only a matching pair is removed: "shop" loses its quotes, while a lone quote or two
    // different ones stay part of the value. The size check keeps a single quote character from
    // counting as both ends.
    const bool quoted =
        value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

/// One tag as written, before it is checked against what is open.
struct Tag {
    TagKind kind;
    bool closing;
    std::string_view value;
};

std::optional<Tag> readTag(std::string_view inside)
{
    const bool closing = inside.starts_with('/');
    if (closing)
        inside.remove_prefix(1);
    // The name ends at the first '=', so a link id may contain further ones. Names are compared
    // whole, which makes "b " or "B" no tag at all.
    const auto equals = inside.find('=');
    const auto name = inside.substr(0, equals);
    const auto value = equals == std::string_view::npos ? std::string_view{} : unquote(inside.substr(equals + 1));
    for (const auto& tag : kTagNames) {
        if (tag.name != name)
            continue;
        const bool hasValue = equals != std::string_view::npos;
        // A closing tag must have no value, and an opening one must have a value exactly when its
        // kind takes one: </size=3>, <b=1> and <color> are all refused.
        if (closing ? hasValue : hasValue != tag.takesValue)
            return std::nullopt;
        return Tag{tag.kind, closing, value};
    }
    return std::nullopt;
}

/// The open tags, innermost last; each kind keeps its own stack, so tags of different kinds may cross.
class OpenTags {
public:
    // False means the value could not be read; nothing has been pushed then, and the tag stays in
    // the text as written.
    bool open(const Tag& tag, RichText& text)
    {
        switch (tag.kind) {
        case TagKind::Color:
            return push(colors_, readColor(tag.value));
        case TagKind::Size:
            return push(sizes_, readSize(tag.value));
        case TagKind::Bold:
            return push(bold_, std::optional<bool>{true});
        case TagKind::Italic:
            return push(italic_, std::optional<bool>{true});
        case TagKind::Link:
            // Every opened link gets an entry of its own, even when an id repeats, so two links
            // with the same id stay apart. The index pushed below is that of the entry just added.
            text.linkIds.emplace_back(tag.value);
            return push(links_, std::optional<int>{static_cast<int>(text.linkIds.size() - 1)});
        }
        return false;
    }

    bool close(TagKind kind)
    {
        switch (kind) {
        case TagKind::Color:
            return pop(colors_);
        case TagKind::Size:
            return pop(sizes_);
        case TagKind::Bold:
            return pop(bold_);
        case TagKind::Italic:
            return pop(italic_);
        case TagKind::Link:
            return pop(links_);
        }
        return false;
    }

    // The innermost tag of each kind wins, and closing it brings back the one around it: in
    // <size=20>a<size=30>b</size>c the c is 20 again.
    RichStyle style() const
    {
        RichStyle style;
        if (!colors_.empty())
            style.color = colors_.back();
        if (!sizes_.empty())
            style.size = sizes_.back();
        style.bold = !bold_.empty();
        style.italic = !italic_.empty();
        style.link = links_.empty() ? -1 : links_.back();
        return style;
    }

private:
    template <class T>
    static bool push(std::vector<T>& stack, std::optional<T> value)
    {
        if (!value)
            return false;
        stack.push_back(*value);
        return true;
    }

    template <class T>
    static bool pop(std::vector<T>& stack)
    {
        if (stack.empty())
            return false;
        stack.pop_back();
        return true;
    }

    std::vector<Color> colors_;
    std::vector<int> sizes_;
    // For bold and italic only the depth counts: after <b><b></b> one entry is left and the text
    // is still bold.
    std::vector<bool> bold_;
    std::vector<bool> italic_;
    std::vector<int> links_;
};

void appendText(RichText& text, std::string_view utf8, const RichStyle& style)
{
    if (utf8.empty())
        return;
    // Neighbouring pieces of equal style join into one span, so "a<b></b>c" gives the single span
    // "ac"; the empty bold piece was dropped above.
    if (text.spans.empty() || !(text.spans.back().style == style))
        text.spans.push_back({{}, style});
    text.spans.back().text += decodeUtf8(utf8);
}

/// Applies the tag that fills `inside`; false when it is not one that can be applied here.
bool applyTag(std::string_view inside, OpenTags& tags, RichText& text)
{
    const auto tag = readTag(inside);
    if (!tag)
        return false;
    return tag->closing ? tags.close(tag->kind) : tags.open(*tag, text);
}

} // namespace

std::u32string RichText::plain() const
{
    std::u32string result;
    for (const auto& span : spans)
        result += span.text;
    return result;
}

std::string shownText(std::string_view source, bool rich)
{
    if (!rich)
        return std::string(source);
    return encodeUtf8(parseRichText(source).plain());
}

// `written` marks the end of what has been consumed and `at` the '<' being tried. For "a<b>x</b>",
// "a" is written plain when <b> is accepted, and "x" bold when </b> is.
RichText parseRichText(std::string_view source)
{
    RichText text;
    OpenTags tags;
    std::size_t written = 0;
    std::size_t at = source.find('<');
    while (at != std::string_view::npos) {
        // The search stops at another '<' as well, so in "1 < 2 <b>" the first one is given up and
        // <b> is still found. Quotes do not protect a '<' or '>' inside a value.
        const auto end = source.find_first_of("<>", at + 1);
        const bool closed = end != std::string_view::npos && source[end] == '>' && end - at <= kLongestTag;
        // The style must be taken before applyTag changes the stacks, since the text in front of
        // the tag still belongs to the old one.
        const auto before = tags.style();
        if (closed && applyTag(source.substr(at + 1, end - at - 1), tags, text)) {
            appendText(text, source.substr(written, at - written), before);
            written = end + 1;
            at = source.find('<', written);
        } else {
            // `written` stays where it is, so the refused tag goes out with the text around it.
            at = source.find('<', at + 1);
        }
    }
    appendText(text, source.substr(written), tags.style());
    return text;
}

RichText plainRichText(std::string_view source)
{
    RichText text;
    appendText(text, source, {});
    return text;
}

} // namespace zorvak
