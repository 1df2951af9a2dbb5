#pragma once

#include <vector>

struct SDL_Rect;
struct SDL_Vertex;

namespace zorvak {

/// A draw with a clip rectangle of its own (a scrolling list's rows, a panel's contents) would go out in a batch of
/// its own, since the clip is the batch's. This cuts its triangles to the rectangle instead: the parts inside are
/// what the clip would let through, each piece mapping its texture as the whole triangle did, so the draw can go out
/// with the frame's other draws under the canvas's clip. Triangles wholly inside stay as they are; those wholly
/// outside go.
///
/// The triangles are `indices` from `firstIndex` on, into `vertices`, in window pixels like `area`. A draw whose
/// corners differ in colour is left alone (a cut corner's colour would be rounded), and gives false; so is one
/// that a piece would show turned the wrong way on SDL's software renderer (an upright rectangle over which its
/// texture runs a quarter turned).
bool cutToClip(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int firstIndex, const SDL_Rect& area);

} // namespace zorvak
