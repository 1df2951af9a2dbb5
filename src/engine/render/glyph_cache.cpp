/*
 * Rasterises a letter through Fonts on its first request, copies it into the Atlas and remembers
 * the slot. Each lookup first compares generations, since dropped pages leave the remembered slots
 * useless.
 */
#include "engine/render/glyph_cache.h"

#include "engine/text/fonts.h"

#include <unordered_map>

namespace zorvak {
namespace {

// The face has only bits 22 and 23, so its value must stay within 0 to 3 or it runs into the size.
std::uint64_t keyOf(char32_t codePoint, FontFace face, int pixelSize, int outline)
{
    return static_cast<std::uint64_t>(codePoint) | static_cast<std::uint64_t>(face) << 22 |
           static_cast<std::uint64_t>(pixelSize & 0xFFFF) << 24 | static_cast<std::uint64_t>(outline & 0xFF) << 40;
}

} // namespace

struct GlyphCache::Impl {
    Atlas& atlas;
    Fonts& fonts;
    std::unordered_map<std::uint64_t, GlyphImage> images;
    std::uint32_t generation = 0;
};

GlyphCache::GlyphCache(Atlas& atlas, Fonts& fonts) : impl_(std::make_unique<Impl>(Impl{.atlas = atlas, .fonts = fonts}))
{
}

GlyphCache::~GlyphCache() = default;

const GlyphImage& GlyphCache::find(char32_t codePoint, FontFace face, int pixelSize, int outline)
{
    if (impl_->generation != impl_->atlas.generation()) {
        impl_->images.clear();
        impl_->generation = impl_->atlas.generation();
    }
    const auto key = keyOf(codePoint, face, pixelSize, outline);
    if (auto found = impl_->images.find(key); found != impl_->images.end())
        return found->second;
    const auto bitmap = impl_->fonts.rasterise(codePoint, face, pixelSize, outline);
    GlyphImage image{.offset = {bitmap.left, bitmap.top}};
    // A blank letter, or one the atlas could not take, is remembered without a texture until the
    // generation changes.
    if (!bitmap.empty()) {
        if (auto slot = impl_->atlas.add(bitmap.width, bitmap.height, bitmap.pixels.data()))
            image.slot = *slot;
    }
    return impl_->images.emplace(key, image).first->second;
}

} // namespace zorvak
