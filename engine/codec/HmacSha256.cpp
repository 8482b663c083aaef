#include "engine/codec/HmacSha256.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <climits>
#include <stdexcept>

#include "engine/codec/Base64.h"
#include "engine/codec/Hex.h"

namespace engine::codec {

Sha256Digest HmacSha256(ByteView key, ByteView message) {
    // OpenSSL refuses null pointers for empty inputs; an empty key or message is still a valid HMAC.
    static constexpr std::uint8_t kNothing = 0;
    const std::uint8_t* keyData = key.empty() ? &kNothing : key.data();
    const std::uint8_t* messageData = message.empty() ? &kNothing : message.data();
    if (key.size() > INT_MAX) {
        throw std::runtime_error("HMAC-SHA256 key too long");
    }
    Sha256Digest digest{};
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), keyData, static_cast<int>(key.size()), messageData, message.size(), digest.data(),
             &length) == nullptr ||
        length != digest.size()) {
        throw std::runtime_error("HMAC-SHA256 failed");
    }
    return digest;
}

std::string HmacSha256Hex(std::string_view key, std::string_view message) {
    return ToHex(HmacSha256(key, message));
}

std::string HmacSha256Base64(std::string_view key, std::string_view message) {
    return Base64::Encode(HmacSha256(key, message));
}

}  // namespace engine::codec
