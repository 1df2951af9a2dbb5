/*
 * Finds a picture's file under a root folder, and reads or rewrites the size attributes of an
 * SVG's opening tag as plain text, without parsing the XML. Both SVG functions work on the text
 * from "<svg" up to the first ">". svgPart calls svgNaturalSize first and relies on its success,
 * since it then looks up the same two positions without checking them. What cannot be read comes
 * back as nullopt.
 */
#include "engine/render/picture_source.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <system_error>

namespace zorvak {
namespace {

// Tried in this order, so an .svg wins over a .png of the same name.
constexpr std::array kExtensions{std::string_view{".svg"}, std::string_view{".png"}};
/// How far into the file the <svg> element may start: past a header and a comment or two.
constexpr std::size_t kLongestPreamble = 4096;

// An absolute path must be refused because `root / relative` would drop the root. Any ".." is
// refused too, even in "a/../b", which would stay inside.
bool climbsOut(const std::filesystem::path& relative)
{
    if (relative.is_absolute() || relative.has_root_name())
        return true;
    for (const auto& part : relative) {
        if (part == "..")
            return true;
    }
    return false;
}

/// The value of `name="..."` inside the element text `element`.
std::optional<std::string_view> attribute(std::string_view element, std::string_view name)
{
    std::size_t at = 0;
    while ((at = element.find(name, at)) != std::string_view::npos) {
        // The blank before the name keeps "width" from matching inside "stroke-width".
        const bool startsWord = at > 0 && (element[at - 1] == ' ' || element[at - 1] == '\n' ||
                                           element[at - 1] == '\t' || element[at - 1] == '\r');
        std::size_t cursor = at + name.size();
        while (cursor < element.size() && element[cursor] == ' ')
            ++cursor;
        if (startsWord && cursor < element.size() && element[cursor] == '=') {
            ++cursor;
            while (cursor < element.size() && element[cursor] == ' ')
                ++cursor;
            if (cursor >= element.size())
                return std::nullopt;
            const char quote = element[cursor];
            const auto end = element.find(quote, cursor + 1);
            if ((quote != '"' && quote != '\'') || end == std::string_view::npos)
                return std::nullopt;
            // The result is a view into `element`, which eraseAttribute uses to find the value's
            // position.
            return element.substr(cursor + 1, end - cursor - 1);
        }
        at = cursor;
    }
    return std::nullopt;
}

/// A length such as "120", "120px" or "120.5"; nothing for percentages and other units that need a context.
std::optional<float> length(std::string_view text)
{
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || value <= 0)
        return std::nullopt;
    // Parsing stops where the number ends and the rest is the unit: "120px" leaves "px", while
    // "50%" leaves "%" and is refused.
    const std::string_view unit(end, static_cast<std::size_t>(text.data() + text.size() - end));
    if (!unit.empty() && unit != "px")
        return std::nullopt;
    return value;
}

// Reads left, top, width and height, parted by spaces or commas. An empty or negative size gives
// nothing, so svgPart never scales by zero.
std::optional<glm::vec4> viewBox(std::string_view text)
{
    glm::vec4 box{};
    float* numbers[4] = {&box.x, &box.y, &box.z, &box.w};
    const char* cursor = text.data();
    const char* const end = text.data() + text.size();
    for (float* number : numbers) {
        while (cursor < end && (*cursor == ' ' || *cursor == ','))
            ++cursor;
        const auto [next, error] = std::from_chars(cursor, end, *number);
        if (error != std::errc{})
            return std::nullopt;
        cursor = next;
    }
    if (box.z <= 0 || box.w <= 0)
        return std::nullopt;
    return box;
}

std::optional<glm::vec2> viewBoxSize(std::string_view text)
{
    const auto box = viewBox(text);
    return box ? std::optional<glm::vec2>{glm::vec2{box->z, box->w}} : std::nullopt;
}

/// Takes `name="..."` out of the element text, if it is there.
void eraseAttribute(std::string& element, std::string_view name)
{
    const auto value = attribute(element, name);
    if (!value)
        return;
    // In `<svg width="24"` the value starts at 12 and the name at 5, so 12 + 2 + 1 - 5 = 10
    // characters go, closing quote included.
    const auto valueStart = static_cast<std::size_t>(value->data() - element.data());
    const auto nameStart = element.rfind(name, valueStart);
    element.erase(nameStart, valueStart + value->size() + 1 - nameStart);
}

} // namespace

std::optional<PictureFile> findPictureFile(const std::filesystem::path& root, std::string_view resourcePath,
                                           std::string& whyNot)
{
    // Going through char8_t has the path read as UTF-8 whatever the platform's narrow encoding is.
    const std::filesystem::path relative{
        std::u8string_view{reinterpret_cast<const char8_t*>(resourcePath.data()), resourcePath.size()}};
    if (resourcePath.empty() || climbsOut(relative)) {
        whyNot = fmt::format("\"{}\" is not a picture's resource path", resourcePath);
        return std::nullopt;
    }
    for (const auto extension : kExtensions) {
        auto path = root / relative;
        // Appends rather than replaces, so a dot in the resource's own name survives: "icon.v2"
        // becomes "icon.v2.svg".
        path += extension;
        // With an error code, a path that cannot be examined counts as not found instead of
        // throwing.
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error))
            return PictureFile{path, extension == ".svg"};
    }
    whyNot = fmt::format("no picture \"{}\" (.svg or .png) under {}", resourcePath, root.string());
    return std::nullopt;
}

std::optional<glm::vec2> svgNaturalSize(std::string_view svg)
{
    const auto start = svg.find("<svg");
    if (start == std::string_view::npos || start > kLongestPreamble)
        return std::nullopt;
    const auto end = svg.find('>', start);
    if (end == std::string_view::npos)
        return std::nullopt;
    const auto element = svg.substr(start, end - start);
    const auto width = attribute(element, "width");
    const auto height = attribute(element, "height");
    const auto widthLength = width ? length(*width) : std::nullopt;
    const auto heightLength = height ? length(*height) : std::nullopt;
    // One readable length is not enough: with a width of "100%" the size comes from the viewBox,
    // even if the height is plain.
    if (widthLength && heightLength)
        return glm::vec2{*widthLength, *heightLength};
    const auto viewBox = attribute(element, "viewBox");
    return viewBox ? viewBoxSize(*viewBox) : std::nullopt;
}

// `area` is x, y, width and height in units of the natural size, and `pixels` is the size the part
// is to be drawn at.
std::optional<std::string> svgPart(std::string_view svg, glm::vec4 area, glm::ivec2 pixels)
{
    const auto natural = svgNaturalSize(svg);
    if (!natural || pixels.x <= 0 || pixels.y <= 0)
        return std::nullopt;
    const auto start = svg.find("<svg");
    const auto end = svg.find('>', start);
    std::string element(svg.substr(start, end - start));
    // The drawing's own units as its paths give them: its viewBox, or its size when it has none.
    const auto box = attribute(element, "viewBox");
    const glm::vec4 user = box && viewBox(*box) ? *viewBox(*box) : glm::vec4{0, 0, natural->x, natural->y};
    // With a natural size of 48 by 48 and a viewBox of "0 0 24 24" this is 0.5, so the right half,
    // area (24, 0, 24, 48), becomes the viewBox "12 0 12 24".
    const glm::vec2 perUnit = glm::vec2{user.z, user.w} / *natural;
    // The old attributes must go, as XML allows a name only once in a tag. `user` is worked out
    // before this because `box` looks into the text being changed here.
    for (const auto name : {"width", "height", "viewBox", "preserveAspectRatio"})
        eraseAttribute(element, name);
    const std::string own =
        fmt::format(R"( width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")", pixels.x, pixels.y,
                    user.x + area.x * perUnit.x, user.y + area.y * perUnit.y, area.z * perUnit.x, area.w * perUnit.y);
    // 4 is the length of "<svg"; `own` brings its own leading space.
    element.insert(4, own);
    std::string part(svg.substr(0, start));
    part += element;
    // `end` is the position of the ">", so the tag is closed by the copied rest.
    part += svg.substr(end);
    return part;
}

} // namespace zorvak
