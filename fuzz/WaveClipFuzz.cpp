#include <cmath>
#include <memory>
#include <vector>

#include "engine/media/AudioClip.h"
#include "fuzz/FuzzInput.h"

using engine::AudioClip;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

// A bundle's sound: the length of an accepted one is what a silent output keeps time by.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(data, data + size);
    if (const auto clip = AudioClip::FromWaveBytes("sounds/fuzz.wav", bytes)) {
        fuzz::Require(std::isfinite(clip->GetLength()) && clip->GetLength() >= 0, "a finite, non-negative length");
        fuzz::Require(clip->GetBytes() == bytes, "the bytes are shared, not copied");
        fuzz::Require(clip->GetName() == "fuzz", "the name is the path's stem");
    }
    return 0;
}
