/*
 * Keeps a list of timed message calls and runs the due ones against scaled game time. Cancelling
 * only marks an entry; the marked ones are erased after a run. Entries hold plain owner pointers,
 * so an owner's entries must be cancelled before it is destroyed.
 */
#include "engine/core/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameClock.h"
#include "engine/core/FrameWake.h"
#include "engine/core/GameObject.h"
#include "engine/core/WakeChanges.h"

namespace engine {
namespace {

// Summed frame steps can fall just short of a due time; this lets the call still run in that
// frame.
constexpr double kTimeTolerance = 1e-9;

}  // namespace

void InvokeScheduler::Schedule(Behaviour& owner, std::string_view name, float delaySeconds,
                               float repeatRateSeconds) {
    if (!owner.HasMessage(name)) {
        Debug::LogError(
            "Trying to Invoke method: " + owner.GetName() + "." + std::string(name) + " couldn't be called.",
            &owner.GetGameObject());
        return;
    }
    WakeChanges::Note();
    mEntries.push_back({&owner, std::string(name), mClock.GetGameTime() + delaySeconds, repeatRateSeconds});
}

void InvokeScheduler::Cancel(const Behaviour& owner) {
    for (Entry& entry : mEntries) {
        if (entry.owner == &owner) {
            // Marked, not erased, since a message called from RunDueEntries may cancel and must
            // not shift the entries being walked.
            entry.cancelled = true;
            mHasCancelled = true;
        }
    }
}

void InvokeScheduler::Cancel(const Behaviour& owner, std::string_view name) {
    for (Entry& entry : mEntries) {
        if (entry.owner == &owner && entry.name == name) {
            entry.cancelled = true;
            mHasCancelled = true;
        }
    }
}

bool InvokeScheduler::IsInvoking(const Behaviour& owner) const {
    return std::any_of(mEntries.begin(), mEntries.end(),
                       [&](const Entry& entry) { return entry.owner == &owner && !entry.cancelled; });
}

bool InvokeScheduler::IsInvoking(const Behaviour& owner, std::string_view name) const {
    return std::any_of(mEntries.begin(), mEntries.end(), [&](const Entry& entry) {
        return entry.owner == &owner && entry.name == name && !entry.cancelled;
    });
}

void InvokeScheduler::RunDueEntries() {
    // The size is taken once, so invokes scheduled by a called message wait for a later run, even
    // with zero delay.
    const double now = mClock.GetGameTime() + kTimeTolerance;
    // By index and with copies: a called message may schedule or cancel invokes.
    const std::size_t count = mEntries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = mEntries[i];
        if (entry.cancelled || entry.dueGameTime > now) {
            continue;
        }
        // Scheduling inside the call can reallocate the list and leave the entry reference
        // dangling, so everything needed is copied and updated before CallMessage.
        Behaviour* owner = entry.owner;
        const std::string name = entry.name;
        if (entry.repeatRate > 0) {
            // Counts from the old due time, not from now, so repeats do not drift. Due at 1.0 with
            // rate 0.5 and now at 2.2, it runs once and is next due at 1.5, catching up one call a
            // run.
            entry.dueGameTime += entry.repeatRate;
        } else {
            entry.cancelled = true;
            mHasCancelled = true;
        }
        owner->CallMessage(name);
    }
    if (mHasCancelled) {
        mHasCancelled = false;
        std::erase_if(mEntries, [](const Entry& entry) { return entry.cancelled; });
    }
}

void InvokeScheduler::AddEntryWakes(EarliestWake& wakes) const {
    for (const Entry& entry : mEntries) {
        if (!entry.cancelled) {
            wakes.Add(FrameWake::AtGameTime(entry.dueGameTime));
        }
    }
}

}  // namespace engine
