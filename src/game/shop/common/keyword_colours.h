#pragma once

// The keyword line of a skill detail: a skill's keywords, each followed by a blank, with the six keywords the game
// explains coloured by their kind (lasting effects, stuns, multiplied damage, traps, charges, water).

#include <string>
#include <vector>

namespace zorvak {

std::string KeyWordAutoColor(const std::vector<std::string>& kwList);

} // namespace zorvak
