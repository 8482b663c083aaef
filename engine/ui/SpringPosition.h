#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// Eases an object to a position by the toolkit's spring step (Spring::Lerp), in real time unless told
// otherwise, and reports once when it arrives.
class SpringPosition : public Behaviour {
public:
    // The spring whose completion callback is running; null outside it.
    static SpringPosition* GetCurrent() { return sCurrent; }

    // Starts (or retargets) the spring towards a local position; the completion callback is cleared.
    static SpringPosition& Begin(GameObject& object, Vector3 target, float strength);

    Vector3 GetTarget() const { return mTarget; }
    float GetStrength() const { return mStrength; }
    // The target is a world position rather than a local one.
    void SetWorldSpace(bool worldSpace) { mWorldSpace = worldSpace; }
    // Steps in scaled time instead, stopping while the game is paused.
    void SetIgnoreTimeScale(bool ignore) { mIgnoreTimeScale = ignore; }
    void SetOnFinished(std::function<void()> onFinished) { mOnFinished = std::move(onFinished); }

    void Update() override;

private:
    static inline SpringPosition* sCurrent = nullptr;

    Vector3 mTarget{};
    float mStrength = 10;
    bool mWorldSpace = false;
    bool mIgnoreTimeScale = true;
    std::function<void()> mOnFinished;
};

}  // namespace engine::ui
