#include "engine/core/SmallObjectPool.h"

#include <new>

namespace engine {

// Empties the thread's lists when the thread ends. Reached only on the slow path, so that the lists
// themselves need no guard; a block freed after it ran goes straight back to the heap.
class SmallObjectPoolLists {
public:
    SmallObjectPoolLists() { SmallObjectPool::tState = SmallObjectPool::State::Open; }
    SmallObjectPoolLists(const SmallObjectPoolLists&) = delete;
    SmallObjectPoolLists& operator=(const SmallObjectPoolLists&) = delete;
    ~SmallObjectPoolLists() {
        SmallObjectPool::tState = SmallObjectPool::State::Closed;
        for (SmallObjectPool::FreeBlock*& head : SmallObjectPool::tHeads) {
            while (head) {
                SmallObjectPool::FreeBlock* next = head->next;
                ::operator delete(head);
                head = next;
            }
        }
    }

    // Makes sure this thread's lists are emptied at its end.
    static void Open() {
        thread_local SmallObjectPoolLists lists;
        static_cast<void>(lists);
    }
};

void* SmallObjectPool::AllocateNew(std::size_t size) {
    if (!IsPooled(size)) {
        return ::operator new(size);
    }
    if (tState == State::Unused) {
        SmallObjectPoolLists::Open();
    }
    // A whole size class, so that the block serves any size of its class when it comes back.
    return ::operator new((SizeClass(size) + 1) * kAlignment);
}

void SmallObjectPool::ReleaseSlowly(void* block, std::size_t size) noexcept {
    if (IsPooled(size) && tState == State::Unused) {
        // Freed on a thread that has not pooled anything yet: arranges this thread's clean-up first.
        SmallObjectPoolLists::Open();
        Release(block, size);
        return;
    }
    ::operator delete(block);
}

}  // namespace engine
