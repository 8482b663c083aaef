#pragma once

#include <typeindex>

namespace GameCore::Pattern {

// A state of a state machine: entered between a successful OnEnter and the next successful OnExit,
// suspended between OnPause/OnOverride and OnResume. The scene base derives from it.
class FsmState {
public:
    virtual ~FsmState() = default;

    virtual bool IsEnter() const { return mIsEnter; }
    virtual std::type_index GetRTTI() const { return typeid(*this); }
    // False when already entered.
    virtual bool OnEnter();
    // False when not entered.
    virtual bool OnExit();
    virtual void OnOverride() { mIsSuspended = true; }
    virtual void OnPause() { mIsSuspended = true; }
    virtual void OnResume() { mIsSuspended = false; }
    virtual bool Update() { return true; }

    bool IsSuspended() const { return mIsSuspended; }
    void SetSuspended(bool suspended) { mIsSuspended = suspended; }

protected:
    FsmState() = default;

private:
    bool mIsEnter = false;
    bool mIsSuspended = false;
};

}  // namespace GameCore::Pattern
