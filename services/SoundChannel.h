#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

// One playing effect sound, on a pooled object under the sound manager's effect-sound parent. The client
// has no audio clips of its own length yet, so a sound that does not loop ends on the frame after it began.
class SoundChannel : public engine::Behaviour {
public:
    void Play(int32_t soundIndex, std::string soundName, float volume, bool loop);
    // Ends the sound and hands the object back to the pool.
    void Stop();

    void Update() override;

    bool IsPlaying() const { return mPlaying; }
    int32_t GetSoundIndex() const { return mSoundIndex; }
    const std::string& GetSoundName() const { return mSoundName; }
    float GetVolume() const { return mVolume; }
    bool IsLoop() const { return mLoop; }

private:
    int32_t mSoundIndex = 0;
    std::string mSoundName;
    float mVolume = 1;
    bool mLoop = false;
    bool mPlaying = false;
    bool mStartedThisFrame = false;
};
