#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/AsyncOperation.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/SmallObjectPool.h"

namespace engine {

// A resumable routine: the return type of a coroutine started with Behaviour::StartCoroutine or awaited from
// another routine (the awaiting routine goes on when the nested one ends; its exception reaches the awaiter).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Routine frames come and go by the thousand: they come from the pool.
    struct promise_type : PoolAllocated {
        const RoutineWait* wait = nullptr;  // null: the next frame
        std::int64_t suspendedFrame = 0;
        // The wait's wake, read as it suspends, where the scheduler takes it from.
        FrameWake wake = FrameWake::NextFrame();
        Handle child;   // the nested routine being awaited
        Handle parent;  // the routine awaiting this one
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ToParent {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle self) noexcept {
                    Handle parent = self.promise().parent;
                    if (!parent) {
                        return std::noop_coroutine();
                    }
                    parent.promise().child = {};
                    return parent;
                }
                void await_resume() noexcept {}
            };
            return ToParent{};
        }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : mHandle(other.mHandle) { other.mHandle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // Inline: most routines are handed on, and their emptied shells end here.
    ~Routine() {
        if (mHandle) {
            mHandle.destroy();
        }
    }

    // Awaiting a nested routine runs it at once, up to its first wait.
    bool await_ready() const noexcept { return !mHandle || mHandle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const;

    // Hands the coroutine frame to its new owner (the scheduler).
    Handle Release() { return std::exchange(mHandle, {}); }

private:
    explicit Routine(Handle handle) : mHandle(handle) {}
    Handle mHandle;
};

// Identifies a started routine, for StopCoroutine. A default handle refers to nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : mId(id) {}
    std::uint64_t GetId() const { return mId; }
    explicit operator bool() const { return mId != 0; }
    bool operator==(const RoutineHandle&) const = default;

private:
    std::uint64_t mId = 0;
};

// Base of the awaitables, the engine's and any wait of a caller's own: records on the routine what it waits
// for.
class RoutineAwaitable : public RoutineWait {
public:
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}

protected:
    // Reads the wake here, where the awaitable's own type is known, so a final one answers it without a call.
    template <class Wait>
    void Suspend(Routine::Handle routine, const Wait* wait) {
        Suspend(routine, wait, wait->GetWake());
    }
    void Suspend(Routine::Handle routine, const RoutineWait* wait, FrameWake wake);
    ~RoutineAwaitable() = default;
};

// Suspends with no wait to ask: the next frame resumes it.
struct NextFrame final : RoutineAwaitable {
    void await_suspend(Routine::Handle routine) { Suspend(routine, nullptr, FrameWake::NextFrame()); }
    bool IsReady() const override { return true; }
};

// Scaled game time: a time scale of 0 holds it.
class WaitForSeconds final : public RoutineAwaitable {
public:
    explicit WaitForSeconds(float seconds) : mSeconds(seconds) {}
    void await_suspend(Routine::Handle routine);
    bool IsReady() const override;
    FrameWake GetWake() const override;

private:
    float mSeconds;
    double mUntil = 0;
};

// Unscaled time since start-up: not affected by the time scale.
class WaitForSecondsRealtime final : public RoutineAwaitable {
public:
    explicit WaitForSecondsRealtime(float seconds) : mSeconds(seconds) {}
    void await_suspend(Routine::Handle routine);
    bool IsReady() const override;
    FrameWake GetWake() const override;

private:
    float mSeconds;
    double mUntil = 0;
};

// The predicate waits keep their predicate as given (a lambda, usually), not behind a std::function: a battle
// waits on one many times a turn.
template <class Predicate>
class WaitUntil final : public RoutineAwaitable {
public:
    explicit WaitUntil(Predicate predicate) : mPredicate(std::move(predicate)) {}
    void await_suspend(Routine::Handle routine) { Suspend(routine, this); }
    bool IsReady() const override { return mPredicate(); }

private:
    Predicate mPredicate;
};

// A WaitUntil over state that only running code changes, never the clock: a host that skips idle frames
// asks it between frames instead of stepping every frame for it, so the predicate must have no side effects.
template <class Predicate>
class WaitUntilState final : public RoutineAwaitable {
public:
    explicit WaitUntilState(Predicate predicate) : mPredicate(std::move(predicate)) {}
    void await_suspend(Routine::Handle routine) { Suspend(routine, this); }
    bool IsReady() const override { return mPredicate(); }
    // Frames in which no code runs cannot change the answer; one that code changed is seen next frame.
    FrameWake GetWake() const override { return FrameWake::OnStateChange(); }

private:
    Predicate mPredicate;
};

template <class Predicate>
class WaitWhile final : public RoutineAwaitable {
public:
    explicit WaitWhile(Predicate predicate) : mPredicate(std::move(predicate)) {}
    void await_suspend(Routine::Handle routine) { Suspend(routine, this); }
    bool IsReady() const override { return !mPredicate(); }

private:
    Predicate mPredicate;
};

// co_await on an AsyncOperation waits until it is done.
class AsyncOperationAwaiter final : public RoutineAwaitable {
public:
    explicit AsyncOperationAwaiter(AsyncOperation operation) : mOperation(std::move(operation)) {}
    void await_suspend(Routine::Handle routine) { Suspend(routine, this); }
    bool IsReady() const override { return mOperation.IsDone(); }

private:
    AsyncOperation mOperation;
};

inline AsyncOperationAwaiter operator co_await(const AsyncOperation& operation) {
    return AsyncOperationAwaiter(operation);
}

}  // namespace engine
