#include "app/drive/perf_commands.h"

#include "app/drive/screen.h"
#include "app/drive/script_driver.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "platform/number_text.h"

#include <SDL2/SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zorvak {
namespace {

using Clock = std::chrono::steady_clock;

/// A frame that takes longer than this misses the display's next refresh at 60 frames a second.
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct FrameRecord {
    double stepMs = 0;
    double drawMs = 0;
    FrameStats stats;
    std::string scene;

    double totalMs() const { return stepMs + drawMs; }
};

/// The frames drawn since `frame-stats start`, and the batches of the heaviest one (the most triangles). Keeping a
/// frame's batches costs a copy of its corners, some microseconds against milliseconds of drawing.
class FrameLog {
public:
    explicit FrameLog(Screen& screen) : screen_(screen) {}

    void start(ScriptDriver& driver)
    {
        frames_.clear();
        heaviest_ = {};
        batches_.clear();
        screen_.renderer().keepBatches(true);
        driver.setFrameHook([this](double stepSeconds) { onFrame(stepSeconds); });
    }

    void stop(ScriptDriver& driver, const std::string& batchFile)
    {
        driver.setFrameHook({});
        screen_.renderer().keepBatches(false);
        printSummary();
        if (!batchFile.empty())
            writeBatches(batchFile);
    }

private:
    void onFrame(double stepSeconds)
    {
        Renderer& renderer = screen_.renderer();
        FrameRecord frame{.stepMs = stepSeconds * 1000.0, .scene = world().scene().name()};
        const auto start = Clock::now();
        screen_.drawAndPresent();
        // Showing the frame is counted with drawing: a software rasteriser does its work then.
        frame.drawMs = millisecondsSince(start);
        frame.stats = renderer.stats();
        if (frame.stats.triangles > heaviest_.stats.triangles) {
            heaviest_ = frame;
            batches_ = renderer.lastBatches();
            batchesWindow_ = screen_.window().pixelSize();
        }
        frames_.push_back(frame);
    }

    static double percentile(std::vector<double> values, double fraction)
    {
        std::sort(values.begin(), values.end());
        return values[std::min(values.size() - 1, static_cast<std::size_t>(fraction * values.size()))];
    }

    void printSummary() const
    {
        if (frames_.empty()) {
            fmt::print("frames: none\n");
            return;
        }
        std::vector<double> totals, heavy;
        double worstStep = 0, worstDraw = 0, sum = 0;
        for (const auto& frame : frames_) {
            totals.push_back(frame.totalMs());
            sum += frame.totalMs();
            worstStep = std::max(worstStep, frame.stepMs);
            worstDraw = std::max(worstDraw, frame.drawMs);
            // A single frame's time is noise; the heavy frames are those within a tenth of the heaviest.
            if (frame.stats.triangles * 10 >= heaviest_.stats.triangles * 9)
                heavy.push_back(frame.totalMs());
        }
        const auto over = std::count_if(totals.begin(), totals.end(), [](double t) { return t > kFrameBudgetMs; });
        const glm::ivec2 size = screen_.window().pixelSize();
        fmt::print("frames: {} in a {}x{} window\n", frames_.size(), size.x, size.y);
        fmt::print("frame ms: mean {:.2f}, median {:.2f}, p95 {:.2f}, p99 {:.2f}, worst {:.2f} (worst step {:.2f}, "
                   "worst draw {:.2f}); over {:.1f} ms: {}\n",
                   sum / static_cast<double>(totals.size()), percentile(totals, 0.5), percentile(totals, 0.95),
                   percentile(totals, 0.99), percentile(totals, 1.0), worstStep, worstDraw, kFrameBudgetMs, over);
        fmt::print("heaviest frame: {} triangles in {} batches from {} draws, scene \"{}\"; heavy frames: {}, "
                   "median {:.2f} ms\n",
                   heaviest_.stats.triangles, heaviest_.stats.batches, heaviest_.stats.draws, heaviest_.scene,
                   heavy.size(), percentile(heavy, 0.5));
    }

    /// A text file the bare loop reads: the window size, then each batch's texture size, clip rectangle and corners.
    void writeBatches(const std::string& path) const
    {
        std::ofstream out(path);
        out << "batches " << batches_.size() << " window " << batchesWindow_.x << ' ' << batchesWindow_.y << '\n';
        for (const auto& batch : batches_) {
            out << "batch " << batch.textureSize.x << ' ' << batch.textureSize.y << ' ' << batch.clip.x << ' '
                << batch.clip.y << ' ' << batch.clip.z << ' ' << batch.clip.w << ' ' << batch.corners.size() << '\n';
            for (const auto& corner : batch.corners)
                out << fmt::format("{:.2f} {:.2f} {:.5f} {:.5f} {}\n", corner.position.x, corner.position.y,
                                   corner.uv.x, corner.uv.y, corner.color);
        }
        if (!out)
            ScriptDriver::fail(fmt::format("cannot write the batches to {}", path));
    }

    Screen& screen_;
    std::vector<FrameRecord> frames_;
    FrameRecord heaviest_;
    std::vector<BatchCopy> batches_;
    glm::ivec2 batchesWindow_{0, 0};
};

/// The resident memory of this process and its peak, in MB, as the system counts them.
std::pair<double, double> residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    double resident = 0, peak = 0;
    while (std::getline(status, line)) {
        const auto read = [&](std::string_view key, double& into) {
            if (line.starts_with(key))
                into = std::stod(line.substr(key.size())) / 1024.0;
        };
        read("VmRSS:", resident);
        read("VmHWM:", peak);
    }
    return {resident, peak};
}

void sizeWindow(Screen& screen, const ScriptCommand& command)
{
    if (command.arguments.size() < 3)
        return;
    const auto width = parseFloat(command.arguments[1]);
    const auto height = parseFloat(command.arguments[2]);
    if (!width || !height || *width < 1 || *height < 1)
        ScriptDriver::fail("frame-stats start takes a width and a height in pixels");
    // The window fits itself to the display when the scene turns; turn it first, then size it.
    screen.window().setOrientation(world().scene().orientation());
    SDL_Window* window = SDL_RenderGetWindow(screen.window().renderer());
    SDL_SetWindowSize(window, static_cast<int>(*width), static_cast<int>(*height));
    SDL_PumpEvents();
}

/// Loads every scene named, round after round, each up to its first frame drawn. A switch's time leaves out the
/// driver's wait for the server's answers after the step, which the game does not wait for.
void timeScenes(ScriptDriver& driver, Screen& screen, const ScriptCommand& command)
{
    const auto rounds = command.arguments.empty() ? std::optional<float>{1.0f} : parseFloat(command.arguments[0]);
    if (!rounds || *rounds < 1)
        ScriptDriver::fail("scene-times takes a number of rounds");
    std::vector<std::string> names(command.arguments.begin() + std::min<std::ptrdiff_t>(1, command.arguments.size()),
                                   command.arguments.end());
    if (names.empty())
        names = registeredSceneNames();
    struct Times {
        double first = 0;
        double slowest = 0;
    };
    std::map<std::string, Times> times;
    int loads = 0;
    const auto [startResident, startPeak] = residentMegabytes();
    fmt::print("memory before: {:.1f} MB resident\n", startResident);
    for (int round = 0; round < static_cast<int>(*rounds); ++round) {
        for (const auto& name : names) {
            if (!findSceneRecipe(name))
                ScriptDriver::fail(fmt::format("there is no scene \"{}\"", name));
            const auto start = Clock::now();
            const double waitedBefore = driver.requestWaitSeconds();
            world().loadScene(name);
            driver.stepFrames(1);
            screen.drawAndPresent();
            const double ms = millisecondsSince(start) - (driver.requestWaitSeconds() - waitedBefore) * 1000.0;
            auto& entry = times[name];
            if (round == 0)
                entry.first = ms;
            entry.slowest = std::max(entry.slowest, ms);
            ++loads;
        }
        const auto [resident, peak] = residentMegabytes();
        fmt::print("memory after {} loads: {:.1f} MB resident, peak {:.1f} MB\n", loads, resident, peak);
    }
    std::vector<std::pair<std::string, Times>> sorted(times.begin(), times.end());
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b) { return a.second.slowest > b.second.slowest; });
    for (const auto& [name, entry] : sorted)
        fmt::print("scene \"{}\": first {:.1f} ms, slowest {:.1f} ms\n", name, entry.first, entry.slowest);
}

/// Taps a target and paces the frames from the tap on as a display of 60 frames a second would, each drawn and
/// shown, until the named scene's first frame is shown: what a player waits from the press to the next screen.
void timeSwitch(ScriptDriver& driver, Screen& screen, const ScriptCommand& command)
{
    if (command.arguments.size() < 2)
        ScriptDriver::fail("switch-time takes a target and a scene");
    const std::string scene = command.arguments[1];
    constexpr int kMostFrames = 600;
    const auto frame =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(kFrameBudgetMs));
    // What the screen shows now is already on the atlas in the game, which has been drawing it all along.
    screen.drawAndPresent();
    const auto start = Clock::now();
    int frames = 0;
    int framesToArrive = 0;
    std::optional<double> arrived;
    std::string parts;
    driver.setFrameHook([&](double stepSeconds) {
        const auto drawStart = Clock::now();
        screen.drawAndPresent();
        ++frames;
        if (arrived)
            return;
        parts += fmt::format("{}{:.1f}+{:.1f}", parts.empty() ? "" : ", ", stepSeconds * 1000.0,
                             millisecondsSince(drawStart));
        if (world().scene().name() == scene) {
            arrived = millisecondsSince(start);
            framesToArrive = frames;
        } else {
            std::this_thread::sleep_until(start + frames * frame);
        }
    });
    driver.run(ScriptCommand{.line = command.line,
                             .verb = "tap",
                             .arguments = {command.arguments[0]},
                             .quoted = {command.quoted.empty() ? false : command.quoted[0]}});
    while (!arrived && frames < kMostFrames)
        driver.stepFrames(1);
    driver.setFrameHook({});
    if (!arrived)
        ScriptDriver::fail(fmt::format("\"{}\" did not come within {} frames", scene, kMostFrames));
    fmt::print("switch to \"{}\": {:.1f} ms, {} frames (step+draw ms: {})\n", scene, *arrived, framesToArrive, parts);
}

} // namespace

void addPerfCommands(ScriptDriver& driver, Screen& screen)
{
    auto log = std::make_shared<FrameLog>(screen);
    driver.addCommand("frame-stats", [&driver, &screen, log](const ScriptCommand& command) {
        const std::string what = command.arguments.empty() ? "" : command.arguments[0];
        if (what == "start") {
            sizeWindow(screen, command);
            log->start(driver);
        } else if (what == "stop") {
            log->stop(driver, command.arguments.size() > 1 ? command.arguments[1] : "");
        } else {
            ScriptDriver::fail("frame-stats takes start or stop");
        }
    });
    // The game keeps large rasters in its data folder between runs; the driver only when asked, since every play
    // test starts from a data folder of its own.
    driver.addCommand("keep-rasters", [&screen](const ScriptCommand&) {
        screen.renderer().pictures().keepRastersIn(std::filesystem::current_path() / "rasters");
    });
    driver.addCommand("switch-time",
                      [&driver, &screen](const ScriptCommand& command) { timeSwitch(driver, screen, command); });
    driver.addCommand("scene-times",
                      [&driver, &screen](const ScriptCommand& command) { timeScenes(driver, screen, command); });
}

} // namespace zorvak
