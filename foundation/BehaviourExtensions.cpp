/*
 * Compares the flag before writing it, so SetEnabled is called just for a real change.
 */
#include "foundation/BehaviourExtensions.h"

#include "engine/core/Behaviour.h"

namespace GameCore::Utils {

void BehaviourExtensions::SetEnableSelf(engine::Behaviour* behaviour, bool enabled) {
    if (engine::IsAlive(behaviour) && behaviour->IsEnabled() != enabled) {
        behaviour->SetEnabled(enabled);
    }
}

}  // namespace GameCore::Utils
