/*
 * Declares the battle log window, which owns copies of its records and rebuilds its rows from
 * them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "net/ArenaBattleLogData.h"
#include "screens/progression/ReplayVersion.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIListRefresh.h"
#include "ui/UIListView.h"

// The player's recent ranked matches, one row each, over the profile.
class UIWindowBattleLog : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowBattleLog";
    static constexpr const char* kTemplatePath = "UI/UIWindowBattleLog";
    static constexpr std::int32_t kSeasonText = 1018006;

    void SetInfo(std::unique_ptr<IUIInfoData> data) override;
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }

    // Updates the season title and the empty panels only; rows come from MakeList.
    void DrawUI();
    void MakeList();
    void OnClickClose() { Close(); }

    const ArenaBattleLogDatas& GetBattleLogs() const { return mArenaBattleLogDatas; }

    // Both empty panels are switched together, on exactly when there are no records.
    engine::Ref<engine::GameObject> resultEmptyPanel;
    engine::Ref<engine::GameObject> mEmptyListPanel;
    engine::Ref<UIListView> mRecordListView;
    engine::Ref<engine::ui::Label> mCurrentSeasonText;

private:
    // The rows' source, read through a reference by the list, so it must stay a member rather than
    // a local of SetInfo.
    ArenaBattleLogDatas mArenaBattleLogDatas;
    // Passed to each row along with its record; it comes with the records and isn't taken from
    // UserManager.
    std::int64_t mShowUserKey = 0;
    // Read once per opening, so a configuration without a usable version warns once.
    std::optional<ReplayVersion> mReplayVersion;
    UIListRefresh mListRefresh;
};
