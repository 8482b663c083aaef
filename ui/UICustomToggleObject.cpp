/*
 * Switches groups of objects on and off from stored flags. Each setter stores its flag and then
 * reapplies every group, so repeating a call gives the same result.
 */
#include "ui/UICustomToggleObject.h"

#include "foundation/SceneObjectExtensions.h"

namespace {

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool shown) {
    for (const auto& object : objects)
        GameCore::Utils::SceneObjectExtensions::SetActiveSelf(object.Get(), shown);
}

}  // namespace

void UICustomToggleObject::SetToggleActive(bool active) {
    mIsActive = active;
    Apply();
}

void UICustomToggleObject::Apply() {
    ShowAll(mActivate, mIsActive);
    ShowAll(mDeactivate, !mIsActive);
}

// Leaves mIsActive as it was: if it is true, a following Toggle makes it false and shows
// mDeactivate.
void UICustomToggleObject::SetDisableAll() {
    ShowAll(mActivate, false);
    ShowAll(mDeactivate, false);
}

void UICustomToggleObject3::SetToggleActive(bool active) {
    mIsActive = active;
    ToggleObjectSetting();
}

void UICustomToggleObject3::SetToggleComplete(bool complete) {
    mIsComplete = complete;
    ToggleObjectSetting();
}

// While complete, the active flag is still stored but has no visible effect; it picks the group
// again once complete is cleared.
void UICustomToggleObject3::ToggleObjectSetting() {
    ShowAll(mComplete, mIsComplete);
    ShowAll(mActivate, !mIsComplete && mIsActive);
    ShowAll(mDeactivate, !mIsComplete && !mIsActive);
}
