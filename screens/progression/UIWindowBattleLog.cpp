#include "screens/progression/UIWindowBattleLog.h"

#include <utility>

#include "screens/progression/UIScrollItemBattleLog.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"
#include "ui/UIInfoBattleLogData.h"

void UIWindowBattleLog::SetInfo(std::unique_ptr<IUIInfoData> data) {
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
    mRecordListView->OnUpdateItem = [this](int index, engine::GameObject& row) { BindRow(index, row); };
    StartCoroutine(mListRefresh.Run(
        *mRecordListView, static_cast<int>(mArenaBattleLogDatas.lArenaBattleLog.size()), nullptr, false));
}

void UIWindowBattleLog::BindRow(int index, engine::GameObject& row) {
    auto* item = row.GetComponent<UIScrollItemBattleLog>();
    const auto& logs = mArenaBattleLogDatas.lArenaBattleLog;
    if (!item || index < 0 || index >= static_cast<int>(logs.size()))
        return;
    item->SetInfo(mShowUserKey, logs[static_cast<std::size_t>(index)], mReplayVersion);
    row.SetActive(true);
}

bool UIWindowBattleLog::OnKeyEscapeExcute() {
    Close();
    return true;
}
