#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;
class EarliestWake;
class FrameClock;

// Timed calls of named messages on behaviours, in scaled game time, run once per frame after the routines.
class InvokeScheduler {
public:
    explicit InvokeScheduler(const FrameClock& clock) : mClock(clock) {}

    void Schedule(Behaviour& owner, std::string_view name, float delaySeconds, float repeatRateSeconds);
    void Cancel(const Behaviour& owner);
    void Cancel(const Behaviour& owner, std::string_view name);
    bool IsInvoking(const Behaviour& owner) const;
    bool IsInvoking(const Behaviour& owner, std::string_view name) const;
    void RunDue() {
        if (!mEntries.empty()) {
            RunDueEntries();
        }
    }
    // Inline for the plans with no invoke waiting.
    void AddWakes(EarliestWake& wakes) const {
        if (!mEntries.empty()) {
            AddEntryWakes(wakes);
        }
    }

private:
    void RunDueEntries();
    void AddEntryWakes(EarliestWake& wakes) const;

    struct Entry {
        Behaviour* owner;
        std::string name;
        double dueGameTime;
        float repeatRate;  // 0: once
        bool cancelled = false;
    };

    const FrameClock& mClock;
    std::vector<Entry> mEntries;
    bool mHasCancelled = false;
};

}  // namespace engine
