#pragma once

#include "content/builder/widget.h"
#include "content/theme/theme.h"
#include "engine/ui/alignment.h"

#include <glm/vec2.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorvak {

/// How a text looks; the defaults are body text on parchment.
struct TextLook {
    float size = theme::text::kBody;
    Color color = theme::color::kInk;
    bool bold = false;
    bool outlined = false;
    Alignment alignment = Alignment::Center;
    bool wrap = true;
    /// Shrinks a long text to fit, down to `minSize`.
    bool bestFit = false;
    float minSize = theme::text::kSmall;
};

/// The recipes of the shared theme. Sizes are design pixels; every widget gets an object name that scripts and code
/// can find it by.
Widget panel(const theme::SlicedPicture& look, glm::vec2 size, std::string name = "panel");
/// A near-black plate for the game's coloured texts (keywords, levels), in light letters: the rules' mid-tone colours
/// read on nothing lighter.
Widget well(glm::vec2 size, std::string name = "well");
/// A parchment tile for an icon of that size on a well, on which an icon's dark outline would be lost.
Widget iconTile(float icon);
/// Where an icon's tile stands from the left edge of its well.
inline constexpr float kIconTileInset = 12;
Widget picture(std::string path, glm::vec2 size, std::string name = "image");
/// An empty rectangle that holds what code puts into it: a portrait, a row of cells.
Widget holder(glm::vec2 size, std::string name);
/// A row that centres the buttons placed in it and closes up when one of them hides, so that a dialog whose second
/// action comes and goes never shows its one button off to a side.
Widget buttonRow(glm::vec2 size, std::string name = "buttons");
/// A dark veil over the whole screen behind a dialog, which takes the presses that miss the dialog.
Widget shade(std::string name);
Widget text(std::string content, glm::vec2 size, TextLook look = {}, std::string name = "text");
/// A bold, outlined title in light letters, for wood panels and ribbons.
Widget title(std::string content, glm::vec2 size, std::string name = "title");
/// A text button of the theme: gold for the main action of a screen, blue for others, red for danger.
Widget button(std::string caption, theme::ButtonRole role, std::function<void()> onClick,
              glm::vec2 size = theme::kButtonSize, std::string name = {});
/// Makes a button's switched-off state read as the choice in use (a speed among speeds): it turns gold instead of
/// grey.
void showOffAsChosen(GameObject& button);
Widget primaryButton(std::string caption, std::function<void()> onClick, glm::vec2 size = theme::kButtonSize);
/// A round picture button (close, back).
Widget roundButton(std::string_view picture, std::function<void()> onClick, std::string name);
/// A loading or progress bar: a slider that only code moves, from 0 to 1.
Widget progressBar(float width, std::string name = "progressBar");
/// A slider that a finger moves.
Widget slider(float width, float maxValue, std::string name = "slider");
Widget toggle(std::string caption, bool on, std::string name = "toggle");
/// A box showing one choice out of `options`; a tap opens the list on a parchment panel.
Widget dropdown(std::vector<std::string> options, float width, std::string name = "dropdown");
/// A one-line field for typed text, with a muted hint while it is empty; `limit` counts UTF-16 units, 0 for none.
Widget inputField(std::string hint, float width, int limit = 0, std::string name = "inputField");
/// A clipped viewport of `size` onto a column of rows, which the finger drags and the wheel turns. The rows fill the
/// column's width and keep their own heights.
Widget scrollList(glm::vec2 size, std::vector<Widget> rows, std::string name = "scrollList");

} // namespace zorvak
