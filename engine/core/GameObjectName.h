#pragma once

#include <string>

namespace engine {

class GameObject;

// The name of an object for log lines; kept apart so that Debug does not depend on the object model.
std::string GameObjectName(const GameObject& object);

}  // namespace engine
