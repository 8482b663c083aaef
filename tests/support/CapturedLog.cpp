/*
 * Answers questions about the captured entries by scanning them from the start; text is matched as
 * a case-sensitive substring, so an empty text matches any entry that passes the type test, and an
 * empty log gives false or 0.
 */
#include "tests/support/CapturedLog.h"

#include <algorithm>

namespace engine::testing {

bool CapturedLog::Contains(std::string_view text) const {
    return std::any_of(mEntries.begin(), mEntries.end(),
                       [&](const LogEntry& entry) { return entry.message.find(text) != std::string::npos; });
}

bool CapturedLog::Contains(LogType type, std::string_view text) const {
    return std::any_of(mEntries.begin(), mEntries.end(), [&](const LogEntry& entry) {
        return entry.type == type && entry.message.find(text) != std::string::npos;
    });
}

std::size_t CapturedLog::Count(LogType type) const {
    return static_cast<std::size_t>(std::count_if(mEntries.begin(), mEntries.end(),
                                                  [&](const LogEntry& entry) { return entry.type == type; }));
}

}  // namespace engine::testing
