// zorvak: the game in a window.

#include "app/assets_folder.h"
#include "app/game_host.h"
#include "app/launch_options.h"
#include "app/window_input.h"
#include "app/window_screen.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/music_library.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/world.h"
#include "engine/view/scene_view.h"
#include "game/core/music/music_output.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string_view>
#include <thread>

namespace {

constexpr const char* kDescription = "Zorvak: a hero battler. Pick heroes and cards, place them, watch them fight.";
/// The longest stretch of real time that one display frame catches up on; anything longer is lost, not rushed.
constexpr float kLongestFrame = 0.25f;
constexpr int kMostStepsPerFrame = 4;

/// SDL quietly falls back to drawing off screen when there is no display; the game would then run unseen.
void requireDisplay()
{
    if (std::getenv("SDL_VIDEODRIVER"))
        return;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw zorvak::DisplayError(fmt::format("no display to open the window on: {}", SDL_GetError()));
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy")
        throw zorvak::DisplayError("no display to open the window on (is DISPLAY set?); "
                                   "SDL_VIDEODRIVER=dummy draws off screen instead");
}

int runWindow(zorvak::GameHost& host)
{
    using Clock = std::chrono::steady_clock;
    const auto assets = zorvak::assetsFolder();
    requireDisplay();
    zorvak::Window window({.title = "Zorvak", .orientation = zorvak::world().scene().orientation()});
    zorvak::Renderer renderer(window, assets / "pictures");
    renderer.pictures().keepRastersIn(std::filesystem::current_path() / "rasters");
    zorvak::SceneView view(renderer);
    zorvak::WindowInput input(window);
    zorvak::WindowScreen screen(window);
    zorvak::installGameScreen(&screen);
    // The game works in its data folder, which keeps the recorded music between runs.
    const auto sound = zorvak::audio::AudioDevice::open();
    const zorvak::audio::MusicLibrary music(std::filesystem::current_path() / "music");
    std::jthread recording;
    if (sound) {
        recording = std::jthread([&music] { music.prepareAll(); });
        zorvak::installMusicOutput({.device = sound.get(), .library = &music});
    }
    // An idle screen that shows the same frame again sends nothing to the graphics driver and shows nothing new.
    renderer.skipUnchangedFrames(true);
    host.beginGame();
    float pending = 0;
    auto last = Clock::now();
    while (input.pollEvents()) {
        const auto now = Clock::now();
        pending += std::min(kLongestFrame, std::chrono::duration<float>(now - last).count());
        last = now;
        for (int steps = 0; pending >= zorvak::GameTime::kStep && steps < kMostStepsPerFrame; ++steps) {
            host.step(zorvak::GameTime::kStep);
            pending -= zorvak::GameTime::kStep;
        }
        pending = std::min(pending, zorvak::GameTime::kStep);
        window.setOrientation(zorvak::world().scene().orientation());
        if (input.takeContentsLost())
            renderer.redrawNextFrame();
        view.draw();
        if (renderer.frameDrawn())
            window.present();
        // Without a synchronised display the loop would spin; wait for the next step instead.
        const float ahead =
            zorvak::GameTime::kStep - pending - std::chrono::duration<float>(Clock::now() - now).count();
        if (ahead > 0.001f)
            SDL_Delay(static_cast<Uint32>(ahead * 1000.0f));
    }
    // The music and the screen go before the sound output and the window they play on.
    host.shutDown();
    zorvak::installMusicOutput({});
    zorvak::installGameScreen(nullptr);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const zorvak::LaunchParse parse = zorvak::parseLaunchOptions(argc, argv, kDescription, false);
    if (parse.exitCode)
        return *parse.exitCode;
    zorvak::assetsFolder();
    std::string error;
    auto host = zorvak::GameHost::start(parse.options, error);
    if (!host) {
        fmt::print(stderr, "zorvak: {}\n", error);
        return 2;
    }
    try {
        const int code = runWindow(*host);
        host->shutDown();
        return code;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "zorvak: {}\n", failure.what());
        return 2;
    }
}
