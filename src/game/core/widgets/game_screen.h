#pragma once

// The screen as the video settings see it: full screen or a window, and the size the game asks for. The app puts the
// real window behind it; without one (tests, the script driver) a stand-in only remembers what was asked.

#include <vector>

namespace zorvak {

struct ScreenSize {
    int width = 0;
    int height = 0;

    bool operator==(const ScreenSize&) const = default;
};

class GameScreen {
public:
    virtual ~GameScreen() = default;

    virtual bool fullScreen() const = 0;
    virtual void setFullScreen(bool fullScreen) = 0;
    /// The sizes the display offers in full-screen mode, smallest first.
    virtual std::vector<ScreenSize> fullScreenSizes() const = 0;
    virtual void setResolution(ScreenSize size, bool fullScreen) = 0;
    virtual ScreenSize size() const = 0;
};

/// What the game has when no window is installed: it takes every request as granted.
class RememberedScreen final : public GameScreen {
public:
    static constexpr ScreenSize kDisplay{1920, 1080};

    bool fullScreen() const override { return fullScreen_; }
    void setFullScreen(bool fullScreen) override { fullScreen_ = fullScreen; }
    std::vector<ScreenSize> fullScreenSizes() const override { return {{1280, 720}, kDisplay}; }
    void setResolution(ScreenSize size, bool fullScreen) override;
    ScreenSize size() const override { return size_; }

private:
    bool fullScreen_ = false;
    ScreenSize size_{1280, 720};
};

/// Installs the app's screen; nullptr goes back to the stand-in.
void installGameScreen(GameScreen* screen);
GameScreen& gameScreen();

} // namespace zorvak
