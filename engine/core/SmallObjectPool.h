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

    // Inline: taking a kept block and giving one back are a few instructions, and a battle does either
    // thousands of times.
    static void* Allocate(std::size_t size) {
        if (IsPooled(size)) {
            FreeBlock*& head = tHeads[SizeClass(size)];
            if (FreeBlock* block = head) {
                head = block->next;
                return block;
            }
        }
        return AllocateNew(size);
    }
    static void Release(void* block, std::size_t size) noexcept {
        if (IsPooled(size) && tState == State::Open) {
            FreeBlock*& head = tHeads[SizeClass(size)];
            auto* freed = static_cast<FreeBlock*>(block);
            freed->next = head;
            head = freed;
            return;
        }
        ReleaseSlowly(block, size);
    }

private:
    friend class SmallObjectPoolLists;

    struct FreeBlock {
        FreeBlock* next;
    };
    // Whether this thread's lists take blocks: not before the thread's first pooled allocation has arranged
    // for them to be emptied when it ends, nor once they were.
    enum class State : unsigned char { Unused, Open, Closed };

#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    static constexpr bool kPooled = false;
#else
    static constexpr bool kPooled = true;
#endif
#else
    static constexpr bool kPooled = true;
#endif
    static constexpr std::size_t kLargestPooled = 2048;
    static constexpr std::size_t kClasses = kLargestPooled / kAlignment;

    static bool IsPooled(std::size_t size) {
        return kPooled && size - 1 < kLargestPooled;
    }
    static std::size_t SizeClass(std::size_t size) {
        return (size - 1) / kAlignment;
    }
    static void* AllocateNew(std::size_t size);
    static void ReleaseSlowly(void* block, std::size_t size) noexcept;

    // Plain thread-local data, read without a guard on every call.
    static inline thread_local FreeBlock* tHeads[kClasses] = {};
    static inline thread_local State tState = State::Unused;
};

// A base for things made with new by the thousand: their blocks come from the pool.
class PoolAllocated {
public:
    static void* operator new(std::size_t size) { return SmallObjectPool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        SmallObjectPool::Release(block, size);
    }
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
class PooledCallable : public Callable, public PoolAllocated {
public:
    explicit PooledCallable(Callable callable) : Callable(std::move(callable)) {}
    using Callable::operator();
    using PoolAllocated::operator new;
    using PoolAllocated::operator delete;
};

template <class Callable>
PooledCallable<std::decay_t<Callable>> Pooled(Callable&& callable) {
    return PooledCallable<std::decay_t<Callable>>(std::forward<Callable>(callable));
}

}  // namespace engine
