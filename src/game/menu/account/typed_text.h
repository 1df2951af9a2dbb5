#pragma once

// Text that a player typed into a name or code field, as the account screens compare it.

#include <string>
#include <string_view>

namespace zorvak {

/// The text without blanks, tabs, line breaks or ideographic spaces at either end.
std::string trimTyped(std::string_view text);

} // namespace zorvak
