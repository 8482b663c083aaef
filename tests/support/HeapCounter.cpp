#include "tests/support/HeapCounter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::uint64_t> gAllocations{0};
std::atomic<std::size_t> gBytesInUse{0};
std::atomic<std::size_t> gPeakBytes{0};

void* Allocate(std::size_t size, std::size_t alignment) {
    void* block = nullptr;
    if (alignment <= alignof(std::max_align_t)) {
        block = std::malloc(size == 0 ? 1 : size);
    } else if (posix_memalign(&block, alignment, size == 0 ? 1 : size) != 0) {
        block = nullptr;
    }
    if (block == nullptr)
        return nullptr;
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // The usable size is what the block really holds, and it is known again when the block is freed.
    const std::size_t held = gBytesInUse.fetch_add(malloc_usable_size(block), std::memory_order_relaxed) +
                             malloc_usable_size(block);
    std::size_t peak = gPeakBytes.load(std::memory_order_relaxed);
    while (held > peak && !gPeakBytes.compare_exchange_weak(peak, held, std::memory_order_relaxed)) {
    }
    return block;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
    void* block = Allocate(size, alignment);
    if (block == nullptr)
        throw std::bad_alloc();
    return block;
}

void Release(void* block) noexcept {
    if (block == nullptr)
        return;
    gBytesInUse.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
    std::free(block);
}

}  // namespace

std::uint64_t HeapCounter::Allocations() {
    return gAllocations.load(std::memory_order_relaxed);
}

std::size_t HeapCounter::BytesInUse() {
    return gBytesInUse.load(std::memory_order_relaxed);
}

std::size_t HeapCounter::PeakBytes() {
    return gPeakBytes.load(std::memory_order_relaxed);
}

void HeapCounter::ResetPeak() {
    gPeakBytes.store(BytesInUse(), std::memory_order_relaxed);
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
