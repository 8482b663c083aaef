/*
 * Recycles memory blocks through per-thread free lists, one for each 64-byte size class up to 2048
 * bytes. Allocate pops a block or takes a new one from the heap, and Release pushes it back, so
 * both must be given the same size to pick the same list. Other sizes, and builds with the address
 * sanitizer, use the global heap directly.
 */
#include "engine/core/RoutineFramePool.h"

#include <array>
#include <new>

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;  // the sanitizer must see every frame's end
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGranule = 64;
constexpr std::size_t kLargestPooled = 2048;
constexpr std::size_t kClasses = kLargestPooled / kGranule;

// Written over the start of a freed block, so the lists need no memory of their own.
struct FreeFrame {
    FreeFrame* next;
};

class FreeLists {
public:
    FreeLists() = default;
    FreeLists(const FreeLists&) = delete;
    FreeLists& operator=(const FreeLists&) = delete;
    ~FreeLists() {
        mClosed = true;
        for (FreeFrame* head : mHeads) {
            while (head) {
                FreeFrame* next = head->next;
                ::operator delete(head);
                head = next;
            }
        }
    }

    void* Take(std::size_t sizeClass) {
        FreeFrame* head = mHeads[sizeClass];
        if (!head) {
            // Allocates the full class size, so the block fits any later request of that class:
            // class 1 gets 128 bytes.
            return ::operator new((sizeClass + 1) * kGranule);
        }
        mHeads[sizeClass] = head->next;
        return head;
    }
    void Give(void* frame, std::size_t sizeClass) noexcept {
        // A routine ended by an object that outlives the thread's pool goes straight back to the heap.
        if (mClosed) {
            ::operator delete(frame);
            return;
        }
        auto* freed = static_cast<FreeFrame*>(frame);
        freed->next = mHeads[sizeClass];
        mHeads[sizeClass] = freed;
    }

private:
    std::array<FreeFrame*, kClasses> mHeads{};
    bool mClosed = false;
};

thread_local FreeLists tFreeLists;

// Sizes 1 to 64 give class 0, 65 gives 1 and 2048 gives 31, the last list. Size 0 would wrap
// around, so callers rule it out first.
std::size_t SizeClass(std::size_t size) {
    return (size - 1) / kGranule;
}

}  // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
    if (!kPooled || size == 0 || size > kLargestPooled) {
        return ::operator new(size);
    }
    return tFreeLists.Take(SizeClass(size));
}

void RoutineFramePool::Release(void* frame, std::size_t size) noexcept {
    if (!kPooled || size == 0 || size > kLargestPooled) {
        ::operator delete(frame);
        return;
    }
    tFreeLists.Give(frame, SizeClass(size));
}

}  // namespace engine
