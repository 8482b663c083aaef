#pragma once

#include <vector>

#include "engine/core/Math.h"

// A table colour of 0..255 components; missing components read 0.
inline engine::Color TableColour(const std::vector<float>& rgb, float alpha) {
    const auto component = [&rgb](std::size_t i) { return i < rgb.size() ? rgb[i] / 255.0f : 0.0f; };
    return {component(0), component(1), component(2), alpha};
}
