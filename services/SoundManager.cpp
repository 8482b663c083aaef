#include "services/SoundManager.h"

#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/LocalPrefs.h"
#include "services/SoundChannel.h"
#include "tables/GameTableManager.h"
#include "tables/SoundData.h"

using GameCore::Utils::LocalPrefs;
namespace PrefsKey = GameCore::Utils::PrefsKey;

namespace {

std::unique_ptr<SoundInfoData> FindSoundRow(int32_t index) {
    if (index > SoundManager::kLastBundleSoundId) {
        if (auto row = GameTableManager::GetNullableData<ResourceSoundData>(index))
            return std::make_unique<ResourceSoundData>(std::move(*row));
        return nullptr;
    }
    if (auto row = GameTableManager::GetNullableData<SoundData>(index))
        return std::make_unique<SoundData>(std::move(*row));
    return nullptr;
}

}  // namespace

void SoundManager::Initialize() {
    mBgmMute = LocalPrefs::GetIntFromKey(PrefsKey::PREFS_SETTING_SOUND_BGM_MUTE, 0) == 1;
    mFxMute = LocalPrefs::GetIntFromKey(PrefsKey::PREFS_SETTING_SOUND_FX_MUTE, 0) == 1;
    mBgmVolume = LocalPrefs::GetFloatFromKey(PrefsKey::PREFS_SETTING_SOUND_BGM_VOLUME, 1.0f);
    mFxVolume = LocalPrefs::GetFloatFromKey(PrefsKey::PREFS_SETTING_SOUND_FX_VOLUME, 1.0f);
    mBgmSound = FindOrCreateChild(kBgmObjectName);
    mEffectSoundList = FindOrCreateChild(kEffectListObjectName);
    mBgmPaused = mBgmMute;
}

void SoundManager::PauseBGMSound(bool pause) {
    mBgmPaused = pause || mBgmMute;
}

void SoundManager::StopBgmSound() {
    // The client plays no music clip yet, so there is nothing on the source to stop.
}

SoundChannel* SoundManager::PlaySound(int32_t index, bool bLoop) {
    if (mFxMute)
        return nullptr;
    const std::unique_ptr<SoundInfoData> row = FindSoundRow(index);
    if (!row)
        return nullptr;
    if (CountPlaying(row->Name()) >= row->PlayCount())
        return nullptr;
    SoundChannel& channel = TakeChannel();
    channel.Play(index, row->Name(), row->Volume() * mFxVolume, bLoop);
    return &channel;
}

int SoundManager::CountPlaying(const std::string& soundName) const {
    const engine::GameObject* list = mEffectSoundList.Get();
    if (!list)
        return 0;
    int count = 0;
    for (const SoundChannel* channel : list->GetComponentsInChildren<SoundChannel>(true)) {
        if (channel->IsPlaying() && channel->GetSoundName() == soundName)
            ++count;
    }
    return count;
}

SoundChannel& SoundManager::TakeChannel() {
    if (!mEffectSoundList)
        mEffectSoundList = FindOrCreateChild(kEffectListObjectName);
    engine::GameObject& list = *mEffectSoundList;
    for (SoundChannel* channel : list.GetComponentsInChildren<SoundChannel>(true)) {
        if (!channel->IsPlaying())
            return *channel;
    }
    return engine::GameObject::Create("EffectSound", &list).AddComponent<SoundChannel>();
}

engine::GameObject& SoundManager::FindOrCreateChild(const char* name) {
    engine::GameObject& self = GetGameObject();
    if (engine::Transform* child = self.GetTransform().Find(name))
        return child->GetGameObject();
    return engine::GameObject::Create(name, &self);
}
