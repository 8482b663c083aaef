#pragma once

namespace engine {
class GameObject;
}

// Ends scene objects the way effects and pooled copies expect: out of view at once, gone shortly after, so
// that whatever still runs on them this frame finishes quietly.
class SceneObjectFactory {
public:
    static constexpr float kDestroyDelaySeconds = 0.1f;

    // A missing object is ignored.
    static void DestroyObejct(engine::GameObject* object);
};
