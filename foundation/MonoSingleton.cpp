#include "foundation/MonoSingleton.h"

#include <utility>

#include "engine/core/Math.h"

namespace GameCore::Pattern {
namespace {

template <class Wait>
engine::Routine WaitThenCall(float delay, std::function<void()> callback) {
    co_await Wait{delay};
    callback();
}

}  // namespace

void MonoSingletonBase::DelayAction(float delay, std::function<void()> callback) {
    Delay<engine::WaitForSeconds>(delay, std::move(callback));
}

void MonoSingletonBase::RealTimeDelayAction(float delay, std::function<void()> callback) {
    Delay<engine::WaitForSecondsRealtime>(delay, std::move(callback));
}

void MonoSingletonBase::KeepAcrossSceneLoads(MonoSingletonBase& found) {
    if (!found.IsDestroy()) {
        engine::DontDestroyOnLoad(&found.GetGameObject());
    }
}

template <class Wait>
void MonoSingletonBase::Delay(float delay, std::function<void()> callback) {
    if (!callback) {
        return;
    }
    if (engine::Mathf::Approximately(delay, 0)) {
        callback();
        return;
    }
    StartCoroutine(WaitThenCall<Wait>(delay, std::move(callback)));
}

}  // namespace GameCore::Pattern
