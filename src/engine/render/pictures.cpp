#include "engine/render/pictures.h"

#include "engine/render/picture_source.h"
#include "engine/render/raster_cache.h"
#include "engine/render/svg_drawing.h"
#include "platform/crypto.h"
#include "platform/log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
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
/// A drawing of more pixels than this is drawn in strips on several threads: a full-screen backdrop would otherwise
/// hold up a scene switch for several frames.
constexpr int kBandedPixels = 256 * 1024;
/// The rasteriser steps each edge down the rows by a rounded slope, so a line drifts the further it runs from the
/// top of what is drawn: a strip keeps that under a pixel. Strips begin at the same rows of the whole raster
/// whether it is drawn whole or in tiles, so the tiles match the whole.
constexpr int kStripRows = 128;
constexpr unsigned kMostThreads = 8;
/// The side of a tile of a large drawing. A raster wider or taller than two of them is drawn in tiles.
constexpr int kTileSide = 512;
/// Texels of the neighbouring tiles rasterised around a tile, so that filtering at its edge reads the same texels as
/// across the whole raster rather than the atlas's clear gutter.
constexpr int kTilePadding = 1;
/// The pixels of the drawings rasterised together before any of them goes onto the atlas: 16 MB.
constexpr long kPreparedPixels = 4L * 1024 * 1024;
/// Whole rasters of this many pixels or more are kept on disk; smaller ones are rasterised about as fast as read back.
/// Every tile is kept, however small: cutting a tile out of a large drawing parses the whole drawing, so an edge
/// tile of a few pixels costs about as much as a full one.
constexpr int kCachedPixels = 128 * 1024;

struct Picture {
    std::string resourcePath;
    PictureFile file;
    std::string bytes;
    std::string digest; // of the bytes, for the disk cache; made when first needed
    glm::vec2 natural{0, 0};
    bool broken = false;
    std::uint32_t generation = 0;
    std::unordered_map<int, AtlasSlot> rasters;         // by step; a PNG keeps one, at step 0
    std::unordered_map<std::uint64_t, AtlasSlot> tiles; // by step and tile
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

glm::ivec2 rasterSize(const Picture& picture, int step)
{
    const float scale = scaleOfStep(step);
    return {std::clamp(static_cast<int>(std::ceil(picture.natural.x * scale)), 1, kLargestRaster),
            std::clamp(static_cast<int>(std::ceil(picture.natural.y * scale)), 1, kLargestRaster)};
}

bool isTiled(glm::ivec2 raster)
{
    return raster.x > 2 * kTileSide || raster.y > 2 * kTileSide;
}

std::uint64_t tileKey(int step, glm::ivec2 tile)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(step)) << 32) |
           (static_cast<std::uint64_t>(static_cast<std::uint16_t>(tile.x)) << 16) | static_cast<std::uint16_t>(tile.y);
}

/// The tile's area with the padding its neighbours give it; none beyond the drawing's edge, where the whole
/// raster ends too.
glm::ivec4 paddedArea(glm::ivec4 area, glm::ivec2 raster)
{
    const int left = std::max(0, area.x - kTilePadding);
    const int top = std::max(0, area.y - kTilePadding);
    const int right = std::min(raster.x, area.x + area.z + kTilePadding);
    const int bottom = std::min(raster.y, area.y + area.w + kTilePadding);
    return {left, top, right - left, bottom - top};
}

/// The part of `slot` that shows `area`, when the slot holds `padded` around it.
AtlasSlot innerSlot(const AtlasSlot& slot, glm::ivec4 padded, glm::ivec4 area)
{
    const glm::vec2 perTexel = (slot.uvBottomRight - slot.uvTopLeft) /
                               glm::vec2{static_cast<float>(slot.width), static_cast<float>(slot.height)};
    AtlasSlot inner = slot;
    inner.uvTopLeft = slot.uvTopLeft + perTexel * glm::vec2{static_cast<float>(area.x - padded.x),
                                                            static_cast<float>(area.y - padded.y)};
    inner.uvBottomRight =
        inner.uvTopLeft + perTexel * glm::vec2{static_cast<float>(area.z), static_cast<float>(area.w)};
    inner.width = area.z;
    inner.height = area.w;
    return inner;
}

/// Where the rows `top` to `bottom` of a raster are cut into strips, both ends included: at every multiple of the
/// strip height, save one just below the top (the padding of a tile), which stays with the strip under it.
std::vector<int> stripTops(int top, int bottom)
{
    std::vector<int> tops{top};
    for (int row = (top / kStripRows + 1) * kStripRows; row < bottom; row += kStripRows) {
        if (row - top > kTilePadding)
            tops.push_back(row);
    }
    tops.push_back(bottom);
    return tops;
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

SDL_Surface* rgbaSurface(int width, int height)
{
    return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
}

/// A drawing fitted onto the whole raster of a job, each axis on its own, so that every part of the raster is that
/// drawing moved by the part's corner. It is parsed when the first part the disk cache does not hold is drawn, read
/// by every part and thread of the job, and freed with the job.
class FittedDrawing {
public:
    FittedDrawing(const Picture& picture, glm::ivec2 whole) : picture_(picture), whole_(whole) {}

    const SvgDrawing* get()
    {
        std::call_once(parsed_, [this] {
            const auto fitted = svgPart(picture_.bytes, {0, 0, picture_.natural.x, picture_.natural.y}, whole_);
            if (fitted)
                drawing_ = SvgDrawing::parse(*fitted);
        });
        return drawing_ ? &*drawing_ : nullptr;
    }

private:
    const Picture& picture_;
    glm::ivec2 whole_;
    std::once_flag parsed_;
    std::optional<SvgDrawing> drawing_;
};

/// A part of a drawing's raster to make: the whole raster's size, and the part of it in pixels (left, top, width,
/// height). Nothing in it touches the atlas, so parts are made on threads of their own.
struct RasterPart {
    const Picture* picture = nullptr;
    glm::ivec2 whole{0, 0};
    glm::ivec4 part{0, 0, 0, 0};
    FittedDrawing* fitted = nullptr; // of `whole`, shared by the parts of one job

    bool isWhole() const { return part == glm::ivec4{0, 0, whole.x, whole.y}; }

    /// The whole drawing at the largest size within the raster that keeps its proportions, as a picture too small
    /// for strips is drawn.
    SDL_Surface* rasterWhole() const
    {
        const auto drawing = SvgDrawing::parse(picture->bytes);
        if (!drawing) {
            SDL_SetError("the drawing cannot be parsed");
            return nullptr;
        }
        const glm::vec2 size = drawing->size();
        const float scale = std::min(static_cast<float>(part.z) / size.x, static_cast<float>(part.w) / size.y);
        SDL_Surface* surface =
            rgbaSurface(static_cast<int>(std::ceil(size.x * scale)), static_cast<int>(std::ceil(size.y * scale)));
        SvgRasteriser rasteriser;
        if (surface && !drawing->draw(rasteriser, {0, 0}, scale, surface->w, surface->h,
                                      static_cast<std::uint8_t*>(surface->pixels), surface->pitch)) {
            SDL_FreeSurface(surface);
            return nullptr;
        }
        return surface;
    }

    /// The part drawn as strips of rows from the one parse of its job, on several threads when `threaded`; nothing
    /// when a strip cannot be drawn.
    SDL_Surface* rasterInStrips(bool threaded) const
    {
        const auto tops = stripTops(part.y, part.y + part.w);
        if (tops.size() <= 2 && isWhole())
            return rasterWhole();
        const SvgDrawing* drawing = fitted->get();
        if (!drawing) {
            SDL_SetError("the drawing cannot be parsed");
            return nullptr;
        }
        SDL_Surface* joined = rgbaSurface(part.z, part.w);
        if (!joined)
            return nullptr;
        const std::size_t threads =
            threaded ? std::min<std::size_t>({std::max(1u, std::thread::hardware_concurrency()), kMostThreads}) : 1;
        if (!drawing->drawInStrips(part, tops, threads, static_cast<std::uint8_t*>(joined->pixels), joined->pitch)) {
            SDL_FreeSurface(joined);
            return nullptr;
        }
        return joined;
    }

    /// The part's pixels: from the disk cache when it holds them, else rasterised and kept there. A large raster,
    /// and every tile, is drawn in strips (on several threads when `threaded`).
    SDL_Surface* make(const RasterCache* cache, bool threaded) const
    {
        const bool cached = cache && (!isWhole() || part.z * part.w >= kCachedPixels) && !picture->digest.empty();
        const std::string key =
            cached ? RasterCache::keyOf(picture->digest, whole.x, whole.y, part.x, part.y, part.z, part.w) : "";
        if (cached) {
            SDL_Surface* kept = rgbaSurface(part.z, part.w);
            if (kept && kept->pitch == part.z * 4 &&
                cache->read(key, part.z, part.w, static_cast<std::uint32_t*>(kept->pixels)))
                return kept;
            SDL_FreeSurface(kept);
        }
        const bool inStrips = !isWhole() || part.z * part.w >= kBandedPixels;
        SDL_Surface* made = inStrips ? rasterInStrips(threaded) : rasterWhole();
        if (cached && made)
            cache->write(key, made->w, made->h, static_cast<const std::uint32_t*>(made->pixels), made->pitch);
        return made;
    }
};

} // namespace

glm::ivec4 TileGrid::area(glm::ivec2 tile) const
{
    const glm::ivec2 low = tile * side;
    const glm::ivec2 high = glm::min(low + side, raster);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

struct Pictures::Impl {
    Atlas& atlas;
    std::filesystem::path root;
    std::vector<Picture> pictures; // index 0 is the empty id
    std::unordered_map<std::string, PictureId> byPath;
    std::optional<RasterCache> cache;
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

    /// The picture, or nothing for the empty id and one that cannot be drawn. Its rasters are forgotten when the
    /// atlas dropped its pages.
    Picture* usable(PictureId id)
    {
        if (!id || id.index >= pictures.size())
            return nullptr;
        auto& picture = pictures[id.index];
        if (picture.broken)
            return nullptr;
        if (picture.generation != atlas.generation()) {
            picture.rasters.clear();
            picture.tiles.clear();
            picture.generation = atlas.generation();
        }
        if (cache && picture.file.vector && picture.digest.empty())
            picture.digest = hexText(sha256(picture.bytes));
        return &picture;
    }

    const RasterCache* diskCache() const { return cache ? &*cache : nullptr; }

    SDL_Surface* raster(const Picture& picture, int step)
    {
        if (!picture.file.vector)
            return asRgba(IMG_Load(picture.file.path.string().c_str()));
        const auto size = rasterSize(picture, step);
        FittedDrawing fitted(picture, size);
        return RasterPart{&picture, size, {0, 0, size.x, size.y}, &fitted}.make(diskCache(), true);
    }

    void cannotDraw(Picture& picture)
    {
        picture.broken = true;
        fault(fmt::format("Picture \"{}\" cannot be drawn: {}", picture.resourcePath, SDL_GetError()));
    }

    /// Puts a made tile on the atlas; nothing (and the picture counts as broken) when it was not made.
    const AtlasSlot* placeTile(Picture& picture, int step, glm::ivec2 tile, const TileGrid& grid, SDL_Surface* pixels)
    {
        const auto area = grid.area(tile);
        const auto slot = upload(atlas, pixels);
        if (!slot) {
            cannotDraw(picture);
            return nullptr;
        }
        const auto padded = paddedArea(area, grid.raster);
        return &picture.tiles.emplace(tileKey(step, tile), innerSlot(*slot, padded, area)).first->second;
    }

    RasterPart tilePart(const Picture& picture, const TileGrid& grid, glm::ivec2 tile, FittedDrawing& fitted) const
    {
        return {&picture, grid.raster, paddedArea(grid.area(tile), grid.raster), &fitted};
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
    Picture* picture = impl_->usable(id);
    if (!picture)
        return nullptr;
    const int step = picture->file.vector ? stepFor(pixelsPerUnit) : 0;
    if (auto found = picture->rasters.find(step); found != picture->rasters.end())
        return &found->second;
    const auto slot = upload(impl_->atlas, impl_->raster(*picture, step));
    if (!slot) {
        impl_->cannotDraw(*picture);
        return nullptr;
    }
    return &picture->rasters.emplace(step, *slot).first->second;
}

bool Pictures::isReady(PictureId id, float pixelsPerUnit)
{
    Picture* picture = impl_->usable(id);
    if (!picture || !picture->file.vector || tiles(id, pixelsPerUnit))
        return true;
    return picture->rasters.contains(stepFor(pixelsPerUnit));
}

void Pictures::prepareImages(std::span<const std::pair<PictureId, float>> wanted)
{
    struct Job {
        Picture* picture;
        int step;
        SDL_Surface* made = nullptr;
    };
    std::vector<Job> jobs;
    for (const auto& [id, pixelsPerUnit] : wanted) {
        if (isReady(id, pixelsPerUnit))
            continue;
        Picture* picture = impl_->usable(id);
        const int step = stepFor(pixelsPerUnit);
        const bool known = std::any_of(jobs.begin(), jobs.end(),
                                       [&](const Job& job) { return job.picture == picture && job.step == step; });
        if (!known)
            jobs.push_back({picture, step});
    }
    // A few screens' worth of pixels at a time, so that the rasters waiting for the atlas add little to the memory.
    std::size_t first = 0;
    while (first < jobs.size()) {
        std::size_t end = first;
        long pixels = 0;
        while (end < jobs.size() && (end == first || pixels < kPreparedPixels)) {
            const auto size = rasterSize(*jobs[end].picture, jobs[end].step);
            pixels += static_cast<long>(size.x) * size.y;
            ++end;
        }
        std::atomic<std::size_t> next = first;
        const auto work = [&] {
            for (std::size_t at = next++; at < end; at = next++)
                jobs[at].made = impl_->raster(*jobs[at].picture, jobs[at].step);
        };
        {
            const auto threads =
                std::min<std::size_t>({end - first, std::max(1u, std::thread::hardware_concurrency()), kMostThreads});
            std::vector<std::jthread> workers;
            for (std::size_t i = 1; i < threads; ++i)
                workers.emplace_back(work);
            work();
        }
        for (std::size_t at = first; at < end; ++at) {
            Job& job = jobs[at];
            const auto slot = upload(impl_->atlas, job.made);
            if (slot)
                job.picture->rasters.emplace(job.step, *slot);
            else
                impl_->cannotDraw(*job.picture);
        }
        first = end;
    }
}

std::optional<TileGrid> Pictures::tiles(PictureId id, float pixelsPerUnit) const
{
    if (!id || id.index >= impl_->pictures.size())
        return std::nullopt;
    const auto& picture = impl_->pictures[id.index];
    if (!picture.file.vector || picture.broken)
        return std::nullopt;
    const auto raster = rasterSize(picture, stepFor(pixelsPerUnit));
    if (!isTiled(raster))
        return std::nullopt;
    return TileGrid{.raster = raster, .side = kTileSide};
}

void Pictures::prepareTiles(PictureId id, float pixelsPerUnit, std::span<const glm::ivec2> wanted)
{
    const auto grid = tiles(id, pixelsPerUnit);
    Picture* picture = impl_->usable(id);
    if (!grid || !picture)
        return;
    const int step = stepFor(pixelsPerUnit);
    std::vector<glm::ivec2> missing;
    for (const auto tile : wanted) {
        if (!picture->tiles.contains(tileKey(step, tile)))
            missing.push_back(tile);
    }
    if (missing.size() < 2)
        return;
    std::vector<SDL_Surface*> made(missing.size(), nullptr);
    FittedDrawing fitted(*picture, grid->raster);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t at = next++; at < missing.size(); at = next++)
            made[at] = impl_->tilePart(*picture, *grid, missing[at], fitted).make(impl_->diskCache(), false);
    };
    {
        const auto threads =
            std::min<std::size_t>({missing.size(), std::max(1u, std::thread::hardware_concurrency()), kMostThreads});
        std::vector<std::jthread> workers;
        for (std::size_t i = 1; i < threads; ++i)
            workers.emplace_back(work);
        work();
    }
    for (std::size_t i = 0; i < missing.size(); ++i) {
        if (picture->broken)
            SDL_FreeSurface(made[i]);
        else
            impl_->placeTile(*picture, step, missing[i], *grid, made[i]);
    }
}

const AtlasSlot* Pictures::tile(PictureId id, float pixelsPerUnit, glm::ivec2 tile)
{
    const auto grid = tiles(id, pixelsPerUnit);
    Picture* picture = impl_->usable(id);
    if (!grid || !picture)
        return nullptr;
    const glm::ivec2 count = grid->count();
    if (tile.x < 0 || tile.y < 0 || tile.x >= count.x || tile.y >= count.y)
        return nullptr;
    const int step = stepFor(pixelsPerUnit);
    if (auto found = picture->tiles.find(tileKey(step, tile)); found != picture->tiles.end())
        return &found->second;
    FittedDrawing fitted(*picture, grid->raster);
    return impl_->placeTile(*picture, step, tile, *grid,
                            impl_->tilePart(*picture, *grid, tile, fitted).make(impl_->diskCache(), false));
}

void Pictures::keepRastersIn(const std::filesystem::path& folder)
{
    impl_->cache.emplace(folder);
    impl_->cache->trim();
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
