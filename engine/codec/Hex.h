#pragma once

#include <string>

#include "engine/codec/Bytes.h"

namespace engine::codec {

// Lower-case hexadecimal text of bytes, as digests are usually shown and compared.
std::string ToHex(ByteView bytes);

}  // namespace engine::codec
