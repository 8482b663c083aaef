/*
 * Fills one tier of the bonus list with the tier's texts, icon and colours. The row keeps no data
 * of its own, so a change of tier or mark needs another SetInfo.
 */
#include "screens/progression/UIScrollItemDailyQuestBonus.h"

#include "foundation/Text.h"
#include "screens/progression/TableColour.h"
#include "tables/GameTableManager.h"

void UIScrollItemDailyQuestBonus::SetInfo(std::int32_t tierIndex, bool selected) {
    // Set before the tier lookup, so the mark is updated even for an unknown tier, which leaves
    // the rest untouched.
    if (mSelectPanel)
        mSelectPanel->SetActive(selected);
    const std::optional<TierTable> tier = GameTableManager::GetNullableData<TierTable>(tierIndex);
    if (!tier)
        return;
    using GameCore::Utils::Text;
    if (mTierIcon)
        mTierIcon->SetSpriteName(tier->icon);
    // Table components are divided by 255, so 255 becomes 1 and 51 becomes 0.2; the alpha is fixed
    // at 1.
    if (mHeadBG)
        mHeadBG->SetColor(TableColour(tier->colorHead, 1));
    if (mBodyBG)
        mBodyBG->SetColor(TableColour(tier->colorBody, 1));
    if (mTierNameText) {
        mTierNameText->SetText(GameTableManager::GetText(tier->name));
        mTierNameText->SetColor(TableColour(tier->colorText1, 1));
    }
    if (mPointText) {
        mPointText->SetText(Text::Format(GameTableManager::GetText(kPointText), tier->wpMin));
        mPointText->SetColor(TableColour(tier->colorText2, 1));
    }
    if (mRateText) {
        mRateText->SetText(Text::Format(GameTableManager::GetText(kRateText), tier->dailyRewardRate));
        mRateText->SetColor(TableColour(tier->colorText2, 1));
    }
}
