#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zorvak {

/// Where a picture's file lies: a resource path such as "0UI/Map/地图1" names assets/pictures/0UI/Map/地图1.svg,
/// or the .png of that name when there is no drawing. Paths hold Chinese, '#' and '@' as they are; one that climbs out
/// of the pictures folder or names a folder is refused.
struct PictureFile {
    std::filesystem::path path;
    bool vector = true; // an SVG drawing, rasterised at any size; else a fixed PNG
};

/// The file for `resourcePath` under `root`, or why there is none.
std::optional<PictureFile> findPictureFile(const std::filesystem::path& root, std::string_view resourcePath,
                                           std::string& whyNot);

/// A drawing's own size, from the width and height of its <svg> element, or its viewBox when they are missing or
/// given in percent. Nothing when the text is not an SVG drawing of positive size.
std::optional<glm::vec2> svgNaturalSize(std::string_view svg);

/// The drawing cut down to the part `area` (left, top, width, height, in units of its own size, y down) shown at
/// `pixels`: its <svg> element gets a width, height and viewBox of its own, each axis scaled on its own. The whole
/// drawing so fills a raster whose sides were rounded up apart, and a part of it a raster of its own. Nothing when
/// the text is not an SVG drawing of positive size.
std::optional<std::string> svgPart(std::string_view svg, glm::vec4 area, glm::ivec2 pixels);

} // namespace zorvak
