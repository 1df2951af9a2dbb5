/*
 * Swaps the portrait in a holder: clears the old one, then creates, scales and centres the new
 * one.
 */
#include "game/menu/hero_portrait.h"

#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/units/common/common.h"

namespace zorvak {

Ref<GameObject> placePortrait(GameObject& holder, std::string_view skelUIPath)
{
    // Done before the path is checked, so a hero without a portrait does not keep the previous
    // hero's figure.
    Common::DeleteAllChildren(holder);
    if (skelUIPath.empty() || !findTemplate(skelUIPath))
        return {};
    Ref<GameObject> figure = world().instantiate(skelUIPath, &holder);
    if (!figure)
        return {};
    Common::SetParent保持缩放(*figure, &holder);
    if (RectTransform* rect = figure->get<RectTransform>())
        rect->setAnchoredPosition({0, 0});
    return figure;
}

} // namespace zorvak
