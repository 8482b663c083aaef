/*
 * Fills the ranked pane's labels and tier icon from the player's data and the tier tables.
 * SetParts hands over the parts that DrawUI writes to, and DrawUI reads every value afresh on each
 * call. The two getters read the text back from the labels themselves, so they show the last draw.
 * DrawUI also gives the player a deck key when none is set.
 */
#include "screens/lobby/UIReady_PVPStage.h"

#include <optional>
#include <string>

#include "foundation/Text.h"
#include "screens/cards/LabelParts.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tables/StageTable.h"

using GameCore::Utils::Text;

void UIReady_PVPStage::SetParts(const Parts& parts) {
    mUserNameText = parts.userName;
    mTierIcon = parts.tierIcon;
    mTierText = parts.tier;
    mTierPointText = parts.tierPoint;
    mNeedPointText = parts.needPoint;
    mRankText = parts.rank;
}

void UIReady_PVPStage::DrawUI() {
    UserManager& user = UserManager::Instance();
    // A selected stage without a row in the stage table ends the draw here: the labels keep their
    // earlier text and the deck key is left alone.
    if (!GameTableManager::GetRow<StageTable>(user.mUserData.mLastSelectStageIndex)) {
        return;
    }
    const GameTableManager& tables = GameTableManager::Instance();
    LabelParts::SetText(mUserNameText, user.GetUserName());
    const int32_t points = user.GetArenaPoint(false);
    if (const std::optional<TierTable> tier = tables.GetCurrentTierTableByPoint(user.GetArenaPoint(true))) {
        if (engine::ui::AtlasSprite* icon = mTierIcon.Get()) {
            icon->SetSpriteName(tier->icon);
        }
        LabelParts::SetText(mTierText, GameTableManager::GetText(tier->name));
    }
    LabelParts::SetText(mTierPointText, std::to_string(points));
    const std::optional<TierTable> next = tables.GetNextTierTable(user.GetArenaPoint(true));
    // With 1150 points and a next tier starting at 1200, the text is given 50. Without a next
    // tier, or for an unranked player, the label is emptied.
    LabelParts::SetText(mNeedPointText,
                        next && !user.checkArenaUnRank()
                            ? Text::Format(GameTableManager::GetText(kNeedPointText), next->wpMin - points)
                            : std::string{});
    const int32_t rank = user.GetArenaRank(true);
    LabelParts::SetText(mRankText, rank > 0 ? std::to_string(rank) : std::string("-"));
    if (user.mUserData.mLastSelectCardDeckKey <= 0) {
        user.mUserData.mLastSelectCardDeckKey = 1;
    }
}

std::string UIReady_PVPStage::GetNeedPointText() const {
    return LabelParts::GetText(mNeedPointText);
}

std::string UIReady_PVPStage::GetRankText() const {
    return LabelParts::GetText(mRankText);
}
