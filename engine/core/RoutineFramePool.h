#pragma once

#include <cstddef>

namespace engine {

// Keeps the frames of finished routines for the next ones of the same size class: a battle starts
// thousands of short routines, each of which would otherwise be a heap allocation. One pool per thread;
// a frame goes back to the pool of the thread that ends it.
class RoutineFramePool {
public:
    static void* Allocate(std::size_t size);
    static void Release(void* frame, std::size_t size) noexcept;
};

}  // namespace engine
