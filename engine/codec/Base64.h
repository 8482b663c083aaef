#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"

namespace engine::codec {

// Standard Base64 (RFC 4648: "+" and "/", "=" padding, no line breaks), the form message bytes travel in as
// text. Decoding is strict: only the one canonical spelling of a byte sequence is accepted, so a damaged
// or tampered text is refused instead of decoding to something else.
class Base64 {
public:
    static std::string Encode(ByteView bytes);
    static std::string Encode(std::string_view text) { return Encode(AsBytes(text)); }

    // Empty when the text has a character outside the alphabet (white space included), a length that is
    // not a multiple of 4, padding in the wrong place, or non-zero bits after the last full byte.
    static std::optional<Bytes> Decode(std::string_view text);
    static std::optional<std::string> DecodeText(std::string_view text);
};

}  // namespace engine::codec
