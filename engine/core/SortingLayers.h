#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The sorting layers the game names, drawn in the order listed; "Default" is always there. Renderers and UI
// panels name their layer; the draw order takes its index.
class SortingLayers {
public:
    // Replaces the list; "Default" is kept at its place when listed, else put first.
    static void SetLayers(std::vector<std::string> names);
    static const std::vector<std::string>& GetLayers();
    // The layer's place in the list; an unknown name sorts as "Default".
    static int IndexOf(std::string_view name);
};

}  // namespace engine
