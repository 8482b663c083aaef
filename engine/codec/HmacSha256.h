#pragma once

#include <string>

#include "engine/codec/Bytes.h"
#include "engine/codec/Sha256.h"

namespace engine::codec {

// HMAC-SHA256 (RFC 2104) for signing request bodies. A failure inside OpenSSL, which does not happen in
// practice, is thrown as std::runtime_error to the caller.
Sha256Digest HmacSha256(ByteView key, ByteView message);
inline Sha256Digest HmacSha256(std::string_view key, std::string_view message) {
    return HmacSha256(AsBytes(key), AsBytes(message));
}

std::string HmacSha256Hex(std::string_view key, std::string_view message);
// Standard Base64 of the digest (44 characters), the form request signatures travel in.
std::string HmacSha256Base64(std::string_view key, std::string_view message);

}  // namespace engine::codec
