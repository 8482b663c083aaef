/*
 * Shows a set of battle records handed over on opening. SetInfo copies the records and the user
 * key, reads the replay version, and calls DrawUI for the season title and empty panels, then
 * MakeList for the rows. Each row gets the same user key and replay version.
 */
#include "screens/progression/UIWindowBattleLog.h"

#include <utility>

#include "screens/progression/BoundList.h"
#include "screens/progression/UIScrollItemBattleLog.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"
#include "ui/UIInfoBattleLogData.h"

void UIWindowBattleLog::SetInfo(std::unique_ptr<IUIInfoData> data) {
    // The records are copied while data is still owned here; after the move below, logs must not
    // be used.
    if (const auto* logs = dynamic_cast<const UIInfoBattleLogData*>(data.get())) {
        mShowUserKey = logs->mShowUserKey;
        mArenaBattleLogDatas = logs->mArenaBattleLogDatas;
        mReplayVersion = ReplayVersion::FromConfiguration();
        DrawUI();
    }
    UIBaseWindow::SetInfo(std::move(data));
    // The window is shown before it is given its records, so the list fills from here.
    MakeList();
}

void UIWindowBattleLog::DrawUI() {
    if (mCurrentSeasonText)
        mCurrentSeasonText->SetText(GameCore::Utils::UIUtils::GetSeasonName(
            kSeasonText, UserManager::Instance().mUserData.mArenaData.mSeasonID));
    const bool empty = mArenaBattleLogDatas.lArenaBattleLog.empty();
    if (mEmptyListPanel)
        mEmptyListPanel->SetActive(empty);
    if (resultEmptyPanel)
        resultEmptyPanel->SetActive(empty);
}

void UIWindowBattleLog::MakeList() {
    if (!mRecordListView)
        return;
    // The list is handed a getter rather than a copy, so rows are bound from the window's own
    // records.
    FillBoundList<UIScrollItemBattleLog>(
        *this, mListRefresh,
        *mRecordListView, [this]() -> const auto& { return mArenaBattleLogDatas.lArenaBattleLog; },
        [this](UIScrollItemBattleLog& item, const auto& log) {
            item.SetInfo(mShowUserKey, log, mReplayVersion);
        });
}

bool UIWindowBattleLog::OnKeyEscapeExcute() {
    Close();
    return true;
}
