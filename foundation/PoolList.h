#pragma once

#include <algorithm>
#include <concepts>
#include <vector>

namespace GameCore::Generic {

// Reusable items in two lists, available and in use, each free of duplicates. T is a handle type (a pointer,
// engine::Ref, shared_ptr) whose value-initialised state is the "no item" answer, as Use on an empty pool
// gives.
template <class T>
requires std::default_initializable<T> && std::equality_comparable<T>
class PoolList {
public:
    void Add(const T& item) { AppendUnique(mAvailablePool, item); }

    // The first available item, now in use; T{} when none is available.
    T Use() {
        if (mAvailablePool.empty()) {
            return T{};
        }
        T item = mAvailablePool.front();
        mAvailablePool.erase(mAvailablePool.begin());
        AppendUnique(mUsePool, item);
        return item;
    }

    // Returns an item to the available list; one that was never handed out simply becomes available.
    void Collect(const T& item) {
        const auto used = std::find(mUsePool.begin(), mUsePool.end(), item);
        if (used != mUsePool.end()) {
            mUsePool.erase(used);
        }
        AppendUnique(mAvailablePool, item);
    }

    bool IsUsed(const T& item) const { return Contains(mUsePool, item); }
    int GetAvailableCount() const { return static_cast<int>(mAvailablePool.size()); }
    int GetUsedCount() const { return static_cast<int>(mUsePool.size()); }
    // T{} outside 0 .. count - 1.
    T GetUsedObject(int index) const { return At(mUsePool, index); }
    T GetAvailableObject(int index) const { return At(mAvailablePool, index); }

    void Clear() {
        mUsePool.clear();
        mAvailablePool.clear();
    }

    // Empties the pool and releases its storage; the pool stays usable and reads as empty.
    void Dispose() {
        std::vector<T>().swap(mUsePool);
        std::vector<T>().swap(mAvailablePool);
    }

private:
    static bool Contains(const std::vector<T>& list, const T& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }
    static void AppendUnique(std::vector<T>& list, const T& item) {
        if (!Contains(list, item)) {
            list.push_back(item);
        }
    }
    static T At(const std::vector<T>& list, int index) {
        return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : T{};
    }

    std::vector<T> mUsePool;
    std::vector<T> mAvailablePool;
};

}  // namespace GameCore::Generic
