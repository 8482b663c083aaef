#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"

namespace foundation_test {

// Captures the engine log, muted, for the lifetime of the object (for tests that run without an engine).
class LogCapture {
public:
    LogCapture() {
        mPrevious =
            engine::Debug::SetSink([this](const engine::LogEntry& entry) { mEntries.push_back(entry); });
        engine::Debug::SetConsoleEcho(false);
    }
    ~LogCapture() {
        engine::Debug::SetSink(std::move(mPrevious));
        engine::Debug::SetConsoleEcho(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<engine::LogEntry>& Entries() const { return mEntries; }
    int Count(engine::LogType type) const {
        return static_cast<int>(std::count_if(mEntries.begin(), mEntries.end(),
                                              [type](const engine::LogEntry& e) { return e.type == type; }));
    }

private:
    engine::Debug::Sink mPrevious;
    std::vector<engine::LogEntry> mEntries;
};

}  // namespace foundation_test
