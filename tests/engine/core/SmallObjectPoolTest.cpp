#include "engine/core/SmallObjectPool.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <numeric>
#include <thread>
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

// A block may end on another thread than the one that made it, one that has pooled nothing yet; that thread's
// pool keeps it for its own next blocks and lets it go when the thread ends.
TEST(SmallObjectPoolTest, BlocksFreedOnAnotherThreadServeThatThreadAlone) {
    constexpr std::size_t kSize = 48;
    constexpr int kBlocks = 20;
    std::vector<void*> made;
    for (int i = 0; i < kBlocks; ++i) {
        made.push_back(engine::SmallObjectPool::Allocate(kSize));
        std::memset(made.back(), 0x5a, kSize);
    }
    std::vector<void*> kept;
    for (int i = 0; i < kBlocks; ++i) {
        kept.push_back(engine::SmallObjectPool::Allocate(kSize));
        std::memset(kept.back(), i, kSize);
    }
    std::thread([&made] {
        for (void* block : made) {
            engine::SmallObjectPool::Release(block, kSize);
        }
        for (int round = 0; round < 2; ++round) {
            std::vector<void*> again;
            for (int i = 0; i < kBlocks; ++i) {
                again.push_back(engine::SmallObjectPool::Allocate(kSize));
                std::memset(again.back(), 0x77, kSize);
            }
            for (void* block : again) {
                engine::SmallObjectPool::Release(block, kSize);
            }
        }
    }).join();
    for (int i = 0; i < kBlocks; ++i) {
        const auto* bytes = static_cast<const unsigned char*>(kept[static_cast<std::size_t>(i)]);
        for (std::size_t b = 0; b < kSize; ++b) {
            ASSERT_EQ(bytes[b], i) << "block " << i << " was handed to the other thread";
        }
        engine::SmallObjectPool::Release(kept[static_cast<std::size_t>(i)], kSize);
    }
}

}  // namespace
