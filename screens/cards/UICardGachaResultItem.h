#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "net/CardData.h"

class UICardItem2D_Icon;

// A new card in the opening's final grid: its thumbnail in its grade's frame colour; a tap shows the card's
// information.
class UICardGachaResultItem : public engine::Behaviour {
public:
    engine::Ref<UICardItem2D_Icon> mCardItem;
    engine::Ref<engine::ui::AtlasSprite> frameBG;

    void SetInfo(const CardData& gachaCard);
    void OnClickInfo();

    const std::optional<CardData>& GetCardData() const { return mCardData; }

private:
    std::optional<CardData> mCardData;
};
