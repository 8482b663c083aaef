/*
 * Replaces the global allocation operators so that a living HeapCounter can see the program's heap
 * use. The new forms go through Allocate and the delete forms through Release, which update shared
 * atomics while gCounting is set. The constructor clears the totals and opens counting; the
 * destructor only closes it. The state belongs to the whole process, so two counters at once would
 * reset each other.
 */
#include "tests/support/HeapCounter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// These atomics are constant-initialised, so an operator new called during another file's static
// initialisation already finds them valid.
std::atomic<bool> gCounting{false};
std::atomic<std::uint64_t> gAllocations{0};
// Signed: blocks from before the counter started may be freed while it counts.
std::atomic<std::int64_t> gBytesHeld{0};
std::atomic<std::int64_t> gPeakBytes{0};

// Counts the usable size, which may exceed the size asked for, because Release can ask for the
// same figure later. Freeing an earlier block of 64 bytes and then taking 100 leaves 36 held, so
// the peak becomes 36.
void Count(void* block) {
    const auto size = static_cast<std::int64_t>(malloc_usable_size(block));
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    const std::int64_t held = gBytesHeld.fetch_add(size, std::memory_order_relaxed) + size;
    std::int64_t peak = gPeakBytes.load(std::memory_order_relaxed);
    // A failed exchange reloads peak. If held is 300 and another thread has meanwhile stored 350,
    // the loop ends and the higher value stays.
    while (held > peak && !gPeakBytes.compare_exchange_weak(peak, held, std::memory_order_relaxed)) {
    }
}

void* Allocate(std::size_t size, std::size_t alignment) {
    void* block = nullptr;
    if (alignment <= alignof(std::max_align_t)) {
        // A request for zero bytes takes one, since malloc(0) may return null and operator new
        // would then report a failure.
        block = std::malloc(size == 0 ? 1 : size);
    } else if (posix_memalign(&block, alignment, size == 0 ? 1 : size) != 0) {
        // posix_memalign need not leave the pointer null when it fails.
        block = nullptr;
    }
    if (block != nullptr && gCounting.load(std::memory_order_relaxed))
        Count(block);
    return block;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
    void* block = Allocate(size, alignment);
    if (block == nullptr)
        throw std::bad_alloc();
    return block;
}

// free accepts blocks from both malloc and posix_memalign, so this serves the plain and the
// aligned deletes alike.
void Release(void* block) noexcept {
    if (block == nullptr)
        return;
    // The usable size is what the block was counted with when it was handed out.
    if (gCounting.load(std::memory_order_relaxed))
        gBytesHeld.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
    std::free(block);
}

}  // namespace

HeapCounter::HeapCounter() {
    // Clearing comes before counting opens, so no allocation this thread makes afterwards is wiped
    // from the totals.
    gAllocations.store(0, std::memory_order_relaxed);
    gBytesHeld.store(0, std::memory_order_relaxed);
    gPeakBytes.store(0, std::memory_order_relaxed);
    gCounting.store(true, std::memory_order_relaxed);
}

HeapCounter::~HeapCounter() {
    gCounting.store(false, std::memory_order_relaxed);
}

std::uint64_t HeapCounter::Allocations() const {
    return gAllocations.load(std::memory_order_relaxed);
}

std::size_t HeapCounter::PeakBytes() const {
    // The peak starts at zero and is only ever raised, so the cast never sees a negative value.
    return static_cast<std::size_t>(gPeakBytes.load(std::memory_order_relaxed));
}

void* operator new(std::size_t size) {
    return AllocateOrThrow(size, alignof(std::max_align_t));
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size, alignof(std::max_align_t));
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
// The nothrow forms call Allocate directly, so failure comes back as null instead of an exception.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, alignof(std::max_align_t));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, alignof(std::max_align_t));
}
void operator delete(void* block) noexcept {
    Release(block);
}
void operator delete[](void* block) noexcept {
    Release(block);
}
// The size passed in is not needed, as Release asks the allocator.
void operator delete(void* block, std::size_t) noexcept {
    Release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    Release(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    Release(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    Release(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    Release(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    Release(block);
}
