#include "runtime/core/Allocator.h"

#include <malloc.h>

namespace kardelo {

void keepHeapSmall()
{
#ifdef __GLIBC__
    // Left alone, this limit rises to the size of the largest block that was ever freed.
    constexpr int SMALLEST_MAPPED_BLOCK = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, SMALLEST_MAPPED_BLOCK);
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace kardelo
