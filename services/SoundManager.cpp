/*
 * Looks up a sound row by id, loads its clip and plays it on the music channel or on a pooled
 * effect channel. PlaySound makes the checks and passes on to PlayBGM or PlayEffect, which share
 * Play. A count per clip name ties them together: Play raises it, and StopSound or a change of
 * music lowers it, so that a row's limit can be kept. Effect channels return to the pool through a
 * timer that CheckRecycle renews while they still sound. Initialize must run first, since without
 * its objects nothing plays.
 */
#include "services/SoundManager.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioSource.h"
#include "foundation/LocalPrefs.h"
#include "services/AudioInfo.h"
#include "services/ResourcesManager.h"
#include "tables/GameTableManager.h"
#include "tables/SoundData.h"

using GameCore::Utils::LocalPrefs;
namespace PrefsKey = GameCore::Utils::PrefsKey;

namespace {

// The id alone decides the table: 109999999 is looked up among the bundle sounds, 110000000 among
// the built-in ones. Both rows come back behind their common base, owned by the caller; null means
// no such row.
std::unique_ptr<SoundInfoData> FindSoundRow(int32_t soundId) {
    if (soundId > SoundManager::kLastBundleSoundId) {
        if (auto row = GameTableManager::GetNullableData<ResourceSoundData>(soundId))
            return std::make_unique<ResourceSoundData>(std::move(*row));
        return nullptr;
    }
    if (auto row = GameTableManager::GetNullableData<SoundData>(soundId))
        return std::make_unique<SoundData>(std::move(*row));
    return nullptr;
}

// The row name is appended directly, so each folder ends in a slash. A UI row named "click" loads
// "sounds/ui/click".
const char* FolderOf(SoundType type) {
    switch (type) {
        case SoundType::BGM:
            return "sounds/bgm/";
        case SoundType::UI:
            return "sounds/ui/";
        case SoundType::Play:
            return "sounds/play/";
        case SoundType::Voice:
            return "sounds/voice/";
        case SoundType::Character:
            return "characters/";
    }
    return "";
}

float StoredBgmVolume() {
    return LocalPrefs::GetFloatFromKey(PrefsKey::PREFS_SETTING_SOUND_BGM_VOLUME, 1.0f);
}

float StoredFxVolume() {
    return LocalPrefs::GetFloatFromKey(PrefsKey::PREFS_SETTING_SOUND_FX_VOLUME, 1.0f);
}

// Gives the name used to look up the play counts, which are stored under the clip's own name; the
// limits hold only while the two agree. "click.wav" becomes "click", while a name without an
// extension stays as it is, folders included.
std::string ClipNameOf(const std::string& rowName) {
    return std::filesystem::path(rowName).has_extension() ? std::filesystem::path(rowName).stem().string()
                                                          : rowName;
}

}  // namespace

void SoundManager::Initialize() {
    mIsBGMSoundMute = LocalPrefs::GetIntFromKey(PrefsKey::PREFS_SETTING_SOUND_BGM_MUTE, 0) == 1;
    mIsFXSoundMute = LocalPrefs::GetIntFromKey(PrefsKey::PREFS_SETTING_SOUND_FX_MUTE, 0) == 1;
    // Reading stores the defaults, so the settings windows find every sound preference.
    StoredBgmVolume();
    StoredFxVolume();
    engine::GameObject& bgm = FindOrCreateChild(kBgmObjectName, GetGameObject());
    mSoundSource = &bgm.GetOrAddComponent<AudioInfo>();
    mEffectParent = FindOrCreateChild(kEffectListObjectName, GetGameObject());
}

AudioInfo* SoundManager::PlaySound(int32_t soundId, bool loop) {
    const std::unique_ptr<SoundInfoData> row = FindSoundRow(soundId);
    if (!row) {
        // Data names a sound the tables lack: said once, then quiet, so a repeated cue does not flood the
        // log.
        if (mWarnedMissingSounds.insert(soundId).second)
            engine::Debug::LogWarning("[Sound] no sound row " + std::to_string(soundId) +
                                      "; it plays nothing");
        return nullptr;
    }
    const bool music = row->SoundType() == SoundType::BGM;
    // The music already playing counts against its own limit, yet asking for it again keeps it going.
    if (music && IsBGMPlaying(ClipNameOf(row->Name())))
        return mSoundSource.Get();
    // With a limit of 2 and two plays counted, a third request is refused; a limit of 0 refuses
    // the first.
    if (GetPlayCount(ClipNameOf(row->Name())) >= row->PlayCount())
        return nullptr;
    const std::optional<engine::AudioClip> clip = ResourcesManager::Instance().LoadCacheClip(
        FolderOf(row->SoundType()) + row->Name(), row->BundleLoad() == 1);
    if (!clip)
        return nullptr;
    if (music)
        return PlayBGM(*clip, *row);
    // Only effects are refused when muted. Muted music still goes through PlayBGM, which starts it
    // and then pauses it.
    if (LocalPrefs::GetIntFromKey(PrefsKey::PREFS_SETTING_SOUND_FX_MUTE, 0) != 0)
        return nullptr;
    return PlayEffect(*clip, *row, loop);
}

AudioInfo* SoundManager::PlayBGM(const engine::AudioClip& clip, const SoundInfoData& row) {
    AudioInfo* channel = mSoundSource.Get();
    if (!channel)
        return nullptr;
    engine::AudioSource& audio = *channel->GetAudio();
    // The clip about to be replaced gives up its count here, because setting the new clip loses
    // its name.
    if (audio.GetClip())
        LowerCount(audio.GetClip()->GetName());
    channel->SetDataVolume(row.Volume());
    Play(*channel, clip, StoredBgmVolume(), true);
    if (LocalPrefs::GetIntFromKey(PrefsKey::PREFS_SETTING_SOUND_BGM_MUTE, 0) == 1)
        audio.Pause();
    return channel;
}

AudioInfo* SoundManager::PlayEffect(const engine::AudioClip& clip, const SoundInfoData& row, bool loop) {
    if (!mEffectParent)
        return nullptr;
    // A channel is created only when none is free, so the pool grows to the highest number in use
    // at once and the channels are used again after that.
    if (mEffectSoundPoolSource.GetAvailableCount() == 0) {
        engine::GameObject& object = engine::GameObject::Create(kEffectObjectName, mEffectParent.Get());
        mEffectSoundPoolSource.Add(&object.AddComponent<AudioInfo>());
    }
    AudioInfo& channel = *mEffectSoundPoolSource.Use();
    channel.GetGameObject().SetActive(true);
    channel.SetDataVolume(row.Volume());
    Play(channel, clip, StoredFxVolume(), loop);
    CheckRecycle(&channel);
    return &channel;
}

// Each call adds one to the clip's count, which has to be matched by one LowerCount when the sound
// ends or is replaced. Otherwise the clip reaches its limit and is refused from then on.
void SoundManager::Play(AudioInfo& channel, const engine::AudioClip& clip, float volume, bool loop) {
    engine::AudioSource& audio = *channel.GetAudio();
    audio.SetClip(clip);
    channel.SetVolume(volume);
    audio.SetLoop(loop);
    audio.Play();
    ++mPlaySoundList[clip.GetName()];
}

// Comes back shortly after the clip should have ended: a clip of 2 seconds just started is checked
// after 2.1. The timer holds a Ref rather than a plain pointer, so a channel destroyed in the
// meantime is noticed.
void SoundManager::CheckRecycle(engine::Ref<AudioInfo> channel) {
    const engine::AudioSource* audio = channel ? channel->GetAudio() : nullptr;
    if (!audio || !audio->GetClip())
        return;
    const float wait = audio->GetClip()->GetLength() - audio->GetTime() + 0.1f;
    RealTimeDelayAction(wait, [this, channel] {
        AudioInfo* alive = channel.Get();
        if (!alive)
            return;
        if (alive->GetAudio()->IsPlaying())
            CheckRecycle(channel);
        else if (alive->GetGameObject().IsActiveSelf())
            Recycle(*alive);
    });
}

// The clip stays set on the idle channel until the next Play replaces it.
void SoundManager::Recycle(AudioInfo& channel) {
    StopSound(channel.GetAudio());
    channel.GetGameObject().SetActive(false);
    mEffectSoundPoolSource.Collect(&channel);
}

void SoundManager::PauseBGMSound(bool pause) {
    AudioInfo* channel = mSoundSource.Get();
    if (!channel)
        return;
    if (pause)
        channel->GetAudio()->Pause();
    else if (!mIsBGMSoundMute)
        channel->GetAudio()->UnPause();
}

bool SoundManager::IsBGMPlaying(const std::string& clipName) const {
    const AudioInfo* channel = mSoundSource.Get();
    const engine::AudioSource* audio = channel ? channel->GetAudio() : nullptr;
    return audio && audio->IsPlaying() && audio->GetClip() && audio->GetClip()->GetName() == clipName;
}

bool SoundManager::IsBGMPaused() const {
    const AudioInfo* channel = mSoundSource.Get();
    return channel && channel->GetAudio()->IsPaused();
}

void SoundManager::StopBgmSound() {
    AudioInfo* channel = mSoundSource.Get();
    if (!channel)
        return;
    engine::AudioSource& audio = *channel->GetAudio();
    if (audio.GetClip() && audio.IsPlaying()) {
        // StopSound needs the clip's name to lower the count, so the clip is cleared only
        // afterwards. Once it is cleared, PlayBGM does not lower the same count again.
        StopSound(&audio);
        audio.SetClip(std::nullopt);
    }
}

// The count drops even when the sound has already run out by itself, which is the usual case when
// CheckRecycle leads here. Call it once for each play.
void SoundManager::StopSound(engine::AudioSource* audio) {
    if (!audio || !audio->GetClip())
        return;
    if (audio->IsPlaying())
        audio->Stop();
    LowerCount(audio->GetClip()->GetName());
}

// The count stops at 0, and an unknown name changes nothing.
void SoundManager::LowerCount(const std::string& clipName) {
    if (const auto found = mPlaySoundList.find(clipName); found != mPlaySoundList.end() && found->second > 0)
        --found->second;
}

void SoundManager::AllEffectSoundStop() {
    // Recycle takes channels out of the used list during the walk; going from the end keeps the
    // lower indexes valid.
    for (int i = mEffectSoundPoolSource.GetUsedCount() - 1; i >= 0; --i) {
        if (AudioInfo* channel = mEffectSoundPoolSource.GetUsedObject(i).Get())
            Recycle(*channel);
    }
}

void SoundManager::SetEffectSoundMute(bool mute) {
    // An unchanged value neither writes the preference nor stops a sound.
    if (mute == mIsFXSoundMute)
        return;
    mIsFXSoundMute = mute;
    LocalPrefs::SetIntFromKey(PrefsKey::PREFS_SETTING_SOUND_FX_MUTE, mute ? 1 : 0);
    if (mute)
        AllEffectSoundStop();
}

void SoundManager::SetBGMVolume(float volume) {
    // Without a music channel the new volume is not stored either.
    if (!mSoundSource)
        return;
    LocalPrefs::SetFloatFromKey(PrefsKey::PREFS_SETTING_SOUND_BGM_VOLUME, volume);
    UpdateBGMVolume();
}

void SoundManager::UpdateBGMVolume() {
    if (!mSoundSource)
        return;
    // Two fades at once would overwrite each other's volume every frame. The new one starts from
    // the volume the old one had reached.
    if (mBgmFade)
        StopCoroutine(mBgmFade);
    mBgmFade = StartCoroutine(FadeBGM(StoredBgmVolume()));
}

engine::Routine SoundManager::FadeBGM(float target) {
    const engine::Ref<AudioInfo> channel = mSoundSource;
    // Before any music has played the row volume is 0 and the channel volume has no meaning: no fade.
    const float start = channel && channel->HasDataVolume() ? channel->GetVolume() : target;
    const float difference = target - start;
    float elapsed = 0;
    while (elapsed < kBgmFadeSeconds) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::DeltaTime();
        // The channel can be destroyed while the routine waits for the next frame, so it is tested
        // again after each wait.
        if (!channel)
            co_return;
        // Linear in time: from 1.0 to 0.4, the volume is 0.7 after 0.15 of the 0.3 seconds. The
        // cap on the elapsed time keeps a long frame from going past the target.
        channel->SetVolume(start + difference * std::min(elapsed, kBgmFadeSeconds) / kBgmFadeSeconds);
    }
    if (channel)
        channel->SetVolume(target);
}

void SoundManager::SetEffectVolume(float volume) {
    LocalPrefs::SetFloatFromKey(PrefsKey::PREFS_SETTING_SOUND_FX_VOLUME, volume);
    // Idle channels need no update, since PlayEffect gives them the stored volume when they are
    // next used.
    for (int i = 0; i < mEffectSoundPoolSource.GetUsedCount(); ++i) {
        if (AudioInfo* channel = mEffectSoundPoolSource.GetUsedObject(i).Get())
            channel->SetVolume(volume);
    }
}

float SoundManager::GetBGMSoundVolume() const {
    return StoredBgmVolume();
}

float SoundManager::GetFXSoundVolume() const {
    return StoredFxVolume();
}

int SoundManager::GetPlayCount(const std::string& clipName) const {
    const auto found = mPlaySoundList.find(clipName);
    return found == mPlaySoundList.end() ? 0 : found->second;
}

int SoundManager::GetEffectChannelCount() const {
    return mEffectSoundPoolSource.GetUsedCount() + mEffectSoundPoolSource.GetAvailableCount();
}

// An existing child of that name is reused, so running Initialize again does not add a second one.
engine::GameObject& SoundManager::FindOrCreateChild(const char* name, engine::GameObject& parent) {
    if (engine::Transform* child = parent.GetTransform().Find(name))
        return child->GetGameObject();
    return engine::GameObject::Create(name, &parent);
}
