/*
 * Maps a button's role to its nine-slice face, caption colour and outline flag: gold and grey get
 * a dark caption without a ring, red and blue a light, ringed one.
 */
#include "content/theme/theme.h"

namespace zorvak::theme {

ButtonLook buttonLook(ButtonRole role)
{
    constexpr Insets kButtonInsets{32, 32, 32, 40};
    switch (role) {
    case ButtonRole::Main:
        return {{"ui/button_gold", kButtonInsets}, color::kOutline};
    case ButtonRole::Danger:
        return {{"ui/button_red", kButtonInsets}, color::kLight, true};
    case ButtonRole::Neutral:
        return {{"ui/button_grey", kButtonInsets}, color::kOutline};
    case ButtonRole::Other:
        break;
    }
    return {{"ui/button_blue", kButtonInsets}, color::kLight, true};
}

} // namespace zorvak::theme
