#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"

namespace engine::testing {

// The engine log of one test, kept in memory.
class CapturedLog {
public:
    void Add(const LogEntry& entry) { mEntries.push_back(entry); }
    const std::vector<LogEntry>& Entries() const { return mEntries; }
    // Whether a line (of the given type, when given) contains the text.
    bool Contains(std::string_view text) const;
    bool Contains(LogType type, std::string_view text) const;
    std::size_t Count(LogType type) const;
    void Clear() { mEntries.clear(); }

private:
    std::vector<LogEntry> mEntries;
};

}  // namespace engine::testing
