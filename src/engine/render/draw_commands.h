#pragma once

#include "engine/base/affine.h"
#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/render/pictures.h"

#include <cstdint>
#include <optional>

namespace zorvak {

struct TextLayout;

/// World drawing goes through the camera; screen drawing is in design units of the canvas and always on top.
enum class DrawSpace : std::uint8_t { World, Screen };

/// How many draws of one object fit between two sorting orders in the world: a skeletal figure's pieces go between
/// its order and the next, so that sprites and figures sort on the one scale.
constexpr int kPiecesPerOrder = 1000;

/// Draws sort by space, then layer, then order, then the order they were given in.
struct DrawOrder {
    DrawSpace space = DrawSpace::Screen;
    int layer = 0;
    int order = 0;
};

/// The edges of a nine-slice picture that keep their size while its middle stretches, in the picture's own units.
struct SliceBorders {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial };

/// A picture shown only in part, as bars and cool-down dials are: from the left, the bottom, or clockwise from the
/// top, or from the other end when reversed.
struct Fill {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1;
    bool reverse = false;
};

/// A picture placed in the world or on the canvas. Its local rectangle is `size` (its natural size when zero) with
/// `pivot` (0 to 1 across it) at the local origin, which `transform` then places.
struct SpriteDraw {
    PictureId picture;
    Affine2 transform;
    glm::vec2 size{0, 0};
    glm::vec2 pivot{0.5f, 0.5f};
    bool flipX = false; // mirrors about the pivot
    bool flipY = false;
    Color tint = palette::kWhite;
    std::optional<Rect> source; // part of the picture, in its own units from its lower-left corner
    std::optional<SliceBorders> slice;
    float sliceScale = 1; // local units for each unit of the borders
    std::optional<Fill> fill;
    DrawOrder order;
    std::optional<Rect> clip; // in the units of the draw's space
};

/// A flat rectangle, for effects, shades and debugging.
struct RectDraw {
    Affine2 transform;
    Rect rect;
    Color color = palette::kWhite;
    DrawOrder order;
    std::optional<Rect> clip;
};

struct TextOutline {
    float width = 2; // in the text's own units
    Color color{0, 0, 0, 1};
};

/// A laid-out text; `transform` places the lower-left corner of its box. The layout is only read during the call.
struct TextDraw {
    const TextLayout& layout;
    Affine2 transform;
    float alpha = 1;
    std::optional<TextOutline> outline;
    DrawOrder order;
    std::optional<Rect> clip;
};

} // namespace zorvak
