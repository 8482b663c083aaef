#include "app/AudioStartup.h"

#include "engine/media/AudioOutput.h"
#include "engine/media/MixerAudioOutput.h"

namespace client {

void AudioStartup::Install(bool headless) {
    // Open answers null, logged, without a device: Install then keeps the silent output.
    engine::AudioOutput::Install(headless ? nullptr : engine::MixerAudioOutput::Open());
}

void AudioStartup::Release() {
    engine::AudioOutput::Install(nullptr);
}

}  // namespace client
