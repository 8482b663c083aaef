#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Two groups of objects shown alternately: `mActivate` while active, `mDeactivate` while not. The objects
// keep their template state until the first call.
class UICustomToggleObject : public engine::Behaviour {
public:
    void SetToggleActive(bool active);
    void Toggle() { SetToggleActive(!mIsActive); }
    void SetDisableAll();

    std::vector<engine::Ref<engine::GameObject>> mActivate;
    std::vector<engine::Ref<engine::GameObject>> mDeactivate;
    bool mIsActive = true;

private:
    void Apply();
};

// Three groups: `mComplete` while complete, otherwise `mActivate` or `mDeactivate` by the active flag.
class UICustomToggleObject3 : public engine::Behaviour {
public:
    void SetToggleActive(bool active);
    void SetToggleComplete(bool complete);
    void ToggleActive() { SetToggleActive(!mIsActive); }
    void ToggleComplete() { SetToggleComplete(!mIsComplete); }

    std::vector<engine::Ref<engine::GameObject>> mActivate;
    std::vector<engine::Ref<engine::GameObject>> mDeactivate;
    std::vector<engine::Ref<engine::GameObject>> mComplete;
    bool mIsActive = true;
    bool mIsComplete = false;

protected:
    virtual void ToggleObjectSetting();
};
