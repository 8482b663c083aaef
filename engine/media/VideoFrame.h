#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One decoded picture: rows of RGBA bytes, top row first, at its time in the video.
struct VideoFrame {
    double time = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

}  // namespace engine
