#pragma once

namespace engine::ui {

// Points a control's class-wide "current" at the control for the length of one handler dispatch, and puts
// the previous value back afterwards, also when a handler throws.
template <class T>
class CurrentScope {
public:
    CurrentScope(T*& current, T* control) : mCurrent(current), mPrevious(current) { current = control; }
    ~CurrentScope() { mCurrent = mPrevious; }
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

private:
    T*& mCurrent;
    T* mPrevious;
};

}  // namespace engine::ui
