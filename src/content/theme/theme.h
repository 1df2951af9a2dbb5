#pragma once

#include "engine/base/color.h"
#include "engine/ui/insets.h"

#include <glm/vec2.hpp>

#include <string_view>

namespace zorvak::theme {

/// The one look of every screen: parchment and dark wood panels, gold for the main action of a screen, blue for the
/// others, red for danger; bold outlined titles; spacing in steps of 8; body text of 24 and more; targets of 72 and
/// more. Sizes are design pixels.

namespace color {
inline const Color kOutline = Color::hex("#2A1E2E");
inline const Color kParchment = Color::hex("#F6E7C8");
inline const Color kWood = Color::hex("#4A3426");
inline const Color kGold = Color::hex("#F5B83D");
inline const Color kBlue = Color::hex("#4C9BE8");
inline const Color kRed = Color::hex("#E05A4E");
/// Body text on parchment.
inline const Color kInk = Color::hex("#3B2A22");
/// Text on wood and on coloured buttons.
inline const Color kLight = Color::hex("#FFF6E2");
/// Secondary text on parchment: quieter than ink, yet 4.5:1 against it.
inline const Color kMuted = Color::hex("#6E6259");
/// Secondary text on wood and on the dark slots, 4.5:1 against them.
inline const Color kMutedOnDark = Color::hex("#C2B6A6");
/// Keywords and links on parchment: the theme's blue darkened until it reads there.
inline const Color kInkBlue = Color::hex("#2A64A8");
/// Darkens the wood panel into a well for coloured game texts.
inline const Color kWellTint = Color::hex("#3A3A3A");
inline const Color kShade = Color::hex("#1A121CB0");
} // namespace color

inline constexpr float kStep = 8;

namespace text {
inline constexpr float kSmall = 24;
inline constexpr float kBody = 28;
inline constexpr float kButton = 34;
inline constexpr float kTitle = 44;
inline constexpr float kHeadline = 72;
inline constexpr float kOutlineWidth = 3;
} // namespace text

/// A nine-slice picture with the border that keeps its size.
struct SlicedPicture {
    std::string_view picture;
    Insets insets;
};

namespace picture {
inline constexpr SlicedPicture kParchment{"ui/panel_parchment", {32, 32, 32, 36}};
inline constexpr SlicedPicture kWood{"ui/panel_wood", {36, 36, 36, 40}};
inline constexpr SlicedPicture kOverlay{"ui/panel_overlay", {20, 20, 20, 20}};
inline constexpr SlicedPicture kRibbon{"ui/ribbon_title", {88, 88, 28, 40}};
inline constexpr SlicedPicture kInputField{"ui/input_field", {20, 20, 20, 20}};
inline constexpr SlicedPicture kProgressFrame{"ui/progress_frame", {20, 20, 18, 18}};
inline constexpr SlicedPicture kProgressFill{"ui/progress_fill", {16, 16, 12, 8}};
inline constexpr SlicedPicture kSliderTrack{"ui/slider_track", {16, 16, 14, 14}};
inline constexpr SlicedPicture kSliderFill{"ui/slider_fill", {16, 16, 14, 14}};
inline constexpr std::string_view kSliderKnob = "ui/slider_knob";
inline constexpr std::string_view kToggleOn = "ui/toggle_on";
inline constexpr std::string_view kToggleOff = "ui/toggle_off";
inline constexpr std::string_view kClose = "ui/button_close";
/// The face of any switched-off text button; its caption turns `color::kMuted`.
inline constexpr std::string_view kButtonOff = "ui/button_disabled";
inline constexpr std::string_view kBack = "ui/button_back";
inline constexpr std::string_view kDropdownArrow = "ui/dropdown_arrow";
} // namespace picture

/// What a button is for, which decides its colour.
enum class ButtonRole { Main, Other, Danger, Neutral };

struct ButtonLook {
    SlicedPicture face;
    Color caption;
    /// A light caption on a mid-tone face is ringed with the outline colour, or it would not stand out from it.
    bool outlined = false;
};

ButtonLook buttonLook(ButtonRole role);

inline constexpr glm::vec2 kButtonSize{288, 104};
inline constexpr glm::vec2 kRoundButtonSize{80, 88};
inline constexpr float kMinimumTarget = 72;

} // namespace zorvak::theme
