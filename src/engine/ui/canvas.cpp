/*
 * Gives each canvas the design size as its frame, and lists the root canvases for drawing.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/world.h"

#include <algorithm>

namespace zorvak {

UiFrame Canvas::frame() const
{
    const glm::vec2 design = designSize(world().scene().orientation());
    return {{0, 0, design.x, design.y}, glm::mat3{1.0f}};
}

std::vector<Canvas*> canvasesInDrawOrder()
{
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : world().findAll<Canvas>())
        if (canvas->object().parent() == nullptr)
            canvases.push_back(canvas);
    // The sort is stable, so canvases of equal order stay as findAll gave them: orders 1, 0, 1
    // become 0 and then both 1s, unswapped.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder() < b->sortOrder(); });
    return canvases;
}

} // namespace zorvak
