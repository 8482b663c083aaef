/*
 * Lists the achievement chains with one row each and offers one claim for all of them. DrawUI
 * writes the claimed total and calls MakeList, which picks each chain's row, counts the claimable
 * chains, sorts the rows and sets the claim-all button. A claim is sent through WebManager with
 * DrawUI as its reply handler, so the list is rebuilt from the user data then held.
 */
#include "screens/progression/UIWindowAchievement.h"

#include <algorithm>
#include <utility>

#include "foundation/Text.h"
#include "net/WebManager.h"
#include "screens/progression/BoundList.h"
#include "screens/progression/UIScrollItemAchievement.h"
#include "screens/progression/WindowReply.h"
#include "shell/GameSceneManager.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"

namespace {
constexpr auto kOnce = static_cast<std::int32_t>(QuestType::Once);
}  // namespace

void UIWindowAchievement::SetInfo(std::unique_ptr<IUIInfoData> data) {
    UIBaseWindow::SetInfo(std::move(data));
    DrawUI();
}

void UIWindowAchievement::OnEnable() {
    UIBaseWindow::OnEnable();
    MakeList();
}

void UIWindowAchievement::DrawUI() {
    const GameTableManager& tables = GameTableManager::Instance();
    const QuestIndex::QuestMap* once = tables.GetQuestTable(kOnce);
    if (mCompleteCountText) {
        const int claimed = UserManager::Instance().mUserData.mAchievementQuestDatas.GetCompleteCount();
        mCompleteCountText->SetText(
            GameCore::Utils::Text::Format(GameTableManager::GetText(kCompleteCountText), claimed,
                                          once ? static_cast<int>(once->Size()) : 0));
    }
    MakeList();
}

// Safe to repeat: index list and claimable count start from nothing on each call. OnEnable calls
// it directly, without refreshing the claimed total that DrawUI writes.
void UIWindowAchievement::MakeList() {
    mQuestIndex.clear();
    mRewardQuestCount = 0;
    const GameTableManager& tables = GameTableManager::Instance();
    const UserManager& user = UserManager::Instance();
    if (const QuestIndex::QuestMap* once = tables.GetQuestTable(kOnce)) {
        for (const auto& [index, quest] : *once) {
            // The map holds every step of every chain, so taking only step 1 yields one row per
            // chain.
            if (quest.step != 1)
                continue;
            // Progress is stored by the chain's group, not by the index of a single step.
            const auto record = user.mUserData.mAchievementQuestDatas.GetData(quest.group);
            std::int32_t shown = quest.index;
            bool finished = false;
            if (record && record->mQuestCompleteIndex >= 1) {
                const std::optional<QuestTable> done =
                    tables.GetQuestData(kOnce, record->mQuestCompleteIndex);
                // The last claimed step decides the row. If step 11 was claimed and its next is
                // 12, the row shows 12; if its next is 0, or step 11 has left the table, the chain
                // is finished and the row stays on 11.
                finished = !done || done->next < 1;
                shown = finished ? record->mQuestCompleteIndex : done->next;
            }
            mQuestIndex.push_back(shown);
            // The row is already listed here; finished chains and chains with no record merely
            // don't count towards the claim.
            if (shown < 1 || !record || finished)
                continue;
            const std::optional<QuestTable> step = tables.GetQuestData(kOnce, shown);
            const std::optional<TierTable> tier =
                step ? GameTableManager::GetNullableData<TierTable>(step->tier) : std::nullopt;
            // Claimable takes both enough progress and enough arena points for the step's tier. A
            // step whose tier isn't found is not counted.
            if (step && record->mQuestValue >= step->require && tier &&
                user.GetArenaPoint(true) >= tier->wpMin)
                ++mRewardQuestCount;
        }
    }
    const auto sortOf = [&tables](std::int32_t index) {
        const std::optional<QuestTable> quest = tables.GetQuestData(kOnce, index);
        return quest ? quest->sort : 0;
    };
    // A stable sort keeps chains with equal sort values in the map's order, so rows don't swap
    // between rebuilds. Indexes missing from the table sort as 0.
    std::stable_sort(mQuestIndex.begin(), mQuestIndex.end(),
                     [&sortOf](std::int32_t a, std::int32_t b) { return sortOf(a) < sortOf(b); });

    if (mAchievementListView) {
        FillBoundList<UIScrollItemAchievement>(
            *this, mListRefresh, *mAchievementListView, [this]() -> const auto& { return mQuestIndex; },
            [this](UIScrollItemAchievement& item, std::int32_t questIndex) {
                item.uiWindowAchievement = this;
                item.SetInfo(questIndex);
            },
            {.onFilled = [this] {
                // The scroll position is reset only after the first fill, so a rebuild after a
                // claim leaves the player's place in the list alone.
                if (bFirstCreate && mAchievementListView)
                    mAchievementListView->ResetPosition();
                bFirstCreate = false;
            }});
    }
    if (mAllRewardBtnOn)
        mAllRewardBtnOn->SetActive(mRewardQuestCount > 0);
    if (mAllRewardBtnOff)
        mAllRewardBtnOff->SetActive(mRewardQuestCount <= 0);
}

void UIWindowAchievement::OnClickAllReward() {
    if (WebManager::IsInstance())
        WebManager::Instance()->RequestAchievementQuestReward(
            kAllChains, WindowReply(*this, &UIWindowAchievement::DrawUI));
}

void UIWindowAchievement::OnClickClose() {
    Close();
    if (GameSceneManager* root = GameSceneManager::FindRoot())
        root->ChangeLobbyBG(Lobby_BG_MoveType::DEFAULT, true);
}

// The escape key takes the same path as the close button, so the lobby background is reset as
// well.
bool UIWindowAchievement::OnKeyEscapeExcute() {
    OnClickClose();
    return true;
}
