#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/FrameWake.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/SmallObjectPool.h"

namespace engine {

class Behaviour;
class FrameClock;

// Runs the routines started on behaviours, once per frame after Update, in start order. A stopped routine's
// frame is destroyed at once, or right after it suspends when it stopped itself, and is never resumed.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameClock& clock) : mClock(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Takes the routine's frame; the caller's routine is left empty.
    RoutineHandle Start(Behaviour& owner, Routine& routine);
    void Stop(const Behaviour& owner, RoutineHandle handle);
    void StopAll(const Behaviour& owner);
    void StopEverything();
    // Inline for the frames with no routine to run.
    void ResumeReady() {
        if (!mEntries.empty()) {
            ResumeReadyEntries();
        }
    }
    std::size_t GetRunningCount() const;
    // Adds the wakes of the routines' waits (between frames), and notes the waits on state for
    // IsStateWaitReady. Inline: every plan asks it, over a few routines.
    void AddWakes(EarliestWake& wakes) {
        mStateWait = nullptr;
        mHasMoreStateWaits = false;
        for (const auto& entry : mEntries) {
            if (entry->stopped || !entry->root) {
                continue;
            }
            if (entry->wake.GetKind() == FrameWake::Kind::OnStateChange) {
                if (entry->wait->IsReady()) {
                    wakes.AddNextFrame();
                    return;
                }
                mHasMoreStateWaits = mStateWait != nullptr;
                mStateWait = entry->wait;
            }
            wakes.Add(entry->wake);
            if (wakes.NeedsNextFrame()) {
                return;
            }
        }
    }
    // Whether one of the waits on state that AddWakes last met is now over. Valid only while no routine has
    // been started, resumed or stopped since. Inline for the plans with no such wait, and for those with one,
    // which a battle's turn has while a side waits for its moves to be taken: that one is asked directly.
    bool IsStateWaitReady() const {
        if (!mStateWait) {
            return false;
        }
        return mHasMoreStateWaits ? IsAnyStateWaitReady() : mStateWait->IsReady();
    }

private:
    // As many entries come and go as routines.
    struct Entry : PoolAllocated {
        Behaviour* owner;
        Routine::Handle root;
        std::uint64_t id;
        int running = 0;  // nesting depth of resumes now on the stack
        bool stopped = false;
        // What the innermost routine waits for, noted when it suspends: only running the routine changes
        // it, and every frame and every skip asks it.
        const RoutineWait* wait = nullptr;
        std::int64_t suspendedFrame = 0;
        FrameWake wake = FrameWake::NextFrame();
    };

    bool IsAnyStateWaitReady() const;
    void ResumeReadyEntries();
    // Inline into the routine pass and Start, which resume a routine at every wake.
    [[gnu::always_inline]] inline void Resume(Entry& entry, Routine::Handle innermost);
    void NoteWait(Entry& entry);
    bool IsWaitOver(Entry& entry);
    void StopEntry(Entry& entry);
    void Finish(Entry& entry);
    void RemoveFinished();

    const FrameClock& mClock;
    std::vector<std::unique_ptr<Entry>> mEntries;
    std::uint64_t mNextId = 1;
    bool mHasFinished = false;
    // The last wait on state that AddWakes met, and whether it met others.
    const RoutineWait* mStateWait = nullptr;
    bool mHasMoreStateWaits = false;
};

}  // namespace engine
