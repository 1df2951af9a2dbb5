#pragma once

namespace zorvak {

/// Makes large blocks (rasterised pictures, decoded sounds) go straight back to the system when freed. By default
/// the C library raises its threshold for that after the first large free and keeps later ones in its heaps, split
/// over a heap per thread; the game's memory then grows with every scene that draws its pictures again.
void returnLargeBlocksToSystem();

} // namespace zorvak
