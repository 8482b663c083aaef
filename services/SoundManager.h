#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/media/AudioClip.h"
#include "foundation/MonoSingleton.h"
#include "foundation/PoolList.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
class AudioInfo;
class SoundInfoData;

// Plays the game's sounds by table id: the background music on one channel, everything else on a pool of
// effect channels that grows to the most sounds heard at once. Volumes and mute flags are the player's
// preferences.
class SoundManager : public GameCore::Pattern::MonoSingleton<SoundManager> {
public:
    static constexpr const char* kBgmObjectName = "BGMSound";
    static constexpr const char* kEffectListObjectName = "EffectSoundList";
    static constexpr const char* kEffectObjectName = "EffectSound";
    // Ids above this one are built-in sounds.
    static constexpr int32_t kLastBundleSoundId = 109999999;
    static constexpr float kBgmFadeSeconds = 0.3f;

    void Initialize();

    // The channel that plays the sound; null, playing nothing, when the id has no row, its clip is already
    // sounding as often as the row allows, the clip cannot be loaded, or effect sounds are muted. Music
    // always loops.
    AudioInfo* PlaySound(int32_t soundId, bool loop);
    // True pauses the music; false resumes it unless music is muted.
    void PauseBGMSound(bool pause);
    bool IsBGMPaused() const;
    void StopBgmSound();
    void StopSound(engine::AudioSource* audio);
    void AllEffectSoundStop();
    void SetEffectSoundMute(bool mute);
    void SetBGMVolume(float volume);
    // Fades the music toward the stored music volume over kBgmFadeSeconds.
    void UpdateBGMVolume();
    void SetEffectVolume(float volume);
    float GetBGMSoundVolume() const;
    float GetFXSoundVolume() const;

    bool IsBGMMute() const { return mIsBGMSoundMute; }
    bool IsFXMute() const { return mIsFXSoundMute; }
    AudioInfo* GetBGMChannel() const { return mSoundSource.Get(); }
    // Plays of that clip counted as sounding now.
    int GetPlayCount(const std::string& clipName) const;
    int GetEffectChannelCount() const;

private:
    AudioInfo* PlayBGM(const engine::AudioClip& clip, const SoundInfoData& row);
    AudioInfo* PlayEffect(const engine::AudioClip& clip, const SoundInfoData& row, bool loop);
    bool IsBGMPlaying(const std::string& clipName) const;
    void Play(AudioInfo& channel, const engine::AudioClip& clip, float volume, bool loop);
    void CheckRecycle(engine::Ref<AudioInfo> channel);
    void Recycle(AudioInfo& channel);
    void LowerCount(const std::string& clipName);
    engine::Routine FadeBGM(float target);
    engine::GameObject& FindOrCreateChild(const char* name, engine::GameObject& parent);

    engine::Ref<AudioInfo> mSoundSource;
    engine::Ref<engine::GameObject> mEffectParent;
    GameCore::Generic::PoolList<engine::Ref<AudioInfo>> mEffectSoundPoolSource;
    std::map<std::string, int> mPlaySoundList;
    std::set<int32_t> mWarnedMissingSounds;
    engine::RoutineHandle mBgmFade;
    bool mIsBGMSoundMute = false;
    bool mIsFXSoundMute = false;
};
