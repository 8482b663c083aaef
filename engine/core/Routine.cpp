/*
 * Links nested routines into a parent and child chain and records on a suspending routine what it
 * waits for. A timed wait fixes its end time first; Suspend then copies the wait, its wake and the
 * clock's wait frame into the promise, where the scheduler reads them.
 */
#include "engine/core/Routine.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/FrameClock.h"
#include "engine/core/FrameWake.h"

namespace engine {
namespace {

constexpr double kTimeTolerance = EarliestWake::kTimeTolerance;

const FrameClock& Clock() {
    return detail::CurrentEngine().GetClock();
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (mHandle) {
            mHandle.destroy();
        }
        mHandle = std::exchange(other.mHandle, {});
    }
    return *this;
}

// Returning the nested handle passes control straight into that routine; its final_suspend later
// uses the parent link to come back.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    parent.promise().wait = nullptr;  // the nested routine's wait counts now
    parent.promise().child = mHandle;
    mHandle.promise().parent = parent;
    return mHandle;
}

// This object still owns the ended frame, so the exception stored in it can be read here.
void Routine::await_resume() const {
    if (mHandle && mHandle.promise().exception) {
        std::rethrow_exception(mHandle.promise().exception);
    }
}

void RoutineAwaitable::Suspend(Routine::Handle routine, const RoutineWait* wait, FrameWake wake) {
    routine.promise().wait = wait;
    routine.promise().wake = wake;
    routine.promise().suspendedFrame = Clock().GetWaitFrame();
}

void WaitForSeconds::await_suspend(Routine::Handle routine) {
    // Must come before Suspend, which reads GetWake, and with it mUntil, at once.
    mUntil = Clock().GetGameTime() + mSeconds;
    Suspend(routine, this);
}

bool WaitForSeconds::IsReady() const {
    return Clock().GetGameTime() + kTimeTolerance >= mUntil;
}

FrameWake WaitForSeconds::GetWake() const {
    return FrameWake::AtGameTime(mUntil);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle routine) {
    mUntil = Clock().GetRealTime() + mSeconds;
    Suspend(routine, this);
}

bool WaitForSecondsRealtime::IsReady() const {
    return Clock().GetRealTime() + kTimeTolerance >= mUntil;
}

FrameWake WaitForSecondsRealtime::GetWake() const {
    return FrameWake::AtRealTime(mUntil);
}

}  // namespace engine
