#pragma once

// The menus show a hero by its portrait template (`SkelUIPath`) in a holder on a row, cell or detail. Every such
// holder takes it the same way: emptied first, the portrait in the middle at the scale its template was made for.

#include "engine/scene/ref.h"

#include <string_view>

namespace zorvak {

class GameObject;

/// Empties the holder and puts the portrait of `skelUIPath` in it. Nothing more for an empty path or a template
/// this build does not have (squads and some older heroes have none); null then.
Ref<GameObject> placePortrait(GameObject& holder, std::string_view skelUIPath);

} // namespace zorvak
