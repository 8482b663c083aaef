/*
 * Keeps one process-wide quality level, starting at 2 (High), which the getter and the setter
 * share through a function-local static.
 */
#include "engine/core/QualitySettings.h"

namespace engine {
namespace {

int& CurrentLevel() {
    static int level = 2;
    return level;
}

}  // namespace

const std::vector<std::string>& QualitySettings::Names() {
    static const std::vector<std::string> names{"Low", "Medium", "High"};
    return names;
}

int QualitySettings::GetQualityLevel() {
    return CurrentLevel();
}

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
    // The bound follows Names(), so 0 to 2 pass.
    if (index >= 0 && index < static_cast<int>(Names().size())) {
        CurrentLevel() = index;
    }
}

}  // namespace engine
