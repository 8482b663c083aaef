#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"

// One deck slot of the deck screen: a deck to edit, the next slot for sale, or an empty slot. It keeps the
// deck's key and reads the deck record each time it draws.
class UICardDeck_SaveDeck_Item : public engine::Behaviour {
public:
    using DeckCallback = std::function<void(int32_t deckKey)>;
    static constexpr int32_t kUnnamedDeckText = 1200058;

    engine::Ref<engine::ui::Label> DeckNameText, CountText, openGoldText;
    engine::Ref<engine::ui::AtlasSprite> frame, glowleftPanel, glowRightPanel;
    engine::Ref<engine::GameObject> linePanel, newPanel;

    void EnableEditDeck(int32_t deckKey, DeckCallback callEditDeck);
    void EnablLockDeck(int32_t nDeckKey, DeckCallback callOpenDeck);
    void EnableEmptyDeck();
    void DrawDeckNameUI();
    // The edit pane's count while the deck is edited.
    void SetCountText(const std::string& text);

    void OnClickDeck();
    void OnClickChangeDeckName();

    int32_t GetDeckKey() const { return mDeckKey; }
    void SetDeckKey(int32_t deckKey) { mDeckKey = deckKey; }
    bool HasDeck() const { return mHasDeck; }

private:
    int32_t mDeckKey = 0;
    bool mHasDeck = false;
    DeckCallback onEditDeck;
    DeckCallback onOpenDeck;
};
