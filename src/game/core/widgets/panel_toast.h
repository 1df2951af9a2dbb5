#pragma once

// The short message in the middle of the screen ("金币不足", "钻石+100"): it shows at once, its background and text
// breathe between two opacities on the game clock, and it hides itself after a fixed time. One lives in each scene
// that shows messages; it is authored shown, hides itself when it is made, and binds itself as the toast that the
// services write to. Breath and timing run on game time, so a paused game holds the toast on screen.

#include "engine/routine/routine.h"
#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"

#include <string>
#include <string_view>

namespace zorvak {

class Image;
class Label;

class PanelToast final : public MonoBase {
public:
    /// The toast of the current scene: the one made last, or null once it is gone.
    static PanelToast* instance() { return instance_.get(); }

    // Set by the scene; either part may be absent.
    Ref<Image> image_bg;
    Ref<Label> text_content;
    /// Seconds of one breath: low, high, low.
    float breathCycle = 1;
    float minAlpha = 0.5f;
    float maxAlpha = 1;
    /// Seconds until the toast hides itself.
    float showDuration = 3;
    /// Seconds the toast holds full opacity once a frame lands on it.
    float peakStayTime = 0.5f;

    /// Shows `text` for a full `showDuration` from now, replacing whatever the toast showed.
    void Setup(std::string_view text);
    /// The opacity of the background and the text, keeping their colours.
    void SetUIAplha(float alpha);

    bool isBreathing() const { return breathing_; }
    bool isPeakStaying() const { return isPeakStaying_; }

    std::string_view typeName() const override { return "PanelToast"; }

protected:
    void onCreate() override;
    void onDisable() override;
    void onDestroy() override;

private:
    Routine breathe();
    /// After a whole showing: the shown text counts as seen, and the next pending notice, if any, takes its place.
    bool showNextNotice(float& elapsedTime);
    float breathAlpha() const;

    static inline Ref<PanelToast> instance_;
    // The toast that took the pending notices when its screen was made, so that a second toast of the screen leaves
    // them to it.
    static inline Ref<PanelToast> noticeToast_;
    std::string shownText_;
    bool breathing_ = false;
    bool isPeakStaying_ = false;
};

} // namespace zorvak
