#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "foundation/MonoSingleton.h"

namespace engine {
class GameObject;
}
class SoundChannel;
class SoundInfoData;

// Music and effect sounds, with the mute flags and volumes the player chose.
class SoundManager : public GameCore::Pattern::MonoSingleton<SoundManager> {
public:
    static constexpr const char* kBgmObjectName = "BGMSound";
    static constexpr const char* kEffectListObjectName = "EffectSoundList";
    // Ids above this one are built-in sounds.
    static constexpr int32_t kLastBundleSoundId = 109999999;

    // Reads the settings from the preferences and prepares the music source and the effect-sound parent.
    void Initialize();

    // True pauses the music; false resumes it unless music is muted.
    void PauseBGMSound(bool pause);
    bool IsBGMPaused() const { return mBgmPaused; }
    // Stops the music and forgets its clip.
    void StopBgmSound();

    // Plays the sound of that id; null, playing nothing, when the id has no row, its play count is reached,
    // or effect sounds are muted.
    SoundChannel* PlaySound(int32_t index, bool bLoop);
    // Effect sounds of that name playing now.
    int CountPlaying(const std::string& soundName) const;

    bool IsBGMMute() const { return mBgmMute; }
    bool IsFXMute() const { return mFxMute; }
    float GetBGMVolume() const { return mBgmVolume; }
    float GetFXVolume() const { return mFxVolume; }

private:
    engine::GameObject& FindOrCreateChild(const char* name);
    SoundChannel& TakeChannel();

    bool mBgmMute = false;
    bool mFxMute = false;
    float mBgmVolume = 1;
    float mFxVolume = 1;
    bool mBgmPaused = false;
    engine::Ref<engine::GameObject> mBgmSound;
    engine::Ref<engine::GameObject> mEffectSoundList;
};
