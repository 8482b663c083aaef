/*
 * Builds a battle side's avatar from its player card and turns animation kinds into triggers on
 * that avatar's animator. RegisterTemplates must have run before Init wherever nothing else
 * supplies the templates, since Init finds its avatar by template path. Init leaves behind the
 * avatar and animator references that the later calls test, so without an avatar those calls do
 * nothing. A coroutine started by Init polls a deadline in server seconds, which
 * SetPlayReserveBoringAnimation arms or clears.
 */
#include "battle_view/UIPlayer.h"

#include "battle/BattleTables.h"
#include "battle_view/BattleViewColors.h"
#include "battle_view/BoardShapes.h"
#include "battle_view/CardShapes.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "services/GameGraphicQualityManager.h"
#include "services/SoundManager.h"
#include "services/TimeManager.h"
#include "tables/CardTable.h"
#include "tables/GameTableManager.h"
#include "tables/SoundPlayerTable.h"

namespace {

// Inside the side's plate, which frames it in the team's colour.
constexpr engine::Vector2 kAvatarSize{150, 92};
constexpr float kHeadSize = 56;

}  // namespace

// The HasTemplate test keeps a template that is already there, and lets several cards share one
// image: the first registers it and the rest skip.
void UIPlayer::RegisterTemplates() {
    const auto* cards = GameTableManager::Instance().FindTable<CardTable>();
    // With no card table the loop runs over an empty one. The conditional yields a temporary,
    // which the range-for keeps alive until the loop ends.
    for (const auto& [key, card] : cards ? *cards : Table<CardTable>{}) {
        const std::string path = kTemplateFolder + card.imgInGame;
        if (card.type != CardType::player || card.imgInGame.empty() || engine::Resources::HasTemplate(path)) {
            continue;
        }
        const engine::Color color = CardShapes::ColorOfName(card.imgInGame);
        // The colour is captured by value, so the builder does not depend on the loop's card when
        // it runs.
        engine::Resources::RegisterTemplate(path, [color](engine::GameObject& root) {
            using namespace BattleViewColors;
            root.SetLayer(BoardShapes::kBattleLayer);
            root.AddComponent<engine::Animator>();
            BoardShapes::AddBox(root, "Body", {}, kAvatarSize, color, kUnitOrder + 1);
            BoardShapes::AddBox(root, "Head", {0, 10, 0}, {kHeadSize, kHeadSize}, kCardFace, kUnitOrder + 2);
            CardShapes::AddBorder(root, "Frame", {}, kAvatarSize, 6, kBadge, kUnitOrder + 2);
        });
    }
}

// For image "a" at low quality this tries "VK_Prefabs/player/a_Low", then "VK_Prefabs/player/a",
// and returns an empty path if both are missing.
std::string UIPlayer::TemplatePath(std::string_view imgInGame, bool lowQuality) {
    const std::string plain = kTemplateFolder + std::string(imgInGame);
    if (lowQuality && engine::Resources::HasTemplate(plain + kLowSuffix)) {
        return plain + kLowSuffix;
    }
    return engine::Resources::HasTemplate(plain) ? plain : std::string();
}

void UIPlayer::Init(std::int64_t playerCardIndex) {
    mPlayerCardIndex = playerCardIndex;
    if (engine::GameObject* glow = glowObject.Get()) {
        glow->SetActive(false);
    }
    const CardWappingTable* card = BattleTables::FindCard(playerCardIndex);
    const GameGraphicQualityManager* quality = GameGraphicQualityManager::Instance();
    const bool low = quality && quality->GetQualityOption() == GameQualityOptionType::LOW;
    const std::string path = card ? TemplatePath(card->table.imgInGame, low) : std::string();
    if (!path.empty()) {
        engine::GameObject* parent = contentsPanel ? contentsPanel.Get() : &GetGameObject();
        if (engine::GameObject* avatar = engine::Instantiate(path, parent)) {
            mAvatar = engine::Ref<engine::GameObject>(avatar);
            m_sPlayerAction = engine::Ref<engine::Animator>(avatar->GetComponent<engine::Animator>());
            avatar->SetActive(false);
        }
    }
    // Stopping the earlier timer first keeps a single loop running when Init is called again.
    StopCoroutine(mBoringTimer);
    mBoringTimer = StartCoroutine(BoringTimer());
}

void UIPlayer::SetEnableChacter(bool bEnable) {
    if (engine::GameObject* avatar = mAvatar.Get()) {
        avatar->SetActive(bEnable);
    }
}

void UIPlayer::SetHighlightingEnabled(bool enabled) {
    if (engine::GameObject* glow = glowObject.Get()) {
        glow->SetActive(enabled);
    }
}

std::string_view UIPlayer::TriggerOf(PlayerAniType type) {
    switch (type) {
        case PlayerAniType::Ready:
            return "_ready";
        case PlayerAniType::entry:
            return "_entry";
        case PlayerAniType::Chip_Dead:
            return "_chip_dmg";
        case PlayerAniType::Chip_Attack:
            return "_chip_atk";
        case PlayerAniType::PlayerDamage:
            return "_dmg";
        case PlayerAniType::PlayerAttack:
            return "_atk";
        case PlayerAniType::MyTurn:
            return "_myturn";
        case PlayerAniType::Boring:
            return "_boring";
        case PlayerAniType::UseMagic:
            return "_usemagic";
        default:
            return {};
    }
}

// Only Idle_HpBase is a lasting state and reads bCheck; other kinds fire a one-shot trigger, or
// none when TriggerOf has no name for them. The hurt sound comes after the avatar check, so a side
// without an avatar is also silent.
void UIPlayer::PlayAnimation(PlayerAniType eAniType, bool bCheck) {
    engine::Animator* animator = m_sPlayerAction.Get();
    if (!mAvatar || !animator) {
        return;
    }
    if (eAniType == PlayerAniType::Idle_HpBase) {
        animator->SetBool("_idle_hpbase", bCheck);
        return;
    }
    if (const std::string_view trigger = TriggerOf(eAniType); !trigger.empty()) {
        animator->SetTrigger(trigger);
    }
    if (eAniType == PlayerAniType::PlayerDamage) {
        PlayDamageSound();
    }
}

// Picks one of the card's hurt sounds at random: with three entries the index is 0, 1 or 2. The
// empty check must come first, as there would be nothing to index.
void UIPlayer::PlayDamageSound() const {
    const auto row = GameTableManager::GetNullableData<SoundPlayerTable>(static_cast<int>(mPlayerCardIndex));
    if (!row || row->damagedSound.empty()) {
        return;
    }
    // Presentation only: the engine's own random, never the battle's stream.
    const std::int32_t sound = row->damagedSound[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(row->damagedSound.size())))];
    // An entry of zero or below plays nothing.
    if (SoundManager* sounds = sound > 0 ? SoundManager::Instance() : nullptr) {
        sounds->PlaySound(sound, false);
    }
}

// Arming at server second 1000 with a turnBoringTime of 30 sets the deadline to 1030; arming again
// before then pushes it back.
void UIPlayer::SetPlayReserveBoringAnimation(bool bReserve) {
    mPlayReserveBoringAnimationTime =
        bReserve ? TimeManager::GetCurrentServerTimeLong() + BattleTables::GetSystemConf().turnBoringTime : 0;
}

// Checks once per real second, so the animation may start up to about a second late, whatever the
// game's time scale. The test for a value above 0 matters because a cleared deadline would
// otherwise count as long past.
engine::Routine UIPlayer::BoringTimer() {
    while (true) {
        co_await engine::WaitForSecondsRealtime{1};
        if (mPlayReserveBoringAnimationTime > 0 &&
            TimeManager::GetCurrentServerTimeLong() >= mPlayReserveBoringAnimationTime) {
            PlayAnimation(PlayerAniType::Boring, false);
            // Re-arming counts a full wait from now. Without it the passed deadline would fire
            // again on every check.
            SetPlayReserveBoringAnimation(true);
        }
    }
}
