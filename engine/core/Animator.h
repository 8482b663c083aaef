#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

// A stand-in for an animation state machine without clips: named parameters, states entered by Play or by
// transitions on the parameters, a state-entered callback, and animation events that send a message to the
// object's behaviours a configured time (scaled seconds, 0 by default) after their state was entered.
class Animator : public Behaviour {
public:
    struct Condition {
        enum class Kind { Trigger, BoolIs, IntEquals };
        Kind kind = Kind::Trigger;
        std::string parameter;
        int value = 0;  // for BoolIs: 0 false, otherwise true
    };
    using StateEntered = std::function<void(std::string_view state)>;

    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // Enters the state at once.
    void Play(std::string_view state);
    const std::string& GetCurrentState() const { return mState; }
    float GetStateTime() const { return mStateTime; }

    // Set-up, usually by a template builder. An empty "from" matches any state. Transitions are checked once
    // per frame in declaration order; a trigger that fires one is consumed.
    void AddTransition(std::string from, std::string to, Condition condition);
    void AddEvent(std::string state, std::string message, float time = 0, int argument = 0);
    void SetStateEnteredCallback(StateEntered callback) { mStateEntered = std::move(callback); }

    void Update() override;

private:
    struct Transition {
        std::string from;
        std::string to;
        Condition condition;
    };
    struct Event {
        std::string state;
        std::string message;
        float time;
        int argument;
    };

    bool Holds(const Condition& condition) const;
    void FireEventsUpTo(float time);

    std::unordered_map<std::string, int> mIntegers;
    std::unordered_map<std::string, bool> mBools;
    std::vector<std::string> mTriggers;
    std::vector<Transition> mTransitions;
    std::vector<Event> mEvents;
    StateEntered mStateEntered;
    std::string mState;
    float mStateTime = 0;
    bool mFreshState = false;  // events at time 0 still to fire
};

}  // namespace engine
