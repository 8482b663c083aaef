#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The oldest client version, major and minor, whose recorded matches this client can still replay.
class ReplayVersion {
public:
    // From the battle configuration's [major, minor]; none, with one warning, when it holds fewer than two
    // numbers: then no log is replayable.
    static std::optional<ReplayVersion> FromConfiguration();
    static std::optional<ReplayVersion> FromNumbers(const std::vector<std::int32_t>& numbers);

    // A dot-separated build version of at least two parts, major and minor at least the oldest.
    bool Accepts(std::string_view buildVersion) const;

private:
    ReplayVersion(std::int32_t major, std::int32_t minor) : mMajor(major), mMinor(minor) {}

    std::int32_t mMajor;
    std::int32_t mMinor;
};
