#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/SmallObjectPool.h"

namespace engine {

class Behaviour;
class EarliestWake;
class FrameClock;

// Runs the routines started on behaviours, once per frame after Update, in start order. A stopped routine's
// frame is destroyed at once, or right after it suspends when it stopped itself, and is never resumed.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameClock& clock) : mClock(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(const Behaviour& owner, RoutineHandle handle);
    void StopAll(const Behaviour& owner);
    void StopEverything();
    void ResumeReady();
    std::size_t GetRunningCount() const;
    // Adds the wakes of the routines' waits (between frames), and keeps the waits on state for
    // IsStateWaitReady.
    void AddWakes(EarliestWake& wakes);
    // Whether one of the waits on state that AddWakes last met now needs the next frame. Valid only while no
    // routine has been resumed or stopped since.
    bool IsStateWaitReady() const;

private:
    struct Entry {
        Behaviour* owner;
        Routine::Handle root;
        std::uint64_t id;
        int running = 0;  // nesting depth of resumes now on the stack
        bool stopped = false;

        // As many entries come and go as routines.
        static void* operator new(std::size_t size) { return SmallObjectPool::Allocate(size); }
        static void operator delete(void* block, std::size_t size) noexcept {
            SmallObjectPool::Release(block, size);
        }
    };

    void Resume(Entry& entry, Routine::Handle innermost);
    bool IsWaitOver(Entry& entry, Routine::Handle innermost);
    void StopEntry(Entry& entry);
    void Finish(Entry& entry);
    void RemoveFinished();

    const FrameClock& mClock;
    std::vector<std::unique_ptr<Entry>> mEntries;
    std::uint64_t mNextId = 1;
    bool mHasFinished = false;
    std::vector<const RoutineWait*> mStateWaits;
};

}  // namespace engine
