/*
 * Forwards to the owning GameObject, so mGameObject must be set before either method is called.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform& Component::GetTransform() const {
    return mGameObject->GetTransform();
}

const std::string& Component::GetName() const {
    return mGameObject->GetName();
}

}  // namespace engine
