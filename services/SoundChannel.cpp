/*
 * Play switches the object on and raises a flag; the first Update after it only clears that flag,
 * and the one after that stops the sound unless it loops.
 */
#include "services/SoundChannel.h"

#include <utility>

#include "engine/core/GameObject.h"

void SoundChannel::Play(int32_t soundIndex, std::string soundName, float volume, bool loop) {
    mSoundIndex = soundIndex;
    mSoundName = std::move(soundName);
    mVolume = volume;
    mLoop = loop;
    mPlaying = true;
    mStartedThisFrame = true;
    GetGameObject().SetActive(true);
}

void SoundChannel::Stop() {
    mPlaying = false;
    GetGameObject().SetActive(false);
}

void SoundChannel::Update() {
    if (mStartedThisFrame) {
        mStartedThisFrame = false;
        return;
    }
    if (mPlaying && !mLoop)
        Stop();
}
