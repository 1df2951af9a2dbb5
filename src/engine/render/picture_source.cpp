#include "engine/render/picture_source.h"

#include <array>
#include <charconv>
#include <system_error>

namespace zorvak {
namespace {

constexpr std::array kExtensions{std::string_view{".svg"}, std::string_view{".png"}};
/// How far into the file the <svg> element may start: past a header and a comment or two.
constexpr std::size_t kLongestPreamble = 4096;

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
    const std::string_view unit(end, static_cast<std::size_t>(text.data() + text.size() - end));
    if (!unit.empty() && unit != "px")
        return std::nullopt;
    return value;
}

std::optional<glm::vec2> viewBoxSize(std::string_view text)
{
    float numbers[4] = {};
    const char* cursor = text.data();
    const char* const end = text.data() + text.size();
    for (float& number : numbers) {
        while (cursor < end && (*cursor == ' ' || *cursor == ','))
            ++cursor;
        const auto [next, error] = std::from_chars(cursor, end, number);
        if (error != std::errc{})
            return std::nullopt;
        cursor = next;
    }
    if (numbers[2] <= 0 || numbers[3] <= 0)
        return std::nullopt;
    return glm::vec2{numbers[2], numbers[3]};
}

} // namespace

std::optional<PictureFile> findPictureFile(const std::filesystem::path& root, std::string_view resourcePath,
                                           std::string& whyNot)
{
    const std::filesystem::path relative{
        std::u8string_view{reinterpret_cast<const char8_t*>(resourcePath.data()), resourcePath.size()}};
    if (resourcePath.empty() || climbsOut(relative)) {
        whyNot = fmt::format("\"{}\" is not a picture's resource path", resourcePath);
        return std::nullopt;
    }
    for (const auto extension : kExtensions) {
        auto path = root / relative;
        path += extension;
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
    if (widthLength && heightLength)
        return glm::vec2{*widthLength, *heightLength};
    const auto viewBox = attribute(element, "viewBox");
    return viewBox ? viewBoxSize(*viewBox) : std::nullopt;
}

} // namespace zorvak
