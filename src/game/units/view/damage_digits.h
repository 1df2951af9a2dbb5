#pragma once

// What a floating damage number shows: at most four digit pictures, most significant first, and how far its panel
// moves left so that the digits stand centred over the unit. A hit too large for four digits shows 9999, the most
// the panel can hold, rather than its first four digits; an amount below zero shows 0.

#include <string>

namespace zorvak {

struct DamageDigits {
    /// One character per digit picture, "0" to "9999".
    std::string text;
    /// World units the panel moves left.
    float shift = 0;
};

inline constexpr int kMaxShownDamage = 9999;

DamageDigits damageDigits(int amount);

/// The picture of one digit character.
std::string digitPicture(char digit);

} // namespace zorvak
