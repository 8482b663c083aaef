#include "engine/core/PrefaultMemory.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace engine {

void PrefaultForWriting(void* block, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (begin + page - 1) & ~(page - 1);
    const std::uintptr_t last = (begin + bytes) & ~(page - 1);
    // A kernel without the call answers an error; the pages then fault in one by one as before.
    if (first < last) {
#if defined(MADV_HUGEPAGE)
        // A block written whole wastes nothing of a large page, and spares a fault and a page-table
        // entry per small one.
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
        madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
    }
#else
    (void)block;
    (void)bytes;
#endif
}

}  // namespace engine
