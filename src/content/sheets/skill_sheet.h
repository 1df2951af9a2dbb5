#pragma once

#include <string_view>
#include <vector>

namespace zorvak {

/// The cards the sheet of skills shows, in its order: every active card and fusion product, no passive one.
std::vector<std::string_view> skillSheetCards();

} // namespace zorvak
