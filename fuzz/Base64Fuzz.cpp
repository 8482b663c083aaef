#include "engine/codec/Base64.h"
#include "fuzz/FuzzInput.h"

using engine::codec::Base64;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    // Strict decoding: a text is accepted only in the one spelling that encoding gives back.
    if (const auto decoded = Base64::Decode(text))
        fuzz::Require(Base64::Encode(*decoded) == text, "an accepted text is canonical");
    const auto again = Base64::Decode(Base64::Encode(fuzz::AsByteView(data, size)));
    fuzz::Require(again && std::equal(again->begin(), again->end(), data, data + size),
                  "encoded bytes decode to themselves");
    return 0;
}
