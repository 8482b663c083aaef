#pragma once

#include "engine/media/AudioOutput.h"
#include "engine/media/VoiceClock.h"

namespace engine {

// Plays nothing, but each voice lasts its clip's length on the engine's real clock, so headless runs and
// tests see sounds start, loop and end as they would on a device.
class NullAudioOutput : public AudioOutput {
public:
    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId, float) override {}
    bool IsPlaying(VoiceId voice) const override;
    float GetPosition(VoiceId voice) const override;

private:
    VoiceClock mClock;
    VoiceId mNextVoice = 0;
};

}  // namespace engine
