#include "engine/codec/MessagePack.h"
#include "engine/codec/MessagePackValue.h"
#include "fuzz/FuzzInput.h"

using engine::codec::MessagePackValue;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<MessagePackValue> value = MessagePackValue::Unpack(fuzz::AsByteView(data, size));
    if (!value)
        return 0;
    // What was read can be written again and reads back the same (records are relayed as values). Compared
    // as bytes: a NaN is the same value without being equal to itself.
    const engine::codec::Bytes packed = engine::codec::Pack(*value);
    const std::optional<MessagePackValue> again = MessagePackValue::Unpack(packed);
    fuzz::Require(again && engine::codec::Pack(*again) == packed, "a value packs to itself");
    return 0;
}
