/*
 * Owns the started coroutines and steps them. Start runs a routine up to its first wait; each
 * later pass resumes the innermost routine of the entries whose wait is over and notes their next
 * wait. Finish destroys a frame but leaves its entry listed, and RemoveFinished erases such
 * entries once the pass is through, so the pass can go by index while routines start and stop
 * others.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameClock.h"
#include "engine/core/FrameWake.h"
#include "engine/core/GameObject.h"
#include "engine/core/WakeChanges.h"

namespace engine {
namespace {

void LogRoutineException(const std::exception_ptr& exception, const GameObject* context) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& thrown) {
        Debug::LogException(thrown, context);
    } catch (...) {
        Debug::LogException("unknown exception in a routine", context);
    }
}

Routine::Handle Innermost(Routine::Handle routine) {
    while (routine.promise().child) {
        routine = routine.promise().child;
    }
    return routine;
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine& routine) {
    Routine::Handle root = routine.Release();
    if (!root) {
        return {};
    }
    WakeChanges::Note();
    // Listed before its first resume, so that code the routine runs can already find and stop it.
    mEntries.push_back(std::make_unique<Entry>(Entry{{}, &owner, root, mNextId++}));
    // Entries live on the heap, so this reference holds even when the routine starts others and
    // the vector grows.
    Entry& entry = *mEntries.back();
    Resume(entry, root);
    return RoutineHandle(entry.id);
}

void RoutineScheduler::Resume(Entry& entry, Routine::Handle innermost) {
    const GameObject* context = &entry.owner->GetGameObject();
    // While this is above 0, StopEntry only marks the entry, because a frame cannot be destroyed
    // while it executes.
    ++entry.running;
    innermost.resume();
    --entry.running;
    if (entry.root.done()) {
        if (entry.root.promise().exception) {
            LogRoutineException(entry.root.promise().exception, context);
        }
        Finish(entry);
    } else if (entry.stopped && entry.running == 0) {
        // The routine was stopped while it ran and has now suspended, so its frame can go.
        Finish(entry);
    } else if (entry.root) {
        NoteWait(entry);
    }
}

// Reads the innermost routine, as the outer ones wait only for their child to end.
void RoutineScheduler::NoteWait(Entry& entry) {
    const auto& promise = Innermost(entry.root).promise();
    entry.wait = promise.wait;
    entry.suspendedFrame = promise.suspendedFrame;
    entry.wake = promise.wake;
}

bool RoutineScheduler::IsWaitOver(Entry& entry) {
    // A wait noted with frame 7 is first asked when the frame count reaches 8.
    if (mClock.GetFrameCount() <= entry.suspendedFrame) {
        return false;
    }
    // The timed waits are answered here, as they answer themselves, without a call per frame.
    switch (entry.wake.GetKind()) {
        case FrameWake::Kind::GameTime:
            return mClock.GetGameTime() + EarliestWake::kTimeTolerance >= entry.wake.GetTime();
        case FrameWake::Kind::RealTime:
            return mClock.GetRealTime() + EarliestWake::kTimeTolerance >= entry.wake.GetTime();
        default:
            break;
    }
    if (!entry.wait) {
        return true;
    }
    bool ready = false;
    // IsReady may run a predicate that stops this very routine. The wait usually lives in the
    // routine's frame, so counting it as running puts off the destruction until the call has
    // returned.
    ++entry.running;
    try {
        ready = entry.wait->IsReady();
    } catch (...) {
        LogRoutineException(std::current_exception(), &entry.owner->GetGameObject());
        // A predicate that throws ends its routine; it is not asked again.
        entry.stopped = true;
    }
    --entry.running;
    if (entry.stopped) {
        Finish(entry);
        return false;
    }
    return ready;
}

void RoutineScheduler::ResumeReadyEntries() {
    // Entries started during the pass lie beyond count. Start has already run them to their first
    // wait, so their turn comes in the next pass.
    const std::size_t count = mEntries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *mEntries[i];
        if (entry.stopped || !entry.root) {
            continue;
        }
        if (IsWaitOver(entry)) {
            Resume(entry, Innermost(entry.root));
        }
    }
    RemoveFinished();
}

void RoutineScheduler::StopEntry(Entry& entry) {
    entry.stopped = true;
    if (entry.running == 0) {
        Finish(entry);
    }
}

void RoutineScheduler::Finish(Entry& entry) {
    WakeChanges::Note();  // a wait on state that IsStateWaitReady asks may go with the frame
    entry.stopped = true;
    if (entry.root) {
        // The entry is emptied before the destroy, since destructors of the frame's locals may
        // call back in here and must find it already ended.
        Routine::Handle root = entry.root;
        entry.root = {};
        root.destroy();
    }
    mHasFinished = true;
}

void RoutineScheduler::Stop(const Behaviour& owner, RoutineHandle handle) {
    for (const auto& entry : mEntries) {
        if (entry->id == handle.GetId() && entry->owner == &owner && !entry->stopped) {
            StopEntry(*entry);
            // Leaves the loop at once: StopEntry may have run destructors that start routines, and
            // the grown vector would invalidate the iterators.
            return;
        }
    }
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    // By index: destroying a frame runs destructors of its locals, which may start or stop routines.
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        Entry& entry = *mEntries[i];
        if (entry.owner == &owner && !entry.stopped) {
            StopEntry(entry);
        }
    }
}

void RoutineScheduler::StopEverything() {
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        if (!mEntries[i]->stopped) {
            StopEntry(*mEntries[i]);
        }
    }
    RemoveFinished();
}

void RoutineScheduler::RemoveFinished() {
    if (!mHasFinished) {
        return;
    }
    mHasFinished = false;
    // An entry with a resume or a check still on the stack is kept, as those calls hold a
    // reference to it.
    std::erase_if(mEntries, [](const auto& entry) { return !entry->root && entry->running == 0; });
}

bool RoutineScheduler::IsAnyStateWaitReady() const {
    return std::any_of(mEntries.begin(), mEntries.end(), [](const auto& entry) {
        return !entry->stopped && entry->root && entry->wake.GetKind() == FrameWake::Kind::OnStateChange &&
               entry->wait->IsReady();
    });
}

std::size_t RoutineScheduler::GetRunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(mEntries.begin(), mEntries.end(), [](const auto& entry) { return !entry->stopped; }));
}

}  // namespace engine
