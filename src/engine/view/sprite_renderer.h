#pragma once

#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/render/pictures.h"
#include "engine/view/world_drawable.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>

namespace zorvak {

/// A picture standing in the world at its object's place: a unit's body, a prop, a bullet. Its size is in world
/// units; left at zero it is the picture's natural size at 100 design pixels to the unit.
class SpriteRenderer : public WorldDrawable {
public:
    static constexpr float kPixelsPerUnit = 100;

    glm::vec2 size{0, 0};
    glm::vec2 pivot{0.5f, 0.5f};
    Color color = palette::kWhite;
    bool flipX = false;
    bool flipY = false;
    int sortingLayer = 0;
    int sortingOrder = 0;
    /// Where in the world it may draw; everywhere when unset (a picture sheet keeps each cell's still inside it).
    std::optional<Rect> clip;

    const std::string& picture() const { return picturePath_; }
    /// An empty path shows nothing and is no fault.
    void setPicture(std::string path);

    void draw(Renderer& renderer) override;

    std::string_view typeName() const override { return "SpriteRenderer"; }

private:
    std::string picturePath_;
    PictureId pictureId_;
    bool resolved_ = false;
};

} // namespace zorvak
