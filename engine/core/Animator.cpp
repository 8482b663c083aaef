#include "engine/core/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

template <class Map>
auto FindValue(const Map& map, std::string_view name, typename Map::mapped_type fallback) {
    const auto found = map.find(std::string(name));
    return found == map.end() ? fallback : found->second;
}

}  // namespace

void Animator::SetInteger(std::string_view name, int value) {
    mIntegers[std::string(name)] = value;
}

int Animator::GetInteger(std::string_view name) const {
    return FindValue(mIntegers, name, 0);
}

void Animator::SetBool(std::string_view name, bool value) {
    mBools[std::string(name)] = value;
}

bool Animator::GetBool(std::string_view name) const {
    return FindValue(mBools, name, false);
}

void Animator::SetTrigger(std::string_view name) {
    if (!IsTriggerSet(name)) {
        mTriggers.emplace_back(name);
    }
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase(mTriggers, name);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(mTriggers.begin(), mTriggers.end(), name) != mTriggers.end();
}

void Animator::AddTransition(std::string from, std::string to, Condition condition) {
    mTransitions.push_back({std::move(from), std::move(to), std::move(condition)});
}

void Animator::AddEvent(std::string state, std::string message, float time, int argument) {
    mEvents.push_back({std::move(state), std::move(message), time, argument});
}

void Animator::Play(std::string_view state) {
    mState = std::string(state);
    mStateTime = 0;
    mFreshState = true;
    if (mStateEntered) {
        mStateEntered(mState);
    }
    // Events at time 0 belong to the moment of entry.
    FireEventsUpTo(0);
}

bool Animator::Holds(const Condition& condition) const {
    switch (condition.kind) {
        case Condition::Kind::Trigger:
            return IsTriggerSet(condition.parameter);
        case Condition::Kind::BoolIs:
            return GetBool(condition.parameter) == (condition.value != 0);
        case Condition::Kind::IntEquals:
            return GetInteger(condition.parameter) == condition.value;
    }
    return false;
}

void Animator::FireEventsUpTo(float time) {
    const float from = mFreshState ? -1.0f : mStateTime;
    mFreshState = false;
    const std::string state = mState;  // a message may play another state
    for (std::size_t i = 0; i < mEvents.size(); ++i) {
        const Event event = mEvents[i];
        if (event.state == state && event.time > from && event.time <= time) {
            GetGameObject().SendMessage(event.message, event.argument, SendMessageOptions::RequireReceiver);
            if (mState != state) {
                return;
            }
        }
    }
}

void Animator::Update() {
    for (const Transition& transition : mTransitions) {
        if ((transition.from.empty() || transition.from == mState) && transition.to != mState &&
            Holds(transition.condition)) {
            if (transition.condition.kind == Condition::Kind::Trigger) {
                ResetTrigger(transition.condition.parameter);
            }
            Play(transition.to);
            return;
        }
    }
    const float next = mStateTime + Time::DeltaTime();
    FireEventsUpTo(next);
    mStateTime = next;
}

}  // namespace engine
