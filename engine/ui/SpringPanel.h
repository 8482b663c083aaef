#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// Eases a panel's object to a local position in real (unscaled) time by the toolkit's spring step
// (Spring::Lerp), through its scroll view when it has one, and reports once when it comes to rest.
class SpringPanel : public Behaviour {
public:
    // The spring whose completion callback is running; null outside it.
    static SpringPanel* GetCurrent() { return sCurrent; }

    // Starts (or retargets) the spring on the object; the completion callback is cleared.
    static SpringPanel& Begin(GameObject& panelObject, Vector3 target, float strength);

    void SetOnFinished(std::function<void()> onFinished) { mOnFinished = std::move(onFinished); }
    const std::function<void()>& GetOnFinished() const { return mOnFinished; }
    Vector3 GetTarget() const { return mTarget; }
    float GetStrength() const { return mStrength; }

    void Update() override;

protected:
    // Moves the object (and the clip offset and scroll bars with it, through the scroll view).
    void MoveTo(Vector3 position);
    // Calls the completion callback once, with GetCurrent() pointing here.
    void Finish();

private:
    static inline SpringPanel* sCurrent = nullptr;

    Vector3 mTarget{};
    float mStrength = 10;
    std::function<void()> mOnFinished;
};

}  // namespace engine::ui
