#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine::codec {

// Raw byte buffers as the codecs pass them around.
using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// The bytes of a text, without copying (UTF-8 text is its own byte sequence).
inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace engine::codec
