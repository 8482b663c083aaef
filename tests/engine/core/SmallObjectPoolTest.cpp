#include "engine/core/SmallObjectPool.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

namespace {

using engine::PoolAllocator;
using engine::PooledVector;

// Too large for std::function's own buffer, so that the function keeps its copy in a pooled block.
struct LargeCapture {
    std::shared_ptr<int> counter;
    std::array<std::int64_t, 6> padding{};
};

TEST(SmallObjectPoolTest, PooledCallablesInFunctionsAreCopiedAndDestroyedOnce) {
    auto counter = std::make_shared<int>(0);
    {
        std::function<void()> first =
            engine::Pooled([capture = LargeCapture{counter}] { ++*capture.counter; });
        std::function<void()> copy = first;
        std::function<void()> moved = std::move(first);
        copy();
        moved();
        EXPECT_EQ(*counter, 2);
        EXPECT_EQ(counter.use_count(), 3);
    }
    EXPECT_EQ(counter.use_count(), 1);
}

TEST(SmallObjectPoolTest, LiveBlocksNeverShareMemoryAcrossSizeClasses) {
    // Freed blocks come back for later ones; whatever is alive keeps its own memory and contents.
    std::vector<std::shared_ptr<std::array<std::uint8_t, 40>>> small;
    std::vector<PooledVector<int>> lists;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 50; ++i) {
            auto block = std::allocate_shared<std::array<std::uint8_t, 40>>(PoolAllocator<int>{});
            block->fill(static_cast<std::uint8_t>(i));
            small.push_back(std::move(block));
            PooledVector<int> list;
            for (int value = 0; value <= i; ++value) {
                list.push_back(value);  // grows through several size classes
            }
            lists.push_back(std::move(list));
        }
        for (std::size_t i = 0; i < small.size(); ++i) {
            const auto expected = static_cast<std::uint8_t>(i % 50);
            for (const std::uint8_t byte : *small[i]) {
                ASSERT_EQ(byte, expected) << "block " << i << " was handed out twice";
            }
            ASSERT_EQ(std::accumulate(lists[i].begin(), lists[i].end(), 0),
                      static_cast<int>((i % 50) * (i % 50 + 1) / 2));
        }
        // Every other one goes back to the pool before the next round takes blocks again.
        for (std::size_t i = 0; i < small.size(); i += 2) {
            small[i] = std::allocate_shared<std::array<std::uint8_t, 40>>(PoolAllocator<int>{});
            small[i]->fill(static_cast<std::uint8_t>(i % 50));
            lists[i] = PooledVector<int>(lists[i].begin(), lists[i].end());
        }
    }
}

}  // namespace
