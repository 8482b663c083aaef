#pragma once

#include <cstdint>
#include <string>

// One timed subtitle line of a movie.
struct SubtitleSMI {
    static constexpr std::int16_t kBottom = 0;
    static constexpr std::int16_t kTop = 1;

    std::int16_t mPosType = kBottom;
    std::int64_t mFrame = 0;  // start, in milliseconds
    std::string mContext;     // label markup

    bool operator==(const SubtitleSMI&) const = default;
};
