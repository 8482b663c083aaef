#include "services/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/LocalPrefs.h"

using GameCore::Utils::LocalPrefs;
namespace PrefsKey = GameCore::Utils::PrefsKey;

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

engine::GameObject& SoundManager::FindOrCreateChild(const char* name) {
    engine::GameObject& self = GetGameObject();
    if (engine::Transform* child = self.GetTransform().Find(name))
        return child->GetGameObject();
    return engine::GameObject::Create(name, &self);
}
