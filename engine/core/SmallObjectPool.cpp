#include "engine/core/SmallObjectPool.h"

#include <array>
#include <new>

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGranule = SmallObjectPool::kAlignment;
constexpr std::size_t kLargestPooled = 2048;
constexpr std::size_t kClasses = kLargestPooled / kGranule;

struct FreeBlock {
    FreeBlock* next;
};

class FreeLists {
public:
    FreeLists() = default;
    FreeLists(const FreeLists&) = delete;
    FreeLists& operator=(const FreeLists&) = delete;
    ~FreeLists() {
        mClosed = true;
        for (FreeBlock* head : mHeads) {
            while (head) {
                FreeBlock* next = head->next;
                ::operator delete(head);
                head = next;
            }
        }
    }

    void* Take(std::size_t sizeClass) {
        FreeBlock* head = mHeads[sizeClass];
        if (!head) {
            return ::operator new((sizeClass + 1) * kGranule);
        }
        mHeads[sizeClass] = head->next;
        return head;
    }
    void Give(void* block, std::size_t sizeClass) noexcept {
        // A block freed by an object that outlives the thread's pool goes straight back to the heap.
        if (mClosed) {
            ::operator delete(block);
            return;
        }
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = mHeads[sizeClass];
        mHeads[sizeClass] = freed;
    }

private:
    std::array<FreeBlock*, kClasses> mHeads{};
    bool mClosed = false;
};

thread_local FreeLists tFreeLists;

std::size_t SizeClass(std::size_t size) {
    return (size - 1) / kGranule;
}

}  // namespace

void* SmallObjectPool::Allocate(std::size_t size) {
    if (!kPooled || size == 0 || size > kLargestPooled) {
        return ::operator new(size);
    }
    return tFreeLists.Take(SizeClass(size));
}

void SmallObjectPool::Release(void* block, std::size_t size) noexcept {
    if (!kPooled || size == 0 || size > kLargestPooled) {
        ::operator delete(block);
        return;
    }
    tFreeLists.Give(block, SizeClass(size));
}

}  // namespace engine
