#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioSource.h"

// One sound channel: the audio source of its object, played at the sound row's volume times the channel
// volume the player chose.
class AudioInfo : public engine::Behaviour {
public:
    void Awake() override;

    engine::AudioSource* GetAudio() const { return mAudio.Get(); }
    float GetDataVolume() const { return mDataVolume; }
    void SetDataVolume(float volume) { mDataVolume = volume; }

    // Sets the source to the row volume times the channel volume.
    void SetVolume(float volume);
    // The channel volume: the source's volume over the row volume; 1 without a source. Undefined while no
    // row has played (a row volume of 0), which HasDataVolume tells.
    float GetVolume() const;
    bool HasDataVolume() const { return mDataVolume > 0; }

private:
    engine::Ref<engine::AudioSource> mAudio;
    float mDataVolume = 0;
};
