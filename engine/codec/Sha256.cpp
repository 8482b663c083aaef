#include "engine/codec/Sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "engine/codec/Hex.h"

namespace engine::codec {

Sha256Digest Sha256(ByteView data) {
    Sha256Digest digest{};
    unsigned int length = 0;
    // An empty span may carry a null pointer, which EVP_Digest does not take.
    static constexpr std::uint8_t kNothing = 0;
    const std::uint8_t* input = data.empty() ? &kNothing : data.data();
    if (EVP_Digest(input, data.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
        length != digest.size()) {
        throw std::runtime_error("SHA-256 failed");
    }
    return digest;
}

std::string Sha256Hex(ByteView data) {
    return ToHex(Sha256(data));
}

}  // namespace engine::codec
