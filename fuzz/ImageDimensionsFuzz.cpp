#include "engine/codec/ImageDimensions.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

// The size of a server-sent image (PNG or JPEG), read from its header before anything else looks at it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)engine::codec::ImageDimensions::Read(fuzz::AsByteView(data, size));
    return 0;
}
