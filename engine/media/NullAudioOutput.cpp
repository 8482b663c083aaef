/*
 * Gives each play a fresh id and leaves all timing to the VoiceClock, ignoring volume. Ids count
 * up from 0, so they stay clear of kNoVoice.
 */
#include "engine/media/NullAudioOutput.h"

#include "engine/media/AudioClip.h"

namespace engine {

AudioOutput::VoiceId NullAudioOutput::Play(const AudioClip& clip, float, bool loop) {
    const VoiceId voice = mNextVoice++;
    mClock.Start(voice, clip.GetLength(), loop);
    return voice;
}

void NullAudioOutput::Stop(VoiceId voice) {
    mClock.Forget(voice);
}

void NullAudioOutput::SetPaused(VoiceId voice, bool paused) {
    mClock.SetPaused(voice, paused);
}

bool NullAudioOutput::IsPlaying(VoiceId voice) const {
    // A stopped voice is no longer known to the clock, so both checks are needed.
    return mClock.Knows(voice) && !mClock.HasEnded(voice);
}

float NullAudioOutput::GetPosition(VoiceId voice) const {
    return mClock.GetPosition(voice);
}

}  // namespace engine
