#pragma once

#include "engine/core/Ref.h"
#include "foundation/MonoSingleton.h"

namespace engine {
class GameObject;
}

// Music and effect sounds, with the mute flags and volumes the player chose.
class SoundManager : public GameCore::Pattern::MonoSingleton<SoundManager> {
public:
    static constexpr const char* kBgmObjectName = "BGMSound";
    static constexpr const char* kEffectListObjectName = "EffectSoundList";

    // Reads the settings from the preferences and prepares the music source and the effect-sound parent.
    void Initialize();

    // True pauses the music; false resumes it unless music is muted.
    void PauseBGMSound(bool pause);
    bool IsBGMPaused() const { return mBgmPaused; }

    bool IsBGMMute() const { return mBgmMute; }
    bool IsFXMute() const { return mFxMute; }
    float GetBGMVolume() const { return mBgmVolume; }
    float GetFXVolume() const { return mFxVolume; }

private:
    engine::GameObject& FindOrCreateChild(const char* name);

    bool mBgmMute = false;
    bool mFxMute = false;
    float mBgmVolume = 1;
    float mFxVolume = 1;
    bool mBgmPaused = false;
    engine::Ref<engine::GameObject> mBgmSound;
    engine::Ref<engine::GameObject> mEffectSoundList;
};
