#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The signature of a purchase request: base64 of HMAC-SHA256 over "{userKey}.{productId}" keyed by the
// shop signing key. A user key of 0 signs nothing.
class PacketSignature {
public:
    static std::string Sign(std::string_view signingKey, int64_t userKey, int32_t productId);
};
