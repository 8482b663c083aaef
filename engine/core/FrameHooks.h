#pragma once

#include <type_traits>

namespace engine {

class Behaviour;

// Which per-frame callbacks a behaviour type overrides; the passes call only those that have one.
struct FrameHooks {
    bool update = false;
    bool lateUpdate = false;
    bool gui = false;
};

template <class T>
constexpr FrameHooks FrameHooksOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return {};
    } else {
        // Named through T, a callback nobody overrode is still the base's member.
        using Base = void (Behaviour::*)();
        return {!std::is_same_v<decltype(&T::Update), Base>, !std::is_same_v<decltype(&T::LateUpdate), Base>,
                !std::is_same_v<decltype(&T::OnGUI), Base>};
    }
}

}  // namespace engine
