#pragma once

#include <cstddef>
#include <cstdint>

// Counts what this program's operator new hands out while a counter lives: the blocks, and the most bytes
// held at once above what was held when it started. The program links HeapCounter.cpp as one of its own
// sources, which replaces the global operator new and delete; it is meant for test and benchmark programs,
// one counter at a time. Outside a counter's life the replacement only forwards to malloc.
class HeapCounter {
public:
    HeapCounter();
    ~HeapCounter();
    HeapCounter(const HeapCounter&) = delete;
    HeapCounter& operator=(const HeapCounter&) = delete;

    std::uint64_t Allocations() const;
    std::size_t PeakBytes() const;
};
