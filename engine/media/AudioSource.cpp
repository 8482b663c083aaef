/*
 * Forwards playback to the current output through a single voice id, where kNoVoice means there is
 * nothing to control. Volume, loop and pause are kept here too, so they can be set while no voice
 * exists.
 */
#include "engine/media/AudioSource.h"

namespace engine {

void AudioSource::SetClip(std::optional<AudioClip> clip) {
    Stop();
    mClip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    mVolume = volume;
    if (mVoice != AudioOutput::kNoVoice)
        AudioOutput::Current().SetVolume(mVoice, volume);
}

void AudioSource::Play() {
    Stop();
    mPaused = false;
    // The loop flag is handed over only here, so changing it later waits for the next Play.
    if (mClip)
        mVoice = AudioOutput::Current().Play(*mClip, mVolume, mLoop);
}

void AudioSource::Stop() {
    if (mVoice != AudioOutput::kNoVoice)
        AudioOutput::Current().Stop(mVoice);
    mVoice = AudioOutput::kNoVoice;
}

void AudioSource::Pause() {
    mPaused = true;
    if (mVoice != AudioOutput::kNoVoice)
        AudioOutput::Current().SetPaused(mVoice, true);
}

void AudioSource::UnPause() {
    mPaused = false;
    if (mVoice != AudioOutput::kNoVoice)
        AudioOutput::Current().SetPaused(mVoice, false);
}

bool AudioSource::IsPlaying() const {
    // The id stays set after a clip runs out by itself, so the output has to be asked.
    return mVoice != AudioOutput::kNoVoice && AudioOutput::Current().IsPlaying(mVoice);
}

float AudioSource::GetTime() const {
    return mVoice != AudioOutput::kNoVoice ? AudioOutput::Current().GetPosition(mVoice) : 0;
}

}  // namespace engine
