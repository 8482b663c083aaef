/*
 * Scales the channel volume by the row volume for the source and divides it out again on reading:
 * 0.5 times 0.8 sets 0.4, read back as 0.8.
 */
#include "services/AudioInfo.h"

#include "engine/core/GameObject.h"

void AudioInfo::Awake() {
    mAudio = &GetGameObject().GetOrAddComponent<engine::AudioSource>();
}

void AudioInfo::SetVolume(float volume) {
    if (engine::AudioSource* audio = mAudio.Get())
        audio->SetVolume(mDataVolume * volume);
}

float AudioInfo::GetVolume() const {
    const engine::AudioSource* audio = mAudio.Get();
    return audio ? audio->GetVolume() / mDataVolume : 1;
}
