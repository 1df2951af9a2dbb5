#pragma once

#include "engine/base/color.h"
#include "engine/scene/ref.h"
#include "engine/ui/insets.h"
#include "engine/ui/listeners.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_painter.h"

#include <string>
#include <vector>

namespace zorvak {

class GameObject;
class Label;

/// A box showing one choice out of a list: the music style, the window size. A tap opens the list over the whole
/// canvas, below the box where there is room and above it otherwise; a tap on a row chooses it, and a tap anywhere
/// else closes the list. Its listeners hear only real changes, whether a tap or the code made them.
class Dropdown : public Selectable, public ClickHandler {
public:
    Listeners<int> onValueChanged;
    /// Shows the chosen option's text.
    Ref<Label> caption;

    // The open list's look; the widget theme sets it.
    std::string listPicture;
    Insets listSlice;
    /// Room between the list's frame and its rows, so that no row sits under the frame's border.
    Insets listPadding;
    Color listColor;
    Color rowHighlight{1, 1, 1, 0.35f};
    float rowHeight = 72;
    TextFont rowTextStyle{.size = 28, .bold = false};
    Color rowTextColor{0, 0, 0, 1};

    const std::vector<std::string>& options() const { return options_; }
    /// Replaces the options, keeping the chosen index inside them; the listeners do not hear of it.
    void setOptions(std::vector<std::string> options);
    void addOptions(const std::vector<std::string>& options);
    void clearOptions() { setOptions({}); }
    /// The chosen option's text, or an empty text when there are none.
    std::string chosenText() const;

    int value() const { return value_; }
    void setValue(int index);
    void setValueWithoutNotify(int index);

    /// Opens the list, when the box is switched on and has options.
    void show();
    void hide();
    bool isShown() const { return static_cast<bool>(list_); }
    /// The open list's root, for scripts that tap a row; empty while closed.
    Ref<GameObject> list() const { return list_; }

    void onPointerClick(const PointerEvent&) override { show(); }

    std::string_view typeName() const override { return "Dropdown"; }

protected:
    void onCreate() override { showChoice(); }
    void onDisable() override;
    void onDestroy() override { hide(); }

private:
    int accepted(int index) const;
    void showChoice();
    /// A clear press target over the whole canvas, under the list, that closes it.
    GameObject& buildBlocker(GameObject& root);
    GameObject& buildList(GameObject& root);
    void buildRow(GameObject& list, int index);

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

} // namespace zorvak
