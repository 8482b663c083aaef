/*
 * Draws one step of an achievement chain and claims its reward. The quest index is the row's only
 * state of its own: each draw looks up the quest, its tier and the player's record again. A
 * successful claim moves the index to the next step and then has the window redraw.
 */
#include "screens/progression/UIScrollItemAchievement.h"

#include <string>

#include "net/ProgressionPacketBodies.h"
#include "net/WebManager.h"
#include "screens/progression/UIWindowAchievement.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tables/QuestExtensions.h"

namespace {
constexpr engine::Color kTierMissingColor{1, 0, 0, 1};
constexpr engine::Color kTierHeldColor{1, 1, 1, 1};
}  // namespace

void UIScrollItemAchievement::SetInfo(std::int32_t questIndex) {
    mQuestIndex = questIndex;
    DrawUI();
}

void UIScrollItemAchievement::DrawUI() {
    const GameTableManager& tables = GameTableManager::Instance();
    // An index without a one-time quest leaves the row as it was.
    const std::optional<QuestTable> quest =
        tables.GetQuestData(static_cast<std::int32_t>(QuestType::Once), mQuestIndex);
    if (!quest)
        return;
    if (mStepText)
        mStepText->SetText(std::to_string(quest->step));
    if (mQuestNameText)
        mQuestNameText->SetText(QuestExtensions::GetDescription(*quest));
    if (mRewardCountText)
        mRewardCountText->SetText(std::to_string(quest->rewardcount));

    const UserManager& user = UserManager::Instance();
    const std::int32_t tierPoint = user.GetArenaPoint(true);
    const std::optional<TierTable> tier = GameTableManager::GetNullableData<TierTable>(quest->tier);
    if (tier) {
        if (mTierIcon)
            mTierIcon->SetSpriteName(tier->icon);
        // The requirement is red while the player's point is below the tier's lowest, and white
        // from that point on.
        if (mRequiredText)
            mRequiredText->SetColor(tier->wpMin > tierPoint ? kTierMissingColor : kTierHeldColor);
    }
    // Without a tier row this stays false, so the quest can look claimed but never claimable.
    const bool tierHeld = tier && tierPoint >= tier->wpMin;

    // Records are found by the quest's group, so the steps of a chain share one; a step counts as
    // claimed only when it is the one the record names as completed.
    const auto record = user.mUserData.mAchievementQuestDatas.GetData(quest->group);
    const bool claimed = record && record->mQuestCompleteIndex == mQuestIndex;
    // With 10 required, a claimed step shows 10 whatever the record's value, an open one with a
    // recorded 7 shows 7, and a chain without a record shows 0.
    const std::int32_t value = claimed ? quest->require : record ? record->mQuestValue : 0;
    DrawProgress(value, quest->require);
    const ClaimLook look = claimed                               ? ClaimLook::Claimed
                           : value >= quest->require && tierHeld ? ClaimLook::Claimable
                                                                 : ClaimLook::NotClaimable;
    ShowClaimLook(look);
}

void UIScrollItemAchievement::OnClickReward() {
    const std::optional<QuestTable> quest =
        GameTableManager::Instance().GetQuestData(static_cast<std::int32_t>(QuestType::Once), mQuestIndex);
    if (!quest || !WebManager::IsInstance())
        return;
    // The reply comes later, so the row is reached through a Ref that is tested then; a refusal is
    // reported even if the row is gone.
    WebManager::Instance()->RequestAchievementQuestReward(
        quest->group, [self = engine::Ref<UIScrollItemAchievement>(this)](const RSCallBackData& reply) {
            if (!reply.success) {
                if (WebManager::IsInstance())
                    WebManager::Instance()->ShowErrorPopup(reply.code);
                return;
            }
            if (self)
                self.Get()->OnRewarded(reply);
        });
}

void UIScrollItemAchievement::OnRewarded(const RSCallBackData& reply) {
    // The row moves to the chain's next step at once, before its window lists the chains again.
    const auto body = reply.GetBody<RSAchievementQuestRewardPacketBody>();
    // Only a reply naming exactly one completed quest moves the row; otherwise it keeps its step
    // and the window is still redrawn.
    if (body && body->lAchievementQuestDataCompleteData.size() == 1) {
        const std::optional<QuestTable> done = GameTableManager::Instance().GetQuestData(
            static_cast<std::int32_t>(QuestType::Once),
            body->lAchievementQuestDataCompleteData.front().mQuestCompleteIndex);
        // A next index below 1 names no further step, so the row stays on the completed one.
        if (done && done->next >= 1 && done->next != mQuestIndex)
            mQuestIndex = done->next;
    }
    if (uiWindowAchievement)
        uiWindowAchievement->DrawUI();
}
