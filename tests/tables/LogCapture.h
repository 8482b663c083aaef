/*
 * Records engine log entries in memory so that a test can ask what was logged. Construction swaps
 * in a sink that appends to the entry list, the query methods read that list, and destruction puts
 * the old sink back. Nested captures must therefore end in reverse order of creation.
 */
#pragma once

#include "engine/core/Debug.h"

#include <algorithm>
#include <string>
#include <vector>

// Collects the engine log for the life of a test and restores the previous sink.
class LogCapture {
public:
    LogCapture() {
        // SetSink hands back the sink it replaces, which is kept for the destructor. The lambda
        // holds this, so the object must stay at its address while it is installed.
        mPrevious =
            engine::Debug::SetSink([this](const engine::LogEntry& entry) { mEntries.push_back(entry); });
    }
    ~LogCapture() { engine::Debug::SetSink(mPrevious); }
    // A copy would restore the same sink a second time, and the installed lambda would still write
    // to the original. Deleting the copy operations also rules out implicit moves.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // A reference to the live list: further logging can reallocate it and invalidate iterators.
    const std::vector<engine::LogEntry>& Entries() const { return mEntries; }
    int Count(engine::LogType type) const {
        return static_cast<int>(std::count_if(mEntries.begin(), mEntries.end(),
                                              [type](const engine::LogEntry& e) { return e.type == type; }));
    }
    // Matches a substring in entries of every type, plain log lines included.
    bool Contains(const std::string& text) const {
        return std::any_of(mEntries.begin(), mEntries.end(), [&](const engine::LogEntry& e) {
            return e.message.find(text) != std::string::npos;
        });
    }
    // Warnings, errors and exceptions, for tests that expect a clean log.
    std::vector<std::string> Problems() const {
        std::vector<std::string> problems;
        for (const auto& e : mEntries) {
            if (e.type != engine::LogType::Log)
                problems.push_back(e.message);
        }
        return problems;
    }

private:
    engine::Debug::Sink mPrevious;
    std::vector<engine::LogEntry> mEntries;
};
