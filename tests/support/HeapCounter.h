#pragma once

#include <cstddef>
#include <cstdint>

// Counts what this program's operator new hands out: blocks since the start and bytes held, with their
// peak. The program links HeapCounter.cpp as one of its own sources, which replaces the global operator
// new and delete; it is meant for test and benchmark programs only.
class HeapCounter {
public:
    static std::uint64_t Allocations();
    static std::size_t BytesInUse();
    static std::size_t PeakBytes();
    // Starts a new peak from the bytes held now.
    static void ResetPeak();
};
