/*
 * Shows the card sets of the chosen type and how many sets of both types have been claimed.
 * OnEnable and a tab change both go through DrawPage, which rebuilds the list, the tabs and the
 * counts. Awake connects the list view to BindRow, which gives a row its set and the handler for a
 * claim. A successful claim redraws that row and the counts and leaves the list alone.
 */
#include "screens/cards/UIWindowLibrary_Collection.h"

#include <cstddef>

#include "foundation/Text.h"
#include "net/WebManager.h"
#include "screens/cards/TabButtons.h"
#include "screens/cards/UIScrollItemCollection.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"
#include "tables/CollectionTable.h"
#include "tables/GameTableManager.h"

namespace {

// The card type of a set is its first card's; none when that card is missing.
const CardWappingTable* FirstCard(const CollectionTable& collection) {
    // front() on an empty list is undefined, so that case is answered first.
    return collection.cardList.empty()
               ? nullptr
               : GameTableManager::Instance().GetCardWappingTable(collection.cardList.front());
}

CardType TypeOf(CardLibraryListTabType tab) {
    return tab == CardLibraryListTabType::UNIT ? CardType::unit : CardType::magic;
}

void SetCount(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* shown = label.Get())
        shown->SetText(text);
}

}  // namespace

void UIWindowLibrary_Collection::Awake() {
    if (UIListView* list = mCollectionSlotListView.Get())
        list->OnUpdateItem = [this](int index, engine::GameObject& item) { BindRow(index, item); };
}

// Redrawn on each enable, so claims recorded while the page was off show up.
void UIWindowLibrary_Collection::OnEnable() {
    DrawPage();
}

void UIWindowLibrary_Collection::DrawPage() {
    MakeList();
    DrawTabs();
    DrawCollentionCompleteCount();
}

void UIWindowLibrary_Collection::MakeList() {
    mCollection.clear();
    if (const Table<CollectionTable>* collections =
            GameTableManager::Instance().FindTable<CollectionTable>()) {
        for (const auto& [key, collection] : *collections) {
            // The type test needs the first card's row, so a set without one appears under neither
            // tab.
            const CardWappingTable* card = FirstCard(collection);
            if (card && card->table.type == TypeOf(mSelectTabType))
                mCollection.push_back(collection.index);
        }
    }
    if (UIListView* list = mCollectionSlotListView.Get())
        StartCoroutine(mListRefresh.Run(*list, static_cast<int>(mCollection.size()), nullptr, false));
}

void UIWindowLibrary_Collection::DrawTabs() {
    TabButtons::Show(lTabBtnList, static_cast<int>(mSelectTabType));
}

// Counts both types whichever tab is chosen, because their labels are filled together. With 12
// unit sets, 3 of them claimed, the unit labels read 3/12.
void UIWindowLibrary_Collection::DrawCollentionCompleteCount() {
    int unitSets = 0;
    int unitClaimed = 0;
    int magicSets = 0;
    int magicClaimed = 0;
    const CollectionQuestCompleteDatas& claimed =
        UserManager::Instance().mUserData.mCollectionQuestCompleteData;
    if (const Table<CollectionTable>* collections =
            GameTableManager::Instance().FindTable<CollectionTable>()) {
        for (const auto& [key, collection] : *collections) {
            const CardWappingTable* card = FirstCard(collection);
            // Sets that MakeList would leave out for want of a card are left out of the totals
            // too.
            if (!card)
                continue;
            const bool isClaimed = claimed.GetData(collection.index) != nullptr;
            if (card->table.type == CardType::unit) {
                ++unitSets;
                unitClaimed += isClaimed ? 1 : 0;
            } else if (card->table.type == CardType::magic) {
                ++magicSets;
                magicClaimed += isClaimed ? 1 : 0;
            }
        }
    }
    using GameCore::Utils::Text;
    const std::string unit = Text::Format("{0}/{1}", unitClaimed, unitSets);
    const std::string magic = Text::Format("{0}/{1}", magicClaimed, magicSets);
    // Both labels of a type get the same text, so they agree whichever is visible.
    SetCount(mUnitCollectionCountText, unit);
    SetCount(mOffUnitCollectionCountText, unit);
    SetCount(mMagicCollectionCountText, magic);
    SetCount(mOffMagicCollectionCountText, magic);
}

void UIWindowLibrary_Collection::onClickTab(const engine::GameObject* sObject) {
    int position = TabButtons::PositionOf(lTabBtnList, sObject);
    // Any position other than MAGIC's becomes UNIT, so the cast below yields one of the two types.
    if (position != static_cast<int>(CardLibraryListTabType::MAGIC))
        position = static_cast<int>(CardLibraryListTabType::UNIT);
    const auto tab = static_cast<CardLibraryListTabType>(position);
    if (tab == mSelectTabType)
        return;
    mSelectTabType = tab;
    DrawPage();
}

void UIWindowLibrary_Collection::OnClickCollectionReward(UIScrollItemCollection& sCollectionItem) {
    const int32_t index = sCollectionItem.GetCollectIndex();
    // An unknown set or one already claimed sends no request.
    if (!GameTableManager::Instance().FindRow<CollectionTable>(index) ||
        UserManager::Instance().mUserData.mCollectionQuestCompleteData.GetData(index))
        return;
    // The reply can come after the row or the page is gone, so the callback holds Refs and tests
    // them instead of using this.
    engine::Ref<UIScrollItemCollection> item = &sCollectionItem;
    engine::Ref<UIWindowLibrary_Collection> self = this;
    WebManager::Instance()->RequestCollectionReward(index, [item, self](const RSCallBackData& reply) {
        // A failed claim shows its error and leaves row and counts as they were.
        if (!reply.success) {
            GameCore::Utils::UIUtils::ErrPopup(reply.code);
            return;
        }
        if (item)
            item->DrawUI();
        if (self)
            self->DrawCollentionCompleteCount();
    });
}

void UIWindowLibrary_Collection::BindRow(int index, engine::GameObject& item) {
    // Guards the lookup below against an index outside the current list.
    if (index < 0 || index >= static_cast<int>(mCollection.size()))
        return;
    item.SetActive(true);
    if (auto* row = item.GetComponent<UIScrollItemCollection>()) {
        row->SetInfo(this, mCollection[static_cast<std::size_t>(index)],
                     [this](UIScrollItemCollection& clicked) { OnClickCollectionReward(clicked); });
    }
}
