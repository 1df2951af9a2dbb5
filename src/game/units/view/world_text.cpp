/*
 * Lays the text out in design pixels on each draw and places it in the world with the middle of
 * its box on the object.
 */
#include "game/units/view/world_text.h"

#include "engine/render/draw_commands.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"

namespace zorvak {

void WorldText::draw(Renderer& renderer)
{
    if (text.empty())
        return;
    const TextStyle style{.size = size,
                          .color = color,
                          .bold = bold,
                          .horizontal = HorizontalAlign::Center,
                          .vertical = VerticalAlign::Middle,
                          .rich = false};
    const TextLayout layout = layoutText(text, style, box, renderer.fonts());
    const glm::vec3 at = transform().position();
    const float perPixel = 1 / kPixelsPerUnit;
    // A layout box of 200 by 40 pixels is 2 by 0.4 world units, so the corner lies 1 and 0.2
    // before the centre. The corner is in world units already, which is why the scaling is applied
    // before the translation.
    const glm::vec2 corner = glm::vec2(at.x, at.y) - layout.box * (0.5f * perPixel);
    renderer.draw(TextDraw{.layout = layout,
                           .transform = Affine2::translation(corner) * Affine2::scaling({perPixel, perPixel}),
                           .order = {.space = DrawSpace::World, .layer = sortingLayer, .order = sortingOrder},
                           .clip = clip});
}

} // namespace zorvak
