#pragma once

#include <glm/vec2.hpp>

#include <vector>

struct SDL_Vertex;

namespace zorvak {

/// SDL's software rasteriser finds a pixel's texel by multiplying texture coordinates, in texels, by twice the
/// triangle's area in 32-bit integers. A picture stretched over the screen from a spot far into an atlas page
/// (the middle of a nine-slice panel, say) overflows that product: it shows other texels of the page, or reads
/// outside it and crashes. This cuts such triangles on an even grid until each piece is small enough for the
/// largest texel of its texture. The picture shown is the same, since a triangle maps its texture affinely.
///
/// The triangles are `indices` from `firstIndex` on, into `vertices`; `textureSize` is their texture's size in
/// texels.
void splitForSoftwareRaster(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int firstIndex,
                            glm::vec2 textureSize);

} // namespace zorvak
