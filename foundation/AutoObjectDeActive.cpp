#include "foundation/AutoObjectDeActive.h"

#include "engine/core/GameObject.h"
#include "foundation/SceneObjectExtensions.h"

void AutoObjectDeActive::OnEnable() {
    StopAllCoroutines();
    _active = false;
    StartCoroutine(HideAfterDelay());
}

void AutoObjectDeActive::Start() {
    // The timer started on enabling is already running, so this one ends at once.
    StartCoroutine(HideAfterDelay());
}

engine::Routine AutoObjectDeActive::HideAfterDelay() {
    if (_active) {
        co_return;
    }
    _active = true;
    co_await engine::WaitForSeconds{_deActiveTime};
    _active = false;
    GameCore::Utils::SceneObjectExtensions::SetActiveSelf(&GetGameObject(), false);
}
