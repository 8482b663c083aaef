/*
 * Logs an unknown name the first time its kind and name are seen together, and remembers the pair
 * in a set for the rest of the run.
 */
#include "engine/core/WarnOnce.h"

#include <set>
#include <string>
#include <utility>

#include "engine/core/Debug.h"

namespace engine {

bool WarnOnce::Warn(std::string_view kind, std::string_view name) {
    static std::set<std::pair<std::string, std::string>> warned;
    if (!warned.emplace(std::string(kind), std::string(name)).second) {
        return false;
    }
    Debug::LogWarning("Unknown " + std::string(kind) + " \"" + std::string(name) + "\"");
    return true;
}

}  // namespace engine
