#pragma once

#include <chrono>

namespace engine {

// Whether the window presents a step. A step that starts a whole step or more behind its wall-clock slot
// skips its present, so that the engine catches up and play keeps wall time; still at least one step in
// kPresentEvery presents, so that the picture never freezes.
class PresentPacer {
public:
    static constexpr int kPresentEvery = 5;

    bool ShouldPresent(std::chrono::steady_clock::duration lateness,
                       std::chrono::steady_clock::duration step);

private:
    int mSkippedInARow = 0;
};

}  // namespace engine
