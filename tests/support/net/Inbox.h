#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace engine::testing {

// Collects values handed over by other threads (network handlers) and lets a test wait for them with a
// deadline instead of sleeping.
template <class T>
class Inbox {
public:
    // Notifies under the lock, so a waiter that sees the value may destroy the inbox at once.
    void Push(T value) {
        std::lock_guard lock(mMutex);
        mItems.push_back(std::move(value));
        mChanged.notify_all();
    }

    // True once at least `count` values have arrived; false when the deadline passed first.
    bool WaitForCount(std::size_t count, std::chrono::milliseconds deadline) const {
        std::unique_lock lock(mMutex);
        return mChanged.wait_for(lock, deadline, [&] { return mItems.size() >= count; });
    }

    // The value at `index` once it has arrived, or none after the deadline.
    std::optional<T> WaitForItem(std::size_t index, std::chrono::milliseconds deadline) const {
        std::unique_lock lock(mMutex);
        if (!mChanged.wait_for(lock, deadline, [&] { return mItems.size() > index; })) {
            return std::nullopt;
        }
        return mItems[index];
    }

    std::vector<T> Items() const {
        std::lock_guard lock(mMutex);
        return mItems;
    }

    std::size_t Count() const {
        std::lock_guard lock(mMutex);
        return mItems.size();
    }

private:
    mutable std::mutex mMutex;
    mutable std::condition_variable mChanged;
    std::vector<T> mItems;
};

}  // namespace engine::testing
