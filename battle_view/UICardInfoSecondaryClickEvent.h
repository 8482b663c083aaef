#pragma once

#include <cstdint>
#include <vector>

#include "battle_view/UICardInfoTooltip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class UICardInfoSecondaryTooltip;
class WorldText;

// The card a keyword entry summons, shown while its entry is pressed or hovered: its full card, name,
// description and agility.
class UICardInfoSecondarySummonTooltip : public engine::Behaviour {
public:
    UICardInfoTooltip::CardBlock mSecondary;
    engine::Ref<WorldText> mSecondaryCardDescText;

    void Init(std::int64_t cardIndex);
    std::int64_t GetCardIndex() const { return mCardIndex; }

private:
    std::int64_t mCardIndex = 0;
};

// A keyword or summon entry of the card information outside battle: its title, and the keyword's
// explanation or the summoned card while it is pressed or hovered.
class UICardInfoSecondaryClickEvent : public engine::Behaviour {
public:
    enum class ButtonState { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

    engine::Ref<WorldText> mTitleText;
    engine::Ref<UICardInfoSecondaryTooltip> CardInfoSecondaryTooltip;
    engine::Ref<UICardInfoSecondarySummonTooltip> CardInfoSecondarySummonTooltip;

    // One entry per keyword of the card, then, when its first summoned card has a keyword, one more entry for
    // that card; the other entries hide.
    static void PlaceEntries(const std::vector<engine::Ref<UICardInfoSecondaryClickEvent>>& entries,
                             const CardWappingTable& row);

    void Init(std::int32_t tooltipIndex, std::int64_t summonCardIndex);
    // The entry's button reports its state changes here.
    void SetState(ButtonState state, bool immediate);

    std::int32_t GetTooltipIndex() const { return mTooltipIndex; }
    std::int64_t GetSummonCardIndex() const { return mSummonCardIndex; }

private:
    void HideViews();

    std::int32_t mTooltipIndex = 0;
    std::int64_t mSummonCardIndex = 0;
};
