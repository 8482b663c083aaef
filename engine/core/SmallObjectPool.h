#pragma once

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace engine {

// Keeps freed small blocks for the next ones of the same size class: a battle makes thousands of short-lived
// routine frames, cards, stats and effect steps, each of which would otherwise be a heap allocation. One pool
// per thread; a block goes back to the pool of the thread that frees it. Off under the address sanitizer,
// which must see each block's end.
class SmallObjectPool {
public:
    // Blocks are aligned for any type of at most this alignment.
    static constexpr std::size_t kAlignment = alignof(std::max_align_t);

    static void* Allocate(std::size_t size);
    static void Release(void* block, std::size_t size) noexcept;
};

// A standard allocator drawing on the pool, for std::allocate_shared and containers of short-lived things.
template <class T>
class PoolAllocator {
public:
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= SmallObjectPool::kAlignment, "over-aligned types need their own heap");
        return static_cast<T*>(SmallObjectPool::Allocate(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        SmallObjectPool::Release(block, count * sizeof(T));
    }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

// For the scratch lists of one operation.
template <class T>
using PooledVector = std::vector<T, PoolAllocator<T>>;

// A callable whose copy inside a std::function, when too large for the function's own buffer, comes from the
// pool: std::function makes its heap copy with the callable's own operator new.
template <class Callable>
class PooledCallable : public Callable {
public:
    explicit PooledCallable(Callable callable) : Callable(std::move(callable)) {}
    using Callable::operator();

    static void* operator new(std::size_t size) { return SmallObjectPool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        SmallObjectPool::Release(block, size);
    }
};

template <class Callable>
PooledCallable<std::decay_t<Callable>> Pooled(Callable&& callable) {
    return PooledCallable<std::decay_t<Callable>>(std::forward<Callable>(callable));
}

}  // namespace engine
