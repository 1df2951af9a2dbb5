#pragma once

#include "engine/render/atlas.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace zorvak {

/// A picture found by its resource path; the empty id stands for one that is missing, and draws nothing.
struct PictureId {
    std::uint32_t index = 0;

    explicit operator bool() const { return index != 0; }
    bool operator==(const PictureId&) const = default;
};

/// What to do about a missing template, picture or animation: the game counts it as a fault.
using FaultHandler = std::function<void(std::string_view message)>;

/// The game's pictures, by resource path. Drawings are rasterised at the size they are shown, rounded up to the next
/// of a few fixed steps per doubling so that a zoom does not draw them again every frame, and kept on atlas pages.
class Pictures {
public:
    Pictures(Atlas& atlas, std::filesystem::path root);
    ~Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    /// The picture at `resourcePath`. A missing or unreadable picture is reported as a fault, once, and gives the
    /// empty id.
    PictureId find(std::string_view resourcePath);

    /// Its own size, from the drawing's width and height (or viewBox), or the PNG's pixels; zero for the empty id.
    glm::vec2 naturalSize(PictureId picture) const;

    /// The picture as pixels for showing it at `pixelsPerUnit` pixels per unit of its natural size; nothing when it
    /// cannot be drawn (reported as a fault the first time).
    const AtlasSlot* image(PictureId picture, float pixelsPerUnit);

    void setFaultHandler(FaultHandler handler);
    int faultCount() const;

    /// The scale a drawing is rasterised at to be shown at `pixelsPerUnit`: the next step at or above it.
    static float rasterScale(float pixelsPerUnit);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace zorvak
