#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "net/UserCardDeckData.h"
#include "screens/cards/ReadyDeckPaneHost.h"
#include "screens/cards/UIReady_SaveDeck_Item.h"
#include "ui/UIListRefresh.h"
#include "ui/UIListView.h"

// The ready window's deck pane: the player's saved decks by key, the chosen one marked. Only a complete
// deck lights the window's start button; without any complete deck a quick-deck panel shows instead.
class UIReady_DeckSlotList : public engine::Behaviour {
public:
    static constexpr const char* kItemTemplatePath = "UI/UIReady_SaveDeck_Item";

    struct Parts {
        UIListView* slotListView = nullptr;
        engine::GameObject* slotListViewPanel = nullptr;
        engine::GameObject* quickDeckPanel = nullptr;
        engine::GameObject* glowRankPanel = nullptr;
        engine::GameObject* glowPracticePanel = nullptr;
    };
    void SetParts(const Parts& parts);
    // Not owned; the window the pane sits in.
    void SetHost(ReadyDeckPaneHost* host) { mHost = host; }

    // Draws the glow of the chosen stage's mode.
    void Init();
    // Lists the decks again; the list fills over the next frames.
    void MakeList();

    void OnClickSelectDeck(UIReady_SaveDeck_Item& item, int32_t nDeckKey);

    const std::vector<std::shared_ptr<const UserCardDeckData>>& GetListedDecks() const {
        return mlUserCardDeckDataData;
    }
    bool IsQuickDeckShown() const;
    // The pooled cell bound to the deck, when it is in the pool.
    UIReady_SaveDeck_Item* FindItem(int32_t deckKey) const;

    void OnEnable() override;

private:
    static bool CheckCompleteDeck();
    void OnScrollUpdateItem(int index, engine::GameObject& cell);

    ReadyDeckPaneHost* mHost = nullptr;
    engine::Ref<UIListView> mSlotListView;
    engine::Ref<engine::GameObject> mSlotListViewPanel;
    engine::Ref<engine::GameObject> mQuickDeckPanel;
    engine::Ref<engine::GameObject> mGlowRankPanel;
    engine::Ref<engine::GameObject> mGlowPracticePanel;
    std::vector<std::shared_ptr<const UserCardDeckData>> mlUserCardDeckDataData;
    engine::Ref<UIReady_SaveDeck_Item> prevItem;
    UIListRefresh mListRefresh;
};
