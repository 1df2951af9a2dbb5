/*
 * Collects the press targets under a point during a hit-testing walk, which meets the bottom ones
 * first, then reverses them so that the front entry is the topmost.
 */
#include "engine/ui/ui_raycast.h"

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_walk.h"

#include <algorithm>

namespace zorvak {

std::vector<UiHit> raycastUi(glm::vec2 point)
{
    std::vector<UiHit> hits;
    walkUi(UiWalkPurpose::HitTesting, [&](const UiNode& node) {
        if (!node.blocksPresses || (node.clip && !node.clip->contains(point)))
            return;
        for (Graphic* graphic : node.object->getAll<Graphic>())
            if (graphic->enabled() && graphic->raycastTarget && graphic->contains(node, point))
                hits.push_back({node.object, graphic, node.canvas});
    });
    // Of two graphics on one object, the later one comes first too.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

} // namespace zorvak
