/*
 * Opens windows under a temporarily changed environment and checks canvas size, letterboxing and
 * the error given when there is no display. In each test the environment guards are declared
 * before the Window, so the driver is chosen when the window is constructed and stays set until
 * after it is destroyed. The dummy driver lets the first two tests run on a machine without a
 * screen.
 */
#include "engine/render/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace zorvak {
namespace {

/// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name)
    {
        // The text is copied because a later setenv or unsetenv may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv(name))
            old_ = old;
        // A null value removes the variable for the length of the test.
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

    ~ScopedEnvironment()
    {
        // An empty optional means the variable did not exist, which differs from one that held an
        // empty string.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Window, OffscreenCanvasTurnsWithTheScene)
{
    ScopedEnvironment driver("SDL_VIDEODRIVER", "dummy");
    Window window;
    EXPECT_TRUE(window.offscreen());
    EXPECT_EQ(window.pixelSize(), (glm::ivec2{750, 1335}));
    window.setOrientation(Orientation::Landscape);
    EXPECT_EQ(window.designSize(), kLandscapeDesignSize);
    EXPECT_EQ(window.pixelSize(), (glm::ivec2{1920, 1080}));
    EXPECT_FLOAT_EQ(window.viewport().scale, 1);
    EXPECT_EQ(window.capture().width, 1920);
}

TEST(Window, FixedSizeIsLetterboxedAndPointsMapToTheCanvas)
{
    ScopedEnvironment driver("SDL_VIDEODRIVER", "dummy");
    Window window({.orientation = Orientation::Landscape, .offscreenSize = glm::ivec2{960, 720}});
    EXPECT_EQ(window.pixelSize(), (glm::ivec2{960, 720}));
    // Half size, with bars of 90 pixels above and below.
    const glm::vec2 topLeft = window.pointToDesign({0, 90});
    EXPECT_NEAR(topLeft.x, 0, 1e-3f);
    EXPECT_NEAR(topLeft.y, 1080, 1e-3f);
    const glm::vec2 middle = window.pointToDesign({480, 360});
    EXPECT_NEAR(middle.x, 960, 1e-3f);
    EXPECT_NEAR(middle.y, 540, 1e-3f);
}

TEST(Window, WithoutADisplaySaysHowToDrawOffScreen)
{
    // Naming a real driver while removing both display variables makes opening fail even on a
    // desktop machine.
    ScopedEnvironment driver("SDL_VIDEODRIVER", "x11");
    ScopedEnvironment display("DISPLAY", nullptr);
    ScopedEnvironment wayland("WAYLAND_DISPLAY", nullptr);
    try {
        Window window;
        ADD_FAILURE() << "a window opened with no display";
    } catch (const DisplayError& error) {
        EXPECT_NE(std::string(error.what()).find("SDL_VIDEODRIVER=dummy"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace zorvak
