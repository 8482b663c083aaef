/*
 * Shows a unit's buffs in two ways: a row of icons, and looping effects on the manager's own
 * object. DrawBuffUI reads the buff list once, fills the icon places from the front, hides the
 * rest, sizes the frame and then hands the same list to DrawLoopEffects. A loop effect is kept
 * across redraws while its effect index is still wanted: an icon finds that index in the effect's
 * object name, the manager in the key of mLoopVFXList.
 */
#include "battle_view/UIBuffIconManager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "battle/BattleTables.h"
#include "battle/Modifier.h"
#include "battle_view/BattleEffects.h"
#include "battle_view/CardSpriteBook.h"
#include "battle_view/WorldText.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"

namespace {

constexpr const char* kIconFolder = "VK_Images/VKUI/VK_UI_buff_icon/";
constexpr float kFrameHeight = 36;

// A picture name of "0" counts as none, like an empty one.
bool HasPicture(const SystemEffectTable& row) {
    return !row.img.empty() && row.img != "0";
}

// The effect index an icon's loop effect is named by; none for another name.
std::optional<std::int32_t> IndexOf(const engine::GameObject& effect) {
    const std::string& name = effect.GetName();
    std::int32_t index = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name must be the number: "12" gives 12, but "12b" stops early and gives none.
    if (error != std::errc() || end != name.data() + name.size()) {
        return std::nullopt;
    }
    return index;
}

}  // namespace

void UIBuffIcon::DrawUI(SystemEffectType eSystemEffectType, std::int32_t remainTurn) {
    const SystemEffectTable* row = BattleTables::FindSystemEffect(eSystemEffectType);
    if (!row) {
        GetGameObject().SetActive(false);
        return;
    }
    if (const auto sprite = CardSpriteBook::Load(kIconFolder + row->img + ".png"); sprite && icon) {
        icon->SetSprite(sprite);
    }
    if (WorldText* turns = remainTurnText.Get()) {
        turns->SetText(std::to_string(remainTurn));
    }
    if (row->vfxIconLoop <= 0) {
        DestroyBuffIconLoopEffect();
        return;
    }
    // A running effect with the right index is switched off and on instead of being made again.
    // One with another index is destroyed, and the null reference this leaves lets the next block
    // make the new one.
    if (engine::GameObject* effect = mBuffIconLoopEffect.Get()) {
        if (IndexOf(*effect) != row->vfxIconLoop) {
            DestroyBuffIconLoopEffect();
        } else {
            effect->SetActive(false);
            effect->SetActive(true);
        }
    }
    if (!mBuffIconLoopEffect) {
        if (engine::GameObject* effect = BattleEffects::Show(row->vfxIconLoop, GetGameObject())) {
            // The name is what IndexOf reads on the next draw; without it the effect would be
            // replaced each time.
            effect->SetName(std::to_string(row->vfxIconLoop));
            mBuffIconLoopEffect = effect;
        }
    }
}

void UIBuffIcon::DestroyBuffIconLoopEffect() {
    BattleEffects::Destroy(mBuffIconLoopEffect.Get());
    mBuffIconLoopEffect = nullptr;
}

void UIBuffIconManager::DrawBuffUI(const StatManager& sStatManager) {
    const std::vector<Duelframe::Modifier> buffs = sStatManager.GetAllBuff();
    std::size_t shown = 0;
    for (const Duelframe::Modifier& buff : buffs) {
        const SystemEffectTable* row = BattleTables::FindSystemEffect(buff.eSystemEffectType);
        // Buffs without a picture take no place, so later ones move up; once the places are full
        // the rest are skipped.
        if (shown >= lBuffPosList.size() || !row || !HasPicture(*row)) {
            continue;
        }
        if (UIBuffIcon* icon = lBuffPosList[shown].Get()) {
            icon->DrawUI(buff.eSystemEffectType, buff.duration);
            icon->GetGameObject().SetActive(true);
        }
        ++shown;
    }
    for (std::size_t k = shown; k < lBuffPosList.size(); ++k) {
        if (UIBuffIcon* icon = lBuffPosList[k].Get()) {
            icon->GetGameObject().SetActive(false);
        }
    }
    // At least one buff exists here, so the unsigned size minus one cannot wrap; three buffs give
    // 40 + 30 * 2 = 100 with the default sizes.
    if (shown > 0) {
        if (engine::SpriteRenderer* frame = BuffFrame.Get()) {
            // Sized for every buff, also those without an icon.
            frame->SetSize(
                {MinFrameSize + SpacingFrame * static_cast<float>(buffs.size() - 1), kFrameHeight});
        }
    }
    if (engine::GameObject* row = BuffListPanel.Get()) {
        row->SetActive(shown > 0);
    }
    DrawLoopEffects(sStatManager, buffs);
}

void UIBuffIconManager::DrawLoopEffects(const StatManager& stats,
                                        const std::vector<Duelframe::Modifier>& buffs) {
    // Starts with all running effects as candidates for removal; the loop over the buffs strikes
    // out those still wanted, and what remains is destroyed.
    lRemoveLoopVFXList.clear();
    for (const auto& [index, effect] : mLoopVFXList) {
        lRemoveLoopVFXList.push_back(index);
    }
    const bool quick = stats.GetStatValue(StatType::Quick) > 0;
    for (const Duelframe::Modifier& buff : buffs) {
        const SystemEffectTable* row = BattleTables::FindSystemEffect(buff.eSystemEffectType);
        // The sleep loop is left out while the Quick stat is above 0, so one already running is
        // removed below unless another buff shares it.
        if (!row || row->vfxLoop <= 0 || (buff.eSystemEffectType == SystemEffectType::U_Sleep && quick)) {
            continue;
        }
        if (!mLoopVFXList.contains(row->vfxLoop)) {
            if (engine::GameObject* effect = BattleEffects::Show(row->vfxLoop, GetGameObject())) {
                mLoopVFXList[row->vfxLoop] = effect;
            }
        }
        std::erase(lRemoveLoopVFXList, row->vfxLoop);
    }
    for (const std::int32_t index : lRemoveLoopVFXList) {
        if (const auto found = mLoopVFXList.find(index); found != mLoopVFXList.end()) {
            BattleEffects::Destroy(found->second.Get());
            mLoopVFXList.erase(found);
        }
    }
}
