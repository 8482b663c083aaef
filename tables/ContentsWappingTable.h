#pragma once

#include <cstdint>

// The switch value of a content, or of a tutorial, on the configured server domain.
struct ContentsWappingTable {
    std::int32_t value = 0;
};

struct ContentsTutorialWappingTable {
    std::int32_t value = 0;
};
