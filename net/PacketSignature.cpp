/*
 * Signs the decimal text of both numbers, so user 42 and product 7 give the message "42.7".
 */
#include "net/PacketSignature.h"

#include "engine/codec/HmacSha256.h"

std::string PacketSignature::Sign(std::string_view signingKey, int64_t userKey, int32_t productId) {
    if (userKey == 0) {
        return {};
    }
    return engine::codec::HmacSha256Base64(signingKey,
                                           std::to_string(userKey) + "." + std::to_string(productId));
}
