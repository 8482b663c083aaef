#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/codec/Bytes.h"

namespace engine::codec {

// SHA-256 digests (content hashes of downloads, signatures); OpenSSL does the work.
inline constexpr std::size_t kSha256Size = 32;
using Sha256Digest = std::array<std::uint8_t, kSha256Size>;

Sha256Digest Sha256(ByteView data);
inline Sha256Digest Sha256(std::string_view text) {
    return Sha256(AsBytes(text));
}

std::string Sha256Hex(ByteView data);
inline std::string Sha256Hex(std::string_view text) {
    return Sha256Hex(AsBytes(text));
}

}  // namespace engine::codec
