#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "battle_view/PlayerAniType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// A side's avatar: the template of its player card's in-game image (the "_Low" one at low graphics quality
// when there is one), its animations and hurt sounds, the turn glow, and the idle animation that plays when
// the side has done nothing for a while.
class UIPlayer : public engine::Behaviour {
public:
    static constexpr const char* kTemplateFolder = "VK_Prefabs/player/";
    static constexpr const char* kLowSuffix = "_Low";

    engine::Ref<engine::GameObject> glowObject;
    engine::Ref<engine::GameObject> contentsPanel;
    engine::Ref<engine::Animator> m_sPlayerAction;
    // Server seconds when the idle animation is due; 0 when not armed.
    std::int64_t mPlayReserveBoringAnimationTime = 0;

    // Registers an avatar template for every player card's image that has none yet: plain shapes.
    static void RegisterTemplates();
    // The avatar template of an image at a quality; empty when neither form is registered.
    static std::string TemplatePath(std::string_view imgInGame, bool lowQuality);

    // Binds the side's player card and draws its avatar, hidden until the battle shows it.
    void Init(std::int64_t playerCardIndex);
    void PlayAnimation(PlayerAniType eAniType, bool bCheck);
    void SetPlayReserveBoringAnimation(bool bReserve);
    void SetEnableChacter(bool bEnable);
    void SetHighlightingEnabled(bool enabled);

    bool HasAvatar() const { return static_cast<bool>(mAvatar); }
    engine::GameObject* GetAvatar() const { return mAvatar.Get(); }

private:
    static std::string_view TriggerOf(PlayerAniType type);
    void PlayDamageSound() const;
    engine::Routine BoringTimer();

    std::int64_t mPlayerCardIndex = 0;
    engine::Ref<engine::GameObject> mAvatar;
    engine::RoutineHandle mBoringTimer;
};
