#pragma once

#include "engine/render/renderer.h"
#include "engine/render/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak::testing {

/// A window that draws off screen, with a pictures folder of the test's own.
class OffscreenTest : public ::testing::Test {
protected:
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
