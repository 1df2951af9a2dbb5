#include "game/units/view/damage_digits.h"

#include <algorithm>
#include <array>

namespace zorvak {
namespace {

constexpr std::string_view kDigitFolder = "0UI/UI/#伤害数字/";
/// The panel's shift left for one, two, three and four digits.
constexpr std::array<float, 4> kShiftByLength{0.3f, 0.5f, 0.7f, 0.9f};

} // namespace

DamageDigits damageDigits(int amount)
{
    const int shown = std::clamp(amount, 0, kMaxShownDamage);
    DamageDigits digits{.text = std::to_string(shown)};
    digits.shift = kShiftByLength[digits.text.size() - 1];
    return digits;
}

std::string digitPicture(char digit)
{
    return std::string(kDigitFolder) + digit;
}

} // namespace zorvak
