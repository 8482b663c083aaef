/*
 * Forwards a behaviour's enabling, routines and timed invokes to the current engine's registry and
 * schedulers, passing the behaviour itself as the owner. Named messages are kept here instead, in
 * a small list searched linearly, with at most one receiver for a name. Both receiver forms end up
 * stored as functions taking an int, so CallMessage has a single path to run.
 */
#include "engine/core/Behaviour.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneRegistry.h"

namespace engine {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
    detail::CurrentEngine().GetRegistry().SetEnabled(*this, enabled);
}

namespace {

// Out of the way of the starts that succeed, a battle's many a turn.
[[gnu::cold, gnu::noinline]] void LogInactiveStart(const Behaviour& behaviour) {
    Debug::LogError(
        "Coroutine couldn't be started because the game object '" + behaviour.GetName() + "' is inactive!",
        &behaviour.GetGameObject());
}

}  // namespace

// The behaviour's own enabled flag plays no part: a disabled behaviour on an active object can
// still start routines.
bool Behaviour::CanStartCoroutine() const {
    return !IsDestroyed() && GetGameObject().IsActiveInHierarchy();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (!CanStartCoroutine()) {
        LogInactiveStart(*this);
        return {};
    }
    return detail::CurrentEngine().GetRoutines().Start(*this, routine);
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
    // An empty handle, such as a refused StartCoroutine returns, is ignored.
    if (handle) {
        detail::CurrentEngine().GetRoutines().Stop(*this, handle);
    }
}

void Behaviour::StopAllCoroutines() {
    detail::CurrentEngine().GetRoutines().StopAll(*this);
}

// The final 0 is the repeat rate and marks a single call, which is why InvokeRepeating has to
// refuse a rate of 0.
void Behaviour::Invoke(std::string_view name, float delaySeconds) {
    detail::CurrentEngine().GetInvokes().Schedule(*this, name, delaySeconds, 0);
}

void Behaviour::InvokeRepeating(std::string_view name, float delaySeconds, float repeatRateSeconds) {
    // Written as a negation so that NaN is refused along with zero and negative rates.
    if (!(repeatRateSeconds > 0)) {
        Debug::LogError("InvokeRepeating of " + std::string(name) + " needs a positive repeat rate",
                        &GetGameObject());
        return;
    }
    detail::CurrentEngine().GetInvokes().Schedule(*this, name, delaySeconds, repeatRateSeconds);
}

void Behaviour::CancelInvoke() {
    detail::CurrentEngine().GetInvokes().Cancel(*this);
}

void Behaviour::CancelInvoke(std::string_view name) {
    detail::CurrentEngine().GetInvokes().Cancel(*this, name);
}

bool Behaviour::IsInvoking() const {
    return detail::CurrentEngine().GetInvokes().IsInvoking(*this);
}

bool Behaviour::IsInvoking(std::string_view name) const {
    return detail::CurrentEngine().GetInvokes().IsInvoking(*this, name);
}

void Behaviour::RegisterMessage(std::string name, std::function<void()> handler) {
    if (!handler) {
        // An empty handler must be passed on as empty: wrapped in the lambda below it would count
        // as a real receiver and throw when called. The explicit type selects the int overload.
        RegisterMessage(std::move(name), std::function<void(int)>());
        return;
    }
    RegisterMessage(std::move(name),
                    std::function<void(int)>([handler = std::move(handler)](int) { handler(); }));
}

void Behaviour::RegisterMessage(std::string name, std::function<void(int)> handler) {
    auto existing =
        std::find_if(mMessages.begin(), mMessages.end(), [&](const auto& m) { return m.first == name; });
    // An empty handler removes the registration; for an unknown name nothing happens.
    if (!handler) {
        if (existing != mMessages.end()) {
            mMessages.erase(existing);
        }
        return;
    }
    if (existing != mMessages.end()) {
        // Replacing in place keeps names unique, which the single erase above and the first match
        // in CallMessage depend on.
        existing->second = std::move(handler);
    } else {
        mMessages.emplace_back(std::move(name), std::move(handler));
    }
}

bool Behaviour::HasMessage(std::string_view name) const {
    return std::any_of(mMessages.begin(), mMessages.end(), [&](const auto& m) { return m.first == name; });
}

bool Behaviour::CallMessage(std::string_view name, int argument) {
    auto found =
        std::find_if(mMessages.begin(), mMessages.end(), [&](const auto& m) { return m.first == name; });
    if (found == mMessages.end()) {
        return false;
    }
    // A copy: the handler may register messages and so replace itself.
    const std::function<void(int)> handler = found->second;
    RunGuarded(&GetGameObject(), [&] { handler(argument); });
    // True says that a receiver was found, not that it finished without an exception.
    return true;
}

}  // namespace engine
