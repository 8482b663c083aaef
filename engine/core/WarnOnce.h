#pragma once

#include <string_view>

namespace engine {

// Bad names in templates repeat every frame; each (kind, name) pair is warned about once per run.
class WarnOnce {
public:
    // True when the warning was logged now, false when it had been already.
    static bool Warn(std::string_view kind, std::string_view name);
};

}  // namespace engine
