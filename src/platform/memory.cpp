#include "platform/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zorvak {
namespace {

/// Blocks of this size and more are mapped on their own; the glyphs, vertices and records of a frame stay smaller.
constexpr int kLargeBlock = 256 * 1024;

} // namespace

void returnLargeBlocksToSystem()
{
#if defined(__GLIBC__)
    // Setting the threshold by hand also stops the library from moving it.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

} // namespace zorvak
