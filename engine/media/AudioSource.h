#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioOutput.h"

namespace engine {

// Plays one clip at a time on the current audio output, with its own volume and loop flag.
class AudioSource : public Behaviour {
public:
    const std::optional<AudioClip>& GetClip() const { return mClip; }
    // Changing the clip stops what was playing.
    void SetClip(std::optional<AudioClip> clip);
    float GetVolume() const { return mVolume; }
    void SetVolume(float volume);
    bool IsLoop() const { return mLoop; }
    void SetLoop(bool loop) { mLoop = loop; }

    // Starts the clip from its beginning; nothing without a clip.
    void Play();
    void Stop();
    // The pause holds until UnPause or the next Play, also while nothing is playing.
    void Pause();
    void UnPause();
    // True from Play until the clip ends or is stopped, paused or not.
    bool IsPlaying() const;
    bool IsPaused() const { return mPaused; }
    // Seconds into the clip.
    float GetTime() const;

    void OnDestroy() override { Stop(); }

private:
    std::optional<AudioClip> mClip;
    float mVolume = 1;
    bool mLoop = false;
    bool mPaused = false;
    AudioOutput::VoiceId mVoice = AudioOutput::kNoVoice;
};

}  // namespace engine
