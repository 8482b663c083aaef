/*
 * Draws one card set and derives its reward state from the player's data. SetInfo stores the set
 * and the click handler, then calls DrawUI, which can be called again alone to reread the
 * collection. The state is worked out during the same pass that draws the icons, and picks which
 * state view is shown.
 */
#include "screens/cards/UIScrollItemCollection.h"

#include <cstddef>
#include <utility>

#include "battle_view/TemplateParts.h"
#include "battle_view/UICardIcons.h"
#include "foundation/Text.h"
#include "screens/cards/UIWindowLibrary_Collection.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"
#include "tables/CollectionTable.h"
#include "tables/GameTableManager.h"

using GameCore::Utils::UICard2dFrameType;
using GameCore::Utils::UIUtils;

void UIScrollItemCollection::SetInfo(UIWindowLibrary_Collection* page, int32_t collectIndex,
                                     std::function<void(UIScrollItemCollection&)> callClick) {
    mUIWindowLibraryCollection = page;
    mCollectIndex = collectIndex;
    onRewardCollection = std::move(callClick);
    // DrawUI returns early when the set has no table row, and this reset then leaves the state at
    // Off instead of the previous set's.
    mQuestSlotStateType = CollectionQuestSlotStateType::Off;
    DrawUI();
}

void UIScrollItemCollection::DrawUI() {
    const CollectionTable* collection = GameTableManager::Instance().FindRow<CollectionTable>(mCollectIndex);
    if (!collection)
        return;
    if (engine::ui::Label* name = mNameText.Get())
        name->SetText(GameCore::Utils::Text::Format("ColletionTitle - {0}", mCollectIndex));
    // Hides every icon first, so that a set of 3 cards on 5 icons leaves the last two hidden.
    for (const auto& icon : mCardItems)
        TemplateParts::SetShown(icon, false);
    const UserData& player = UserManager::Instance().mUserData;
    // Starts at On and can only fall to Off within the loop: with cards one and three collected
    // and two missing, the second pass sets Off and the third does not raise it again.
    mQuestSlotStateType = CollectionQuestSlotStateType::On;
    for (std::size_t j = 0; j < collection->cardList.size() && j < mCardItems.size(); ++j) {
        UICardItem2D_Icon* icon = mCardItems[j].Get();
        if (!icon) {
            mQuestSlotStateType = CollectionQuestSlotStateType::Off;
            continue;
        }
        CardData card;
        card.mIndex = collection->cardList[j];
        icon->Init(card);
        if (player.mCollectionData.GetData(card.mIndex)) {
            icon->SetMaterial(nullptr);
        } else {
            icon->SetGradeColor(UIUtils::GetDisible_GradeFrameColor(UICard2dFrameType::Disable));
            icon->SetMaterial(mDisableMaterial);
            mQuestSlotStateType = CollectionQuestSlotStateType::Off;
        }
        icon->GetGameObject().SetActive(true);
    }
    // Checked after the loop so that it overrides both results: a set already recorded as complete
    // stays Complete whatever its cards say.
    if (player.mCollectionQuestCompleteData.GetData(mCollectIndex))
        mQuestSlotStateType = CollectionQuestSlotStateType::Complete;
    // The state's number is used as the list index, so the views must stand in the order of the
    // enum's values. At most one is shown.
    for (std::size_t j = 0; j < mQuestStateBtnList.size(); ++j)
        TemplateParts::SetShown(mQuestStateBtnList[j],
                                static_cast<int32_t>(j) == static_cast<int32_t>(mQuestSlotStateType));
}

// Hands over the cell itself, so the handler can read its index and state and redraw it. The state
// is not checked here.
void UIScrollItemCollection::OnClickReward() {
    if (onRewardCollection)
        onRewardCollection(*this);
}
