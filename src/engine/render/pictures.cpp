#include "engine/render/pictures.h"

#include "engine/render/picture_source.h"
#include "engine/render/raster_cache.h"
#include "engine/render/shared_work.h"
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
#include <deque>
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
/// by every part and thread of the preparation, and freed with it.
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

    bool isOf(const Picture& picture, glm::ivec2 whole) const { return &picture == &picture_ && whole == whole_; }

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
    FittedDrawing* fitted = nullptr; // of `whole`, shared by the parts of one preparation

    bool isWhole() const { return part == glm::ivec4{0, 0, whole.x, whole.y}; }

    int pixels() const { return part.z * part.w; }

    /// Every tile, and a large raster of more than one strip, is drawn in strips of rows from the one parse of its
    /// drawing; anything else is drawn whole.
    bool inStrips() const
    {
        return !isWhole() || (pixels() >= kBandedPixels && stripTops(part.y, part.y + part.w).size() > 2);
    }

    /// Its key in the disk cache; empty when it is not kept there. Every tile is kept, and whole rasters from
    /// `kCachedPixels` on.
    std::string keyIn(const RasterCache* cache) const
    {
        if (!cache || (isWhole() && pixels() < kCachedPixels) || picture->digest.empty())
            return "";
        return RasterCache::keyOf(picture->digest, whole.x, whole.y, part.x, part.y, part.z, part.w);
    }

    /// The whole drawing at the largest size within the raster that keeps its proportions, as a picture too small
    /// for strips is drawn.
    SDL_Surface* rasterWhole(SvgRasteriser& rasteriser) const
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
        if (surface && !drawing->draw(rasteriser, {0, 0}, scale, surface->w, surface->h,
                                      static_cast<std::uint8_t*>(surface->pixels), surface->pitch)) {
            SDL_FreeSurface(surface);
            return nullptr;
        }
        return surface;
    }
};

/// A raster a preparation makes, and how far it has come: its pixels (read back from the disk, or being drawn),
/// and the strips still to draw into them.
struct RasterJob {
    Picture* picture = nullptr;
    int step = 0;
    std::optional<glm::ivec2> tile;
    RasterPart part;
    std::string key; // in the disk cache; empty when it is not kept there
    SDL_Surface* made = nullptr;
    bool readBack = false;
    std::atomic<int> stripsLeft = 0;
    std::atomic<bool> failed = false;

    /// Its pixels from the disk cache when it holds them; else, for one drawn in strips, the rows to draw them into.
    void readOrMakeRoom(const RasterCache* cache)
    {
        const bool strips = part.inStrips();
        if (key.empty() && !strips)
            return;
        made = rgbaSurface(part.part.z, part.part.w);
        if (made && !key.empty() && made->pitch == part.part.z * 4 &&
            cache->read(key, part.part.z, part.part.w, static_cast<std::uint32_t*>(made->pixels))) {
            readBack = true;
            return;
        }
        if (!made || !strips) {
            SDL_FreeSurface(made);
            made = nullptr;
            failed = strips;
        }
    }

    /// Keeps what was drawn on the disk for later starts.
    void keep(const RasterCache* cache) const
    {
        if (!key.empty() && made)
            cache->write(key, made->w, made->h, static_cast<const std::uint32_t*>(made->pixels), made->pitch);
    }
};

/// One item of the work shared by a preparation's threads: a strip of rows of a raster drawn in strips, or a
/// whole small picture.
struct RasterWork {
    RasterJob* job = nullptr;
    int top = 0;
    int bottom = 0; // the same as `top` for a picture drawn whole

    bool isStrip() const { return bottom > top; }
    int pixels() const { return isStrip() ? job->part.part.z * (bottom - top) : job->part.pixels(); }

    void draw(SvgRasteriser& rasteriser, const RasterCache* cache) const
    {
        if (!isStrip()) {
            job->made = job->part.rasterWhole(rasteriser);
            job->keep(cache);
            return;
        }
        const SvgDrawing* drawing = job->part.fitted->get();
        if (!drawing || !drawing->drawStrip(rasteriser, job->part.part, top, bottom,
                                            static_cast<std::uint8_t*>(job->made->pixels), job->made->pitch))
            job->failed = true;
        // The last strip of a raster to end finds every other strip's rows drawn.
        if (job->stripsLeft.fetch_sub(1) == 1 && !job->failed)
            job->keep(cache);
    }
};

/// The threads a list of `items` is shared among.
std::size_t threadsFor(std::size_t items)
{
    return std::min<std::size_t>({items, std::max(1u, std::thread::hardware_concurrency()), kMostThreads});
}

struct NoState {};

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
    PreparedWork prepared;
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

    /// A raster to make: a whole picture at a step, or one of its tiles.
    struct Wanted {
        Picture* picture = nullptr;
        int step = 0;
        std::optional<glm::ivec2> tile;

        bool operator==(const Wanted&) const = default;
        glm::ivec2 raster() const { return rasterSize(*picture, step); }
        TileGrid grid() const { return {.raster = raster(), .side = kTileSide}; }
        glm::ivec4 area() const
        {
            const auto whole = raster();
            return tile ? paddedArea(grid().area(*tile), whole) : glm::ivec4{0, 0, whole.x, whole.y};
        }
    };

    /// Those of `wanted` that are drawings not on the atlas yet, each once.
    std::vector<Wanted> missing(std::span<const WantedRaster> wanted)
    {
        std::vector<Wanted> found;
        for (const auto& [id, pixelsPerUnit, tile] : wanted) {
            Picture* picture = usable(id);
            if (!picture || !picture->file.vector)
                continue;
            const Wanted one{picture, stepFor(pixelsPerUnit), tile};
            if (tile) {
                const glm::ivec2 count = one.grid().count();
                const bool inside =
                    isTiled(one.raster()) && tile->x >= 0 && tile->y >= 0 && tile->x < count.x && tile->y < count.y;
                if (!inside || picture->tiles.contains(tileKey(one.step, *tile)))
                    continue;
            } else if (picture->rasters.contains(one.step)) {
                continue;
            }
            if (std::find(found.begin(), found.end(), one) == found.end())
                found.push_back(one);
        }
        return found;
    }

    void prepare(std::span<const WantedRaster> wanted)
    {
        prepared = {};
        const auto todo = missing(wanted);
        // A few screens' worth of pixels at a time, so that the rasters waiting for the atlas add little to the
        // memory.
        std::size_t first = 0;
        while (first < todo.size()) {
            std::size_t end = first;
            long pixels = 0;
            while (end < todo.size() && (end == first || pixels < kPreparedPixels)) {
                const auto area = todo[end].area();
                pixels += static_cast<long>(area.z) * area.w;
                ++end;
            }
            makeTogether(std::span(todo).subspan(first, end - first));
            first = end;
        }
    }

    /// Makes the rasters of `wanted` and puts them on the atlas: each is read back from the disk where it can be,
    /// the rest drawn as one list of strips and small pictures shared by the threads.
    void makeTogether(std::span<const Wanted> wanted)
    {
        const RasterCache* disk = diskCache();
        std::deque<FittedDrawing> drawings; // one parse for each drawing and raster size, read by all its strips
        std::deque<RasterJob> jobs;
        for (const auto& one : wanted) {
            const auto raster = one.raster();
            auto fitted = std::find_if(drawings.begin(), drawings.end(), [&](const FittedDrawing& drawing) {
                return drawing.isOf(*one.picture, raster);
            });
            FittedDrawing& drawing = fitted != drawings.end() ? *fitted : drawings.emplace_back(*one.picture, raster);
            RasterJob& job = jobs.emplace_back();
            job.picture = one.picture;
            job.step = one.step;
            job.tile = one.tile;
            job.part = {one.picture, raster, one.area(), &drawing};
            job.key = job.part.keyIn(disk);
        }
        shareWork<NoState>(jobs.size(), threadsFor(jobs.size()),
                           [&](std::size_t at, NoState&) { jobs[at].readOrMakeRoom(disk); });
        std::vector<RasterWork> items;
        for (auto& job : jobs) {
            if (job.readBack || job.failed)
                continue;
            ++prepared.rasters;
            if (!job.part.inStrips()) {
                items.push_back({.job = &job});
                continue;
            }
            const auto tops = stripTops(job.part.part.y, job.part.part.y + job.part.part.w);
            job.stripsLeft = static_cast<int>(tops.size() - 1);
            for (std::size_t at = 0; at + 1 < tops.size(); ++at)
                items.push_back({.job = &job, .top = tops[at], .bottom = tops[at + 1]});
        }
        // The larger items first, so that the list does not end on one large item left to a single thread.
        std::stable_sort(items.begin(), items.end(),
                         [](const RasterWork& a, const RasterWork& b) { return a.pixels() > b.pixels(); });
        const std::size_t threads = shareWork<SvgRasteriser>(
            items.size(), threadsFor(items.size()),
            [&](std::size_t at, SvgRasteriser& rasteriser) { items[at].draw(rasteriser, disk); });
        if (!items.empty()) {
            prepared.items += static_cast<int>(items.size());
            prepared.threads = std::max(prepared.threads, threads);
        }
        // The tallest first: the atlas opens a shelf of an image's height, which the shorter ones after it share.
        std::vector<RasterJob*> placing;
        for (auto& job : jobs)
            placing.push_back(&job);
        std::stable_sort(placing.begin(), placing.end(),
                         [](const RasterJob* a, const RasterJob* b) { return a->part.part.w > b->part.part.w; });
        for (RasterJob* job : placing)
            place(*job);
    }

    /// Puts a made raster on the atlas; a raster that could not be made counts its picture as broken.
    void place(RasterJob& job)
    {
        if (job.failed) {
            SDL_FreeSurface(job.made);
            job.made = nullptr;
        }
        Picture& picture = *job.picture;
        if (picture.broken) {
            SDL_FreeSurface(job.made);
            return;
        }
        if (job.tile) {
            placeTile(picture, job.step, *job.tile, {.raster = job.part.whole, .side = kTileSide}, job.made);
            return;
        }
        const auto slot = upload(atlas, job.made);
        if (slot)
            picture.rasters.emplace(job.step, *slot);
        else
            cannotDraw(picture);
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
    if (picture->file.vector) {
        const WantedRaster wanted{.picture = id, .pixelsPerUnit = pixelsPerUnit};
        impl_->prepare({&wanted, 1});
        const auto made = picture->rasters.find(step);
        return made != picture->rasters.end() ? &made->second : nullptr;
    }
    const auto slot = upload(impl_->atlas, asRgba(IMG_Load(picture->file.path.string().c_str())));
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

bool Pictures::isReady(PictureId id, float pixelsPerUnit, glm::ivec2 tile)
{
    Picture* picture = impl_->usable(id);
    if (!picture || !tiles(id, pixelsPerUnit))
        return true;
    return picture->tiles.contains(tileKey(stepFor(pixelsPerUnit), tile));
}

void Pictures::prepare(std::span<const WantedRaster> wanted)
{
    impl_->prepare(wanted);
}

PreparedWork Pictures::lastPrepared() const
{
    return impl_->prepared;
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

const AtlasSlot* Pictures::tile(PictureId id, float pixelsPerUnit, glm::ivec2 tile)
{
    Picture* picture = impl_->usable(id);
    if (!picture || !tiles(id, pixelsPerUnit))
        return nullptr;
    const auto key = tileKey(stepFor(pixelsPerUnit), tile);
    if (!picture->tiles.contains(key)) {
        const WantedRaster wanted{.picture = id, .pixelsPerUnit = pixelsPerUnit, .tile = tile};
        impl_->prepare({&wanted, 1});
    }
    const auto found = picture->tiles.find(key);
    return found != picture->tiles.end() ? &found->second : nullptr;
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
