/*
 * Counts skipped presents in a row: when every step is late, four are skipped and the fifth
 * presents.
 */
#include "engine/render/PresentPacer.h"

namespace engine {

bool PresentPacer::ShouldPresent(std::chrono::steady_clock::duration lateness,
                                 std::chrono::steady_clock::duration step) {
    if (lateness < step || mSkippedInARow + 1 >= kPresentEvery) {
        mSkippedInARow = 0;
        return true;
    }
    ++mSkippedInARow;
    return false;
}

}  // namespace engine
