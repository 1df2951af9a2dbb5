#pragma once

// The real window behind the video settings, which the game reaches through its screen interface.

#include "game/core/widgets/game_screen.h"

namespace zorvak {

class Window;

/// The game window as the video settings see it: its full-screen mode, the display's full-screen sizes and the size
/// of the free window.
class WindowScreen final : public GameScreen {
public:
    explicit WindowScreen(Window& window) : window_(window) {}

    bool fullScreen() const override;
    void setFullScreen(bool fullScreen) override;
    std::vector<ScreenSize> fullScreenSizes() const override;
    void setResolution(ScreenSize size, bool fullScreen) override;
    ScreenSize size() const override;

private:
    Window& window_;
};

} // namespace zorvak
