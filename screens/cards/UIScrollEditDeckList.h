#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "net/CardData.h"
#include "screens/cards/UICardDeck_SaveDeck_Item.h"
#include "ui/UIListRefresh.h"
#include "ui/UIListView.h"

// The deck's edit list: its owned cards, units before magic, in the edit-list order, with the unit and
// magic counts. It keeps the deck's key and the serial list the deck had when editing began.
class UIScrollEditDeckList : public engine::Behaviour {
public:
    using CardCallback = std::function<void(const CardData&)>;
    static constexpr int32_t kUnitCaptionText = 1015007;
    static constexpr int32_t kMagicCaptionText = 1015008;
    static constexpr float kFocusStrength = 10;

    engine::Ref<UIListView> mEditSlotListView;
    engine::Ref<engine::ui::Label> mEditUnitCardCountText, mEditMagicCardCountText;

    // The window's handlers: a row's remove, a row's select.
    void SetHandlers(CardCallback onRemoved, CardCallback onSelected);

    void Awake() override;
    void OnEnable() override { MakeList(); }

    void Init(int32_t deckKey, UICardDeck_SaveDeck_Item* saveDeckItem);
    void MakeList();
    void OnAddEditCard(const CardData& card);
    void RemoveEditCard(const CardData& card, bool bMove);
    int GetEqualBaseIdCount(const CardData& card) const;
    // Puts back the list the deck had when editing began.
    void RestoreDeck();
    void DrawDeckName();

    int32_t GetDeckKey() const { return mDeckKey; }
    const std::vector<int64_t>& GetEditCardList() const { return mEditCardList; }
    const std::vector<int64_t>& GetOldDeckCardList() const { return mOldDeckCardList; }
    int GetUnitCount() const { return static_cast<int>(mlUnitList.size()); }
    int GetMagicCount() const { return static_cast<int>(mlMagicList.size()); }

private:
    void SortEditDeck();
    void RefreshEditSlot(int index, bool bMove);
    void UpdateEditCardCountText();
    void OnScrollUpdateItem(int index, engine::GameObject& item);

    int32_t mDeckKey = 0;
    std::vector<int64_t> mOldDeckCardList;
    std::vector<int64_t> mEditCardList;
    std::vector<int64_t> mlUnitList;
    std::vector<int64_t> mlMagicList;
    engine::Ref<UICardDeck_SaveDeck_Item> mSaveDeckItem;
    CardCallback mOnRemoved;
    CardCallback mOnSelected;
    UIListRefresh mListRefresh;
};
