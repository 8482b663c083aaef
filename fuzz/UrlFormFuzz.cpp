/*
 * Checks URL coding both ways: any text must survive encoding then decoding, and any text that
 * decodes must yield a value that survives another round.
 */
#include "engine/codec/UrlEncode.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

// Form-coded values as servers send them back: decoding, and encoding whatever text comes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const std::string encoded = engine::codec::UrlEncode(text);
    fuzz::Require(engine::codec::UrlDecode(encoded) == std::string(text), "decoding undoes encoding");
    // Compares values, not spellings, because %41 and A both decode to A.
    if (const std::optional<std::string> decoded = engine::codec::UrlDecode(text))
        fuzz::Require(engine::codec::UrlDecode(engine::codec::UrlEncode(*decoded)) == decoded,
                      "a decoded value survives a second round");
    return 0;
}
