#pragma once

#include "engine/render/renderer.h"
#include "engine/render/window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak::testing {

/// A square picture of one colour ("#FF0000"), `side` pixels wide.
inline std::string squarePicture(std::string_view colour, int side = 10)
{
    const std::string size = std::to_string(side);
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + size + R"(" height=")" + size + R"("><rect width=")" +
           size + R"(" height=")" + size + R"(" fill=")" + std::string(colour) + R"("/></svg>)";
}

/// Whether two colours differ by at most `tolerance` in each of red, green and blue (0 to 1).
inline bool nearColour(const Color& a, const Color& b, float tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

/// A window that draws off screen, with a pictures folder of the test's own.
class OffscreenTest : public ::testing::Test {
protected:
    /// What the tests clear their frames to: the dark wood of the theme.
    static inline const Color kBackground = Color::hex("#4A3426");
    /// The plain colours the tests draw with.
    static inline const Color kRed = Color::hex("#FF0000");
    static inline const Color kGold = Color::hex("#F5B83D");

    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        picturesRoot =
            std::filesystem::temp_directory_path() / ("zorvak-pictures-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(picturesRoot);
        window = std::make_unique<Window>(WindowOptions{.offscreenSize = glm::ivec2{375, 667}});
        renderer = std::make_unique<Renderer>(*window, picturesRoot);
        renderer->pictures().setFaultHandler([this](std::string_view message) { faults.emplace_back(message); });
    }

    void TearDown() override
    {
        renderer.reset();
        window.reset();
        std::filesystem::remove_all(picturesRoot);
    }

    void writePicture(const std::string& resourcePath, std::string_view contents)
    {
        const auto path = picturesRoot / std::filesystem::path(std::u8string(resourcePath.begin(), resourcePath.end()));
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << contents;
    }

    /// A square picture of one colour under the resource path "0UI/NAME", ready to draw.
    PictureId addSquare(const std::string& name, std::string_view colour)
    {
        writePicture("0UI/" + name + ".svg", squarePicture(colour));
        const PictureId picture = renderer->pictures().find("0UI/" + name);
        EXPECT_TRUE(picture) << name;
        return picture;
    }

    /// The frame's colour at a point of the design canvas.
    Color pixelAt(const FrameImage& frame, glm::vec2 designPoint) const
    {
        const auto pixel = window->viewport().toPixels(designPoint);
        return frame.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    std::filesystem::path picturesRoot;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::vector<std::string> faults;
};

} // namespace zorvak::testing
