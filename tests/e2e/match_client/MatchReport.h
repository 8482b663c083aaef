#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace e2e {

// What a match client tells: one log line per step on standard output, and at the end a JSON summary of
// the match (its result, the last action executed, the battle's state digest, and why the run ended).
class MatchReport {
public:
    explicit MatchReport(std::string name) : mName(std::move(name)) {}

    void Step(std::string_view what) const;

    void SetResult(std::int32_t resultType) { mResult = resultType; }
    void SetLastAction(std::int32_t actionNum) { mLastAction = actionNum; }
    void SetStateHash(std::uint64_t hash) { mStateHash = hash; }
    void SetRoom(std::int32_t roomid) { mRoom = roomid; }
    void SetEnd(std::string end) { mEnd = std::move(end); }
    const std::string& End() const { return mEnd; }
    bool HasResult() const { return mResult.has_value(); }

    // False when the file could not be written.
    bool Write(const std::filesystem::path& path) const;

private:
    std::string mName;
    std::optional<std::int32_t> mResult;
    std::int32_t mLastAction = 0;
    std::uint64_t mStateHash = 0;
    std::int32_t mRoom = 0;
    std::string mEnd = "deadline";
};

}  // namespace e2e
