#pragma once

// The identity texts of owned things (a card's `CardID`, a gear piece's `uuid`): 32 lowercase hexadecimal digits in
// groups of 8, 4, 4, 4 and 12 joined by hyphens, 36 characters in all, in the form of a random version-4 GUID.

#include <string>

namespace zorvak {

/// A new identity text, drawn from the game's random source.
std::string newGuidText();

} // namespace zorvak
