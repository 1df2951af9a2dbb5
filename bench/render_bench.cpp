// A battle's worth of moving sprites drawn through the renderer, beside a bare SDL loop that sends the same quads
// with SDL_RenderGeometry in one call: the renderer's sorting, batching and atlas lookups should cost little on top.

#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "platform/random.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace zorvak {
namespace {

constexpr int kSprites = 2000;
/// Figures of a battle; and sprites of two pixels, where filling pixels costs next to nothing and what is measured
/// is the work of sending the quads.
constexpr int kFigureSize = 48;
constexpr int kSpeckSize = 2;
constexpr std::string_view kFigure = R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">
<ellipse cx="24" cy="42" rx="16" ry="5" fill="#000000" fill-opacity="0.25"/>
<circle cx="24" cy="22" r="17" fill="#4C9BE8" stroke="#2A1E2E" stroke-width="3"/>
<circle cx="18" cy="18" r="4" fill="#FFFFFF"/></svg>)";

struct Mover {
    glm::vec2 position;
    glm::vec2 velocity;
};

/// One window, renderer and set of movers shared by every benchmark of this file.
struct Scene {
    std::filesystem::path root;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    PictureId figure;
    SDL_Texture* bareTexture = nullptr;
    std::vector<Mover> movers;
    std::vector<SDL_Vertex> bareVertices;
    std::vector<int> bareIndices;

    Scene()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        root = std::filesystem::temp_directory_path() / "zorvak-render-bench";
        std::filesystem::create_directories(root);
        std::ofstream(root / "figure.svg") << kFigure;
        window = std::make_unique<Window>(WindowOptions{.orientation = Orientation::Landscape});
        renderer = std::make_unique<Renderer>(*window, root);
        figure = renderer->pictures().find("figure");

        SDL_RWops* source = SDL_RWFromConstMem(kFigure.data(), static_cast<int>(kFigure.size()));
        SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, 48, 48);
        SDL_RWclose(source);
        bareTexture = SDL_CreateTextureFromSurface(window->renderer(), surface);
        SDL_FreeSurface(surface);
        SDL_SetTextureBlendMode(bareTexture, SDL_BLENDMODE_BLEND);

        Random random(7);
        for (int i = 0; i < kSprites; ++i) {
            movers.push_back({{random.range(0.0f, 1920.0f), random.range(0.0f, 1080.0f)},
                              {random.range(-4.0f, 4.0f), random.range(-4.0f, 4.0f)}});
        }
    }

    ~Scene()
    {
        SDL_DestroyTexture(bareTexture);
        renderer.reset();
        window.reset();
        std::filesystem::remove_all(root);
    }

    void move()
    {
        for (auto& mover : movers) {
            mover.position += mover.velocity;
            if (mover.position.x < 0 || mover.position.x > 1920)
                mover.velocity.x = -mover.velocity.x;
            if (mover.position.y < 0 || mover.position.y > 1080)
                mover.velocity.y = -mover.velocity.y;
        }
    }

    void frameThroughRenderer(float spriteSize)
    {
        move();
        renderer->beginFrame();
        for (std::size_t i = 0; i < movers.size(); ++i) {
            renderer->draw(SpriteDraw{.picture = figure,
                                      .transform = Affine2::translation(movers[i].position),
                                      .size = {spriteSize, spriteSize},
                                      .order = {.layer = static_cast<int>(i % 4)}});
        }
        renderer->endFrame();
        SDL_RenderFlush(window->renderer());
    }

    void frameBare(float spriteSize)
    {
        move();
        SDL_Renderer* sdl = window->renderer();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        const SDL_Rect canvas{0, 0, 1920, 1080};
        SDL_RenderFillRect(sdl, &canvas);
        bareVertices.clear();
        bareIndices.clear();
        const SDL_Color white{255, 255, 255, 255};
        const float half = spriteSize / 2;
        for (const auto& mover : movers) {
            // Design space is y up, the screen y down, as the renderer maps it.
            const float x = mover.position.x;
            const float y = 1080 - mover.position.y;
            const int first = static_cast<int>(bareVertices.size());
            bareVertices.push_back({{x - half, y + half}, white, {0, 1}});
            bareVertices.push_back({{x + half, y + half}, white, {1, 1}});
            bareVertices.push_back({{x + half, y - half}, white, {1, 0}});
            bareVertices.push_back({{x - half, y - half}, white, {0, 0}});
            for (const int corner : {0, 1, 2, 0, 2, 3})
                bareIndices.push_back(first + corner);
        }
        SDL_RenderGeometry(sdl, bareTexture, bareVertices.data(), static_cast<int>(bareVertices.size()),
                           bareIndices.data(), static_cast<int>(bareIndices.size()));
        SDL_RenderFlush(sdl);
    }
};

Scene& scene()
{
    static Scene shared;
    return shared;
}

float spriteSize(const benchmark::State& state)
{
    return static_cast<float>(state.range(0));
}

void BM_SpritesThroughRenderer(benchmark::State& state)
{
    auto& s = scene();
    for (auto _ : state)
        s.frameThroughRenderer(spriteSize(state));
    state.counters["batches"] = s.renderer->stats().batches;
}
BENCHMARK(BM_SpritesThroughRenderer)->Arg(kFigureSize)->Arg(kSpeckSize)->Unit(benchmark::kMillisecond);

void BM_SpritesBareSdl(benchmark::State& state)
{
    auto& s = scene();
    for (auto _ : state)
        s.frameBare(spriteSize(state));
}
BENCHMARK(BM_SpritesBareSdl)->Arg(kFigureSize)->Arg(kSpeckSize)->Unit(benchmark::kMillisecond);

/// Both loops frame by frame in turn, so that both see the same machine load; the counter is the renderer's time
/// over the bare loop's (the aim is at most 1.5).
void BM_RendererOverBareSdl(benchmark::State& state)
{
    auto& s = scene();
    using Clock = std::chrono::steady_clock;
    Clock::duration layer{}, bare{};
    for (auto _ : state) {
        const auto start = Clock::now();
        s.frameThroughRenderer(spriteSize(state));
        const auto middle = Clock::now();
        s.frameBare(spriteSize(state));
        layer += middle - start;
        bare += Clock::now() - middle;
    }
    state.counters["ratio"] = std::chrono::duration<double>(layer) / std::chrono::duration<double>(bare);
}
BENCHMARK(BM_RendererOverBareSdl)->Arg(kFigureSize)->Arg(kSpeckSize)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorvak
