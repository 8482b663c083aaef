#pragma once

#include <string_view>

namespace engine {
class Animator;
}

namespace GameCore::Utils {

// Animator parameter helpers; a null or destroyed animator is ignored.
class AnimatorExtensions {
public:
    static void SetIntegerEvent(engine::Animator* animator, std::string_view name, int value);
    static void SetBoolEvent(engine::Animator* animator, std::string_view name, bool value);
    // True when the parameter changed; false (and nothing written) when it already holds the value.
    static bool SetBoolValue(engine::Animator* animator, std::string_view name, bool value);
};

}  // namespace GameCore::Utils
