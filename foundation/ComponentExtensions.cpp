/*
 * Checks that the component is alive before reaching through it to its object, then delegates the
 * flag change.
 */
#include "foundation/ComponentExtensions.h"

#include "foundation/SceneObjectExtensions.h"

namespace GameCore::Utils {

void ComponentExtensions::SetActiveSelf(engine::Component* component, bool active) {
    if (engine::IsAlive(component)) {
        SceneObjectExtensions::SetActiveSelf(&component->GetGameObject(), active);
    }
}

}  // namespace GameCore::Utils
