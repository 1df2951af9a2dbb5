#include "engine/render/pictures.h"

#include "engine/render/picture_source.h"
#include "platform/log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

namespace zorvak {
namespace {

constexpr float kStepsPerDoubling = 4;
constexpr float kSmallestScale = 1.0f / 64;
/// Beyond this a drawing is shown larger than its raster; no screen of the game needs more.
constexpr int kLargestRaster = 4096;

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
    if (!surface)
        return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}

std::optional<AtlasSlot> upload(Atlas& atlas, SDL_Surface* surface)
{
    if (!surface)
        return std::nullopt;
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
        SDL_RWops* source = SDL_RWFromConstMem(picture.bytes.data(), static_cast<int>(picture.bytes.size()));
        SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
        SDL_RWclose(source);
        return asRgba(surface);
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
