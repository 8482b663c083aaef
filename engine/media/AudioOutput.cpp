/*
 * Owns the one installed output, which starts as a NullAudioOutput and is never null, so Current
 * can always dereference it.
 */
#include "engine/media/AudioOutput.h"

#include "engine/media/NullAudioOutput.h"

namespace engine {

namespace {

std::unique_ptr<AudioOutput>& Installed() {
    static std::unique_ptr<AudioOutput> output = std::make_unique<NullAudioOutput>();
    return output;
}

}  // namespace

AudioOutput& AudioOutput::Current() {
    return *Installed();
}

void AudioOutput::Install(std::unique_ptr<AudioOutput> output) {
    // The assignment destroys the previous output, ending references obtained from Current.
    Installed() = output ? std::move(output) : std::make_unique<NullAudioOutput>();
}

}  // namespace engine
