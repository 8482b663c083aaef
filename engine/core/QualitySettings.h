#pragma once

#include <string>
#include <vector>

namespace engine {

// The engine's graphics quality levels, lowest first. Renderers read the current level for their costly
// choices.
class QualitySettings {
public:
    static const std::vector<std::string>& Names();
    static int GetQualityLevel();
    // An index outside the levels changes nothing.
    static void SetQualityLevel(int index, bool applyExpensiveChanges);
};

}  // namespace engine
