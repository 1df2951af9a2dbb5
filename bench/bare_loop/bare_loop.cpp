// zorvak-bare-loop: the least a frame of the game can cost. It sends the batches of one recorded frame (written by
// the driver's `frame-stats stop FILE`) straight to SDL, frame after frame, in a window made the way the game makes
// its own, and prints the frame times. Nothing of the game runs: no scene, no sorting, no atlas, no text layout.
//
//     zorvak-bare-loop FILE [FRAMES [WIDTH HEIGHT]]

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr int kDefaultFrames = 600;
// These frames are drawn in full but not recorded, which keeps first-use costs at the start of the
// run out of the figures.
constexpr int kWarmUpFrames = 30;
// About 16.67 ms, one frame at 60 frames a second; a frame counts as over only when it takes
// strictly longer.
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// One draw call: its corners are taken three by three as triangles and cut to one clip rectangle.
// A textureWidth of 0 means that it is drawn without a texture.
struct Batch {
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_Rect clip{};
    std::vector<SDL_Vertex> corners;
};

struct Recording {
    int width = 0;
    int height = 0;
    std::vector<Batch> batches;
};

// Reads whitespace-separated fields in a fixed order; the label words between them are skipped
// unchecked. Returns false as soon as a field is missing or malformed, and the recording may then
// be half filled.
bool read(const char* path, Recording& recording)
{
    std::ifstream in(path);
    std::string word;
    std::size_t count = 0;
    if (!(in >> word >> count >> word >> recording.width >> recording.height))
        return false;
    recording.batches.resize(count);
    for (auto& batch : recording.batches) {
        std::size_t corners = 0;
        if (!(in >> word >> batch.textureWidth >> batch.textureHeight >> batch.clip.x >> batch.clip.y >> batch.clip.w >>
              batch.clip.h >> corners))
            return false;
        batch.corners.resize(corners);
        for (auto& corner : batch.corners) {
            std::uint32_t color = 0;
            if (!(in >> corner.position.x >> corner.position.y >> corner.tex_coord.x >> corner.tex_coord.y >> color))
                return false;
            // The colour is packed with red in the lowest byte: 0x800000FF gives red 255, green 0,
            // blue 0 and alpha 128.
            corner.color = {static_cast<Uint8>(color), static_cast<Uint8>(color >> 8), static_cast<Uint8>(color >> 16),
                            static_cast<Uint8>(color >> 24)};
        }
    }
    return true;
}

/// A texture of the size of an atlas page, filled with half-transparent pixels so that blending does real work.
SDL_Texture* makePage(SDL_Renderer* renderer, int width, int height)
{
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    // RGBA32 names the order of the bytes in memory, so on a little-endian machine the top byte,
    // 0x80, is the alpha: 128 of 255.
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0x80C8E7F6u);
    // The last argument is the length of a row in bytes: 4096 for a page 1024 pixels wide.
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

} // namespace

int main(int argc, char** argv)
{
    constexpr const char* kUsage =
        "usage: zorvak-bare-loop FILE [FRAMES [WIDTH HEIGHT]]\n"
        "Draws the batches of one recorded frame again and again and prints the frame times.\n";
    const std::string_view first = argc >= 2 ? argv[1] : "";
    if (first == "--help" || first == "-h") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    Recording recording;
    if (!read(argv[1], recording)) {
        std::fprintf(stderr, "cannot read the batches in %s\n", argv[1]);
        return 2;
    }
    // Text that is not a number parses to 0 and is raised to 1, so at least one frame is timed and
    // the figures at the end have a value to read.
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : kDefaultFrames;
    // A width given without a height is ignored: both sizes come from the command line or both
    // from the recording.
    const int width = argc > 4 ? std::atoi(argv[3]) : recording.width;
    const int height = argc > 4 ? std::atoi(argv[4]) : recording.height;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no display: %s\n", SDL_GetError());
        return 2;
    }
    // SDL reads this hint when a texture is created, so it has to be set before makePage runs; 1
    // asks for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Window* window = SDL_CreateWindow("bare loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The fallback does not ask for vertical sync, so its frame times mean something else; the
    // renderer name printed at the end tells which one ran.
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "cannot draw: %s\n", SDL_GetError());
        return 2;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // One page for each distinct size, shared by the batches that have it: three batches with 2048
    // x 2048 textures need a single page.
    std::map<std::pair<int, int>, SDL_Texture*> pages;
    std::vector<SDL_Texture*> textures;
    std::size_t triangles = 0;
    for (const auto& batch : recording.batches) {
        SDL_Texture* texture = nullptr;
        if (batch.textureWidth > 0) {
            auto& page = pages[{batch.textureWidth, batch.textureHeight}];
            if (!page)
                page = makePage(renderer, batch.textureWidth, batch.textureHeight);
            texture = page;
        }
        // Null is pushed too, so that textures[i] stays the partner of batches[i].
        textures.push_back(texture);
        triangles += batch.corners.size() / 3;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);

    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    for (int frame = 0; frame < frames + kWarmUpFrames; ++frame) {
        const auto start = Clock::now();
        SDL_Event event;
        // Events are taken off the queue and dropped, a request to close the window included, so
        // the loop ends only by its frame count.
        while (SDL_PollEvent(&event)) {
        }
        // The last batch of the previous frame left its clip rectangle set, and the canvas fill
        // below would be cut to it.
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        // The game fills its canvas before the first batch.
        SDL_SetRenderDrawColor(renderer, 0xF6, 0xE7, 0xC8, 255);
        SDL_RenderFillRect(renderer, nullptr);
        for (std::size_t i = 0; i < recording.batches.size(); ++i) {
            const auto& batch = recording.batches[i];
            SDL_RenderSetClipRect(renderer, &batch.clip);
            // With no index list, every three corners in a row form a triangle; a null texture
            // leaves just the corner colours.
            SDL_RenderGeometry(renderer, textures[i], batch.corners.data(), static_cast<int>(batch.corners.size()),
                               nullptr, 0);
        }
        SDL_RenderPresent(renderer);
        // The clock is read after the present, so with vertical sync the time includes the wait
        // for the display.
        if (frame >= kWarmUpFrames)
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    // Median, p95 and worst are read by position: of 600 sorted times, those at indexes 300, 570
    // and 599.
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (const double time : times)
        sum += time;
    const auto over = std::count_if(times.begin(), times.end(), [](double t) { return t > kFrameBudgetMs; });
    std::printf("bare loop: %zu batches, %zu triangles, %dx%d window, renderer %s\n", recording.batches.size(),
                triangles, width, height, info.name);
    std::printf("frame ms: mean %.2f, median %.2f, p95 %.2f, worst %.2f; over %.1f ms: %ld of %zu\n",
                sum / static_cast<double>(times.size()), times[times.size() / 2], times[times.size() * 95 / 100],
                times.back(), kFrameBudgetMs, static_cast<long>(over), times.size());
    // Destroying a renderer also frees its textures, so the pages have to go first.
    for (auto& [size, page] : pages)
        SDL_DestroyTexture(page);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
