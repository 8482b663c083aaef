/*
 * Declares the mulligan card item, which keeps a copy of its card, the window's two callbacks and
 * references to the parts it draws on. The window hands over the parts once, then calls Init for
 * the card and SetRemoveMark as the choice changes.
 */
#pragma once

#include <array>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"
#include "net/CardData.h"

// One offered card of the mulligan window: its name, a unit's speed or a magic's title, its description
// and the give-back mark. A press toggles the mark through the window.
class UIMulliganCardItem : public engine::Behaviour {
public:
    // Sizes both the array in Parts and the stored slots, which SetParts copies index by index.
    static constexpr int kSpeedGaugeCount = 5;
    static constexpr float kDimGaugeAlpha = 0.3f;
    using CardCallback = std::function<void(UIMulliganCardItem& item, const CardData& card)>;

    // Raw pointers used just for the handover; the item stores them as engine references.
    struct Parts {
        engine::ui::Label* cardName = nullptr;
        engine::GameObject* speedPanel = nullptr;
        // In lighting order: slot 0 is the first to light and slot 4 the last.
        std::array<engine::ui::AtlasSprite*, kSpeedGaugeCount> speedGauge{};
        engine::GameObject* magicTitlePanel = nullptr;
        engine::ui::Label* desc = nullptr;
        engine::ui::Label* emptyDesc = nullptr;
        engine::GameObject* removePanel = nullptr;
    };
    void SetParts(const Parts& parts);

    // Either callback may be empty, in which case the matching press does nothing.
    void Init(const CardData& card, CardCallback onAdd, CardCallback onRemove);
    void SetRemoveMark(bool shown);

    void OnClickCard();
    // This and OnClickCancel do not look at the mark, so a direct call reports the choice whatever
    // is shown.
    void OnClickSelect();
    void OnClickCancel();

    // Refers to the item's own copy, which the next Init overwrites.
    const CardData& GetCard() const { return mCardData; }
    bool IsRemoveMarkShown() const;
    std::string GetCardName() const;

private:
    CardData mCardData;
    CardCallback onCardAdded;
    CardCallback onCardRemoved;
    engine::Ref<engine::ui::Label> mCardNameText;
    engine::Ref<engine::GameObject> mSpeedPanel;
    std::array<engine::Ref<engine::ui::AtlasSprite>, kSpeedGaugeCount> mAGIGaugeSlot;
    engine::Ref<engine::GameObject> mMagicTitlePanel;
    engine::Ref<engine::ui::Label> mDescText;
    engine::Ref<engine::ui::Label> mEmptyDescText;
    // Its active state is the sole record of the mark; there is no separate flag to keep in step.
    engine::Ref<engine::GameObject> removePanel;
};
