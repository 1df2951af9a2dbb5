/*
 * Calls draw on the enabled graphics as the drawing walk meets them, so the walk's order alone
 * decides what covers what.
 */
#include "engine/ui/ui_draw_pass.h"

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_walk.h"

namespace zorvak {

void drawUi(UiPainter& painter)
{
    walkUi(UiWalkPurpose::Drawing, [&](const UiNode& node) {
        for (const Graphic* graphic : node.object->getAll<Graphic>())
            if (graphic->enabled())
                graphic->draw(painter, node);
    });
}

} // namespace zorvak
