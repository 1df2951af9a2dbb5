#pragma once

// The theme's choice box: a light field with the chosen text and a gold arrow, whose list opens on parchment.

#include "content/builder/widget.h"

#include <string>
#include <vector>

namespace zorvak {

/// A box of the theme that shows one choice and opens its list on a tap: the music style, the window size.
Widget choiceList(std::vector<std::string> options, float width, std::string name);

} // namespace zorvak
