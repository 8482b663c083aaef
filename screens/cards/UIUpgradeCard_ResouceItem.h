#pragma once

#include <cstdint>
#include <functional>

#include "battle_view/UICardItem3D.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// One resource slot of the upgrade screen: the chosen card's view, and a glow when it is the next to fill.
class UIUpgradeCard_ResouceItem : public engine::Behaviour {
public:
    using SlotCallback = std::function<void(int32_t slotKey)>;

    int32_t mSlotKey = 0;
    // The card view is built under the holder at its first card (the card templates come with the tables).
    engine::Ref<engine::GameObject> cardHolder;
    engine::Ref<UICardItem3D> cardItem;
    engine::Ref<engine::GameObject> glowObject;

    // A serial of 0 empties the slot.
    void SetInfo(int64_t cardSN, SlotCallback onRemoved);
    void SetGlow(bool lit);
    void OnClickRemove();

    int64_t GetCardSN() const { return mResourceCardSN; }
    bool IsEmpty() const { return mResourceCardSN == 0; }
    bool IsGlowing() const { return glowObject && glowObject->IsActiveSelf(); }

private:
    int64_t mResourceCardSN = 0;
    SlotCallback onCardRemoved;
};
