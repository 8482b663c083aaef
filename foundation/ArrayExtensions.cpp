/*
 * Draws an index from the engine's generator and reads that element, after an empty span has
 * returned early.
 */
#include "foundation/ArrayExtensions.h"

#include "engine/core/Random.h"

namespace GameCore::Utils {

int ArrayExtensions::GetRandomItem(std::span<const int> array) {
    if (array.empty()) {
        return 0;
    }
    const int index = engine::Random::Range(0, static_cast<int>(array.size()));
    return array[static_cast<std::size_t>(index)];
}

}  // namespace GameCore::Utils
