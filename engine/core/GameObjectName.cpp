#include "engine/core/GameObjectName.h"

namespace engine {

// Replaced by the object model once it exists.
std::string GameObjectName(const GameObject&) { return "object"; }

}  // namespace engine
