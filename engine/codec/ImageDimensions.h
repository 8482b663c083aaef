#pragma once

#include <cstdint>
#include <optional>

#include "engine/codec/Bytes.h"

namespace engine::codec {

// The pixel size of a PNG or JPEG picture, read from its header: enough to tell a picture from bytes that
// are not one, without decoding it.
struct ImageDimensions {
    int32_t width = 0;
    int32_t height = 0;

    // None for bytes that are neither a PNG nor a JPEG with a frame header.
    static std::optional<ImageDimensions> Read(ByteView bytes);

    bool operator==(const ImageDimensions&) const = default;
};

}  // namespace engine::codec
