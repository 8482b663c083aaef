/*
 * Reads the name where the full GameObject type is known.
 */
#include "engine/core/GameObjectName.h"

#include "engine/core/GameObject.h"

namespace engine {

std::string GameObjectName(const GameObject& object) {
    return object.GetName();
}

}  // namespace engine
