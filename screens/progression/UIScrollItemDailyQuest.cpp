/*
 * Draws one daily quest with its tier bonus and claims its reward. The row works on its own copy
 * of the quest's record, taken in SetInfo and replaced after a claim. A click passes three checks
 * in order, expired data, unfinished placement and the lowest tier, each with its own message, and
 * only then asks the server. A successful claim redraws the row and then its window.
 */
#include "screens/progression/UIScrollItemDailyQuest.h"

#include <algorithm>
#include <string>

#include "foundation/Text.h"
#include "net/WebManager.h"
#include "screens/progression/UIWindowDailyQuest.h"
#include "screens/progression/WindowReply.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tables/QuestExtensions.h"
#include "ui/UIWindowDialogCommon.h"
#include "ui/UIWindowToastBase.h"

namespace {
using GameCore::Utils::Text;
constexpr auto kDaily = static_cast<std::int32_t>(QuestType::Daily);

// Without a configuration the season counts as needing 0 games.
std::int32_t PlacementGamesLeft() {
    const std::optional<FEConfiguration>& conf = GameTableManager::Instance().ContentsConf();
    return (conf ? conf->seasonStartGames : 0) - UserManager::Instance().GetCurrentSeasonPlayCount();
}
}  // namespace

std::int32_t UIScrollItemDailyQuest::BonusReward(std::int32_t rewardCount, std::int32_t dailyRewardRate) {
    // A quest of 50 at rate 3 gives 150; at rate 0 the product is 0 and the maximum brings back
    // the 50.
    const auto product =
        static_cast<std::int32_t>(static_cast<float>(rewardCount) * static_cast<float>(dailyRewardRate));
    return std::max(rewardCount, product);
}

void UIScrollItemDailyQuest::SetInfo(const DailyQuestData& questData, std::int64_t dailyDataExpireTime) {
    mQuestdata = questData;
    mQuestIndex = questData.mQuestIndex;
    mDailyDataExpireTime = dailyDataExpireTime;
    DrawUI();
}

void UIScrollItemDailyQuest::DrawUI() {
    const UserManager& user = UserManager::Instance();
    const GameTableManager& tables = GameTableManager::Instance();
    const std::optional<QuestTable> quest = tables.GetQuestData(kDaily, mQuestIndex);
    const std::optional<TierTable> tier = tables.GetCurrentTierTableByPoint(user.GetArenaPoint(true));
    // Both rows are needed, as the reward is worked out from the quest's count and the tier's
    // rate.
    if (!quest || !tier)
        return;
    // The bonus labels are for ranked players whose tier starts at 1 point or more; a tier
    // starting at 0 shows none.
    const bool bonus = !user.checkArenaUnRank() && tier->wpMin >= 1;
    if (mQuestNameText)
        mQuestNameText->SetText(QuestExtensions::GetDescription(*quest));
    if (mRewardCountText)
        mRewardCountText->SetText(std::to_string(BonusReward(quest->rewardcount, tier->dailyRewardRate)));
    // The original count and the rate appear or vanish together. Without a bonus they are emptied
    // and switched off, and a later draw with one switches them on again.
    for (const auto& [label, text] :
         {std::pair{mOriginalRewardCountText, std::to_string(quest->rewardcount)},
          std::pair{mRewardTierText, Text::Format("{0}", tier->dailyRewardRate)}}) {
        if (!label)
            continue;
        label->SetText(bonus ? text : std::string{});
        label->GetGameObject().SetActive(bonus);
    }
    const std::int32_t value = mQuestdata.mQuestValue;
    DrawProgress(value, quest->require);
    // Only completion and progress decide the look: with 3 required, a value of 3 is claimable.
    // Placement and tier are not looked at here but on the click, so a claimable row can still
    // answer with a toast.
    const ClaimLook look = mQuestdata.mQuestComplete ? ClaimLook::Claimed
                           : value >= quest->require ? ClaimLook::Claimable
                                                     : ClaimLook::NotClaimable;
    ShowClaimLook(look);
}

void UIScrollItemDailyQuest::OnClickReward() {
    // Data expiring exactly now still counts as current; only a later server time refuses it.
    if (mDailyDataExpireTime < UIWindowDailyQuest::ServerNow()) {
        // The dialog may be answered after this row is gone, so the callback holds its own Ref to
        // the window instead of reaching it through the row.
        const engine::Ref<UIWindowDailyQuest> window = uiWindowDailyQuest;
        UIWindowDialogCommon::SystemMessageOpen(DialogButtonOptionType::ButtonOne, kDataRenewedText,
                                                [window](DialogButtonClickType) {
                                                    if (window)
                                                        window.Get()->OnClickClose();
                                                });
        return;
    }
    const UserManager& user = UserManager::Instance();
    // Comes before the tier check, so a player in placement is told how many games are left rather
    // than which tier to reach.
    if (user.checkArenaUnRank()) {
        UIWindowToast::Open(
            Text::Format(GameTableManager::GetText(kPlacementFirstText), PlacementGamesLeft()),
            kToastSeconds);
        return;
    }
    const GameTableManager& tables = GameTableManager::Instance();
    const std::int32_t point = user.GetArenaPoint(false);
    const std::optional<TierTable> tier = tables.GetCurrentTierTableByPoint(point);
    if (!tier)
        return;
    if (tier->wpMin > 0) {
        if (WebManager::IsInstance())
            WebManager::Instance()->RequestDailyQuestReward(
                mQuestIndex, WindowReply(*this, &UIScrollItemDailyQuest::OnRewarded));
        return;
    }
    // The lowest tier earns nothing from daily quests: the player is pointed at the next one.
    if (const std::optional<TierTable> next = tables.GetNextTierTable(point))
        UIWindowToast::Open(
            Text::Format(GameTableManager::GetText(kNextTierText), GameTableManager::GetText(next->name)),
            kToastSeconds);
}

void UIScrollItemDailyQuest::OnRewarded() {
    // The drawing reads the row's copy, so it is refreshed from the user data first; without a
    // record the old copy is drawn again.
    if (const auto record = UserManager::Instance().mUserData.mDailyQuestDatas.GetData(mQuestIndex))
        mQuestdata = *record;
    DrawUI();
    if (uiWindowDailyQuest)
        uiWindowDailyQuest->DrawUI();
}
