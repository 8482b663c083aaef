#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/CardData.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine
class UICardInfoSecondaryClickEvent;
class UICardItem3D;
class WorldText;

// The detail panel of an owned card outside battle: its full card, name, description, and its ATK and HP, or
// in preview (a card as a pack would give it) the range they can come with.
class UICardDetailInfo : public engine::Behaviour {
public:
    engine::Ref<UICardItem3D> CardItem;
    engine::Ref<engine::GameObject> mUnitPanel;
    engine::Ref<WorldText> mUnitDescText;
    engine::Ref<WorldText> mUnitDescEmptyText;
    engine::Ref<WorldText> atkText;
    engine::Ref<WorldText> HpText;
    engine::Ref<engine::GameObject> mMagicPanel;
    engine::Ref<WorldText> mMagicDescText;
    engine::Ref<WorldText> mMagicEmptyText;
    engine::Ref<WorldText> cardNameText;
    std::vector<engine::Ref<engine::SpriteRenderer>> mAGIGaugeSlot;
    std::vector<engine::Ref<UICardInfoSecondaryClickEvent>> lUnitSecondaryList;
    std::vector<engine::Ref<UICardInfoSecondaryClickEvent>> lMagicSecondaryList;

    void SetInfo(const std::optional<CardData>& cardData, bool bPreView);

    const std::optional<CardData>& GetCardData() const { return mCardData; }
    bool IsPreview() const { return mPreview; }

private:
    void DrawUI();

    std::optional<CardData> mCardData;
    bool mPreview = false;
};
