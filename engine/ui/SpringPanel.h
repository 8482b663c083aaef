#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// Eases a panel's object to a local position in real (unscaled) time, through its scroll view when it has
// one, and reports once when it comes to rest.
class SpringPanel : public Behaviour {
public:
    // Starts (or retargets) the spring on the object; the completion callback is cleared.
    static SpringPanel& Begin(GameObject& panelObject, Vector3 target, float strength);

    void SetOnFinished(std::function<void()> onFinished) { mOnFinished = std::move(onFinished); }
    Vector3 GetTarget() const { return mTarget; }

    void Update() override;

private:
    void MoveTo(Vector3 position);

    Vector3 mTarget{};
    float mStrength = 10;
    std::function<void()> mOnFinished;
};

}  // namespace engine::ui
