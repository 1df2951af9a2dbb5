#include "engine/render/pictures.h"

#include "engine/render/picture_source.h"
#include "platform/log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace zorvak {
namespace {

constexpr float kStepsPerDoubling = 4;
constexpr float kSmallestScale = 1.0f / 64;
/// Beyond this a drawing is shown larger than its raster; no screen of the game needs more.
constexpr int kLargestRaster = 4096;
/// A drawing of more pixels than this is drawn in bands on several threads: a full-screen backdrop or a map's
/// ground would otherwise hold up a scene switch for several frames.
constexpr int kBandedPixels = 256 * 1024;
constexpr int kLeastBandRows = 64;
constexpr unsigned kMostBands = 8;

struct Picture {
    std::string resourcePath;
    PictureFile file;
    std::string bytes;
    glm::vec2 natural{0, 0};
    bool broken = false;
    std::uint32_t generation = 0;
    std::unordered_map<int, AtlasSlot> rasters; // by step; a PNG keeps one, at step 0
};

int stepFor(float pixelsPerUnit)
{
    const float scale = std::max(pixelsPerUnit, kSmallestScale);
    return static_cast<int>(std::ceil(std::log2(scale) * kStepsPerDoubling - 1e-4f));
}

float scaleOfStep(int step)
{
    return std::exp2(static_cast<float>(step) / kStepsPerDoubling);
}

std::optional<std::string> readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

SDL_Surface* asRgba(SDL_Surface* surface)
{
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32)
        return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}

std::optional<AtlasSlot> upload(Atlas& atlas, SDL_Surface* surface)
{
    if (!surface)
        return std::nullopt;
    if (surface->pitch == surface->w * 4) {
        auto slot = atlas.add(surface->w, surface->h, static_cast<const std::uint32_t*>(surface->pixels));
        SDL_FreeSurface(surface);
        return slot;
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->w), row,
                    static_cast<std::size_t>(surface->w) * 4);
    }
    auto slot = atlas.add(surface->w, surface->h, pixels.data());
    SDL_FreeSurface(surface);
    return slot;
}

} // namespace

struct Pictures::Impl {
    Atlas& atlas;
    std::filesystem::path root;
    std::vector<Picture> pictures; // index 0 is the empty id
    std::unordered_map<std::string, PictureId> byPath;
    FaultHandler faultHandler;
    int faults = 0;

    void fault(const std::string& message)
    {
        ++faults;
        if (faultHandler)
            faultHandler(message);
        else
            logError("{}", message);
    }

    PictureId load(std::string_view resourcePath)
    {
        std::string whyNot;
        const auto file = findPictureFile(root, resourcePath, whyNot);
        if (!file) {
            fault("Missing picture: " + whyNot);
            return {};
        }
        Picture picture{.resourcePath = std::string(resourcePath), .file = *file};
        auto bytes = readFile(file->path);
        const auto natural = bytes ? naturalSizeOf(*file, *bytes) : std::nullopt;
        if (!natural) {
            fault(fmt::format("Picture \"{}\" cannot be read from {}", resourcePath, file->path.string()));
            return {};
        }
        picture.natural = *natural;
        if (file->vector)
            picture.bytes = std::move(*bytes);
        pictures.push_back(std::move(picture));
        return PictureId{static_cast<std::uint32_t>(pictures.size() - 1)};
    }

    static std::optional<glm::vec2> naturalSizeOf(const PictureFile& file, const std::string& bytes)
    {
        if (file.vector)
            return svgNaturalSize(bytes);
        SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!surface)
            return std::nullopt;
        const glm::vec2 size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
        SDL_FreeSurface(surface);
        return size;
    }

    SDL_Surface* raster(const Picture& picture, int step)
    {
        if (!picture.file.vector)
            return asRgba(IMG_Load(picture.file.path.string().c_str()));
        const float scale = scaleOfStep(step);
        const int width = std::clamp(static_cast<int>(std::ceil(picture.natural.x * scale)), 1, kLargestRaster);
        const int height = std::clamp(static_cast<int>(std::ceil(picture.natural.y * scale)), 1, kLargestRaster);
        if (width * height >= kBandedPixels)
            if (SDL_Surface* banded = rasterInBands(picture, {width, height}))
                return banded;
        return rasterSvg(picture.bytes, width, height);
    }

    static SDL_Surface* rasterSvg(const std::string& svg, int width, int height)
    {
        SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
        SDL_RWclose(source);
        return asRgba(surface);
    }

    /// The drawing at `size` pixels, drawn as bands of rows on threads of their own and put together; nothing when
    /// a band cannot be drawn (the caller then draws it whole).
    static SDL_Surface* rasterInBands(const Picture& picture, glm::ivec2 size)
    {
        const unsigned bands = std::min({std::max(1u, std::thread::hardware_concurrency()), kMostBands,
                                         static_cast<unsigned>(size.y / kLeastBandRows)});
        if (bands < 2)
            return nullptr;
        std::vector<std::future<SDL_Surface*>> parts;
        std::vector<int> tops;
        for (unsigned band = 0; band <= bands; ++band)
            tops.push_back(static_cast<int>(static_cast<long>(size.y) * band / bands));
        for (unsigned band = 0; band < bands; ++band) {
            const int rows = tops[band + 1] - tops[band];
            const float unitsPerRow = picture.natural.y / static_cast<float>(size.y);
            auto svg = svgPart(picture.bytes,
                               {0, static_cast<float>(tops[band]) * unitsPerRow, picture.natural.x,
                                static_cast<float>(rows) * unitsPerRow},
                               {size.x, rows});
            parts.push_back(std::async(std::launch::async, [svg = std::move(svg), width = size.x, rows] {
                return svg ? rasterSvg(*svg, width, rows) : nullptr;
            }));
        }
        SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
        bool complete = whole != nullptr;
        for (unsigned band = 0; band < bands; ++band) {
            SDL_Surface* part = parts[band].get();
            if (part && whole && part->w == size.x && part->h == tops[band + 1] - tops[band]) {
                for (int row = 0; row < part->h; ++row)
                    std::memcpy(static_cast<std::uint8_t*>(whole->pixels) + (tops[band] + row) * whole->pitch,
                                static_cast<const std::uint8_t*>(part->pixels) + row * part->pitch,
                                static_cast<std::size_t>(size.x) * 4);
            } else {
                complete = false;
            }
            SDL_FreeSurface(part);
        }
        if (!complete) {
            SDL_FreeSurface(whole);
            return nullptr;
        }
        return whole;
    }
};

Pictures::Pictures(Atlas& atlas, std::filesystem::path root)
    : impl_(std::make_unique<Impl>(Impl{.atlas = atlas, .root = std::move(root)}))
{
    impl_->pictures.emplace_back();
}

Pictures::~Pictures() = default;

PictureId Pictures::find(std::string_view resourcePath)
{
    const std::string key(resourcePath);
    if (auto found = impl_->byPath.find(key); found != impl_->byPath.end())
        return found->second;
    const auto id = impl_->load(resourcePath);
    impl_->byPath.emplace(key, id);
    return id;
}

glm::vec2 Pictures::naturalSize(PictureId picture) const
{
    return picture.index < impl_->pictures.size() ? impl_->pictures[picture.index].natural : glm::vec2{0, 0};
}

const AtlasSlot* Pictures::image(PictureId id, float pixelsPerUnit)
{
    if (!id || id.index >= impl_->pictures.size())
        return nullptr;
    auto& picture = impl_->pictures[id.index];
    if (picture.broken)
        return nullptr;
    if (picture.generation != impl_->atlas.generation()) {
        picture.rasters.clear();
        picture.generation = impl_->atlas.generation();
    }
    const int step = picture.file.vector ? stepFor(pixelsPerUnit) : 0;
    if (auto found = picture.rasters.find(step); found != picture.rasters.end())
        return &found->second;
    const auto slot = upload(impl_->atlas, impl_->raster(picture, step));
    if (!slot) {
        picture.broken = true;
        impl_->fault(fmt::format("Picture \"{}\" cannot be drawn: {}", picture.resourcePath, SDL_GetError()));
        return nullptr;
    }
    return &picture.rasters.emplace(step, *slot).first->second;
}

void Pictures::setFaultHandler(FaultHandler handler)
{
    impl_->faultHandler = std::move(handler);
}

int Pictures::faultCount() const
{
    return impl_->faults;
}

float Pictures::rasterScale(float pixelsPerUnit)
{
    return scaleOfStep(stepFor(pixelsPerUnit));
}

} // namespace zorvak
