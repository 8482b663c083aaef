#pragma once

namespace engine {
class Behaviour;
}

namespace GameCore::Utils {

class BehaviourExtensions {
public:
    // Writes the enabled flag only when it changes; a null or destroyed behaviour is ignored.
    static void SetEnableSelf(engine::Behaviour* behaviour, bool enabled);
};

}  // namespace GameCore::Utils
