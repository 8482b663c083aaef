/*
 * Draws the player's season record from UserManager and leads on to the nickname popup, the pot
 * and the battle log. DrawUI uses mCurrentRecordType to pick the record and tier point for
 * DrawRecord; a new choice in the drop-down changes that type and draws again. The pot and battle
 * log windows open only after the server's reply reports success. Callbacks that need this window
 * later hold it through engine::Ref and test it before use.
 */
#include "screens/progression/UIWindowProfile.h"

#include <utility>

#include "foundation/Text.h"
#include "net/ProgressionPacketBodies.h"
#include "net/WebManager.h"
#include "screens/progression/PlacementTier.h"
#include "screens/progression/UIWindowBattleLog.h"
#include "screens/progression/UIWindowChangeNicknamePopup.h"
#include "screens/progression/UIWindowPot.h"
#include "screens/progression/WindowReply.h"
#include "shell/GameSceneManager.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "ui/UIContentsSwitch.h"
#include "ui/UIInfoBattleLogData.h"
#include "ui/UIInfoPotUIData.h"
#include "ui/UIManager.h"

namespace {

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

}  // namespace

// The range goes back to the current season before the draw, so the record and the drop-down agree
// on each opening. The data is not read here, only passed on to the base class.
void UIWindowProfile::SetInfo(std::unique_ptr<IUIInfoData> data) {
    mCurrentRecordType = GameSeasonRecordType::Current_Season;
    DrawUI();
    UIBaseWindow::SetInfo(std::move(data));
}

void UIWindowProfile::DrawUI() {
    const UserManager& user = UserManager::Instance();
    if (uiTierInfomation)
        uiTierInfomation->SetInfo(user.GetCurrentSeasonPlayCount(), user.GetArenaPoint(false));
    // The dollar sign is part of the pattern, and {0} takes the total card price.
    SetText(mAllCardPriceText,
            GameCore::Utils::Text::Format("${0}", GameCore::Utils::UIUtils::GetCountComma(
                                                      user.mUserData.mUserCards.GetAllCardPrice())));
    const ProfileDatas& profiles = user.mUserData.mProfileData;
    switch (mCurrentRecordType) {
        case GameSeasonRecordType::Current_Season:
            SetText(bestArenaTierTitle, GameTableManager::GetText(kCurrentSeasonTitleText));
            DrawRecord(*profiles.mCurrentSeasonProfileData,
                       profiles.mCurrentSeasonProfileData->mBestTierPoint);
            break;
        case GameSeasonRecordType::Prev_Season:
            // The previous season is over: its final point, not its best, names its tier.
            SetText(bestArenaTierTitle, GameTableManager::GetText(kPrevSeasonTitleText));
            DrawRecord(*profiles.mPrevSeasonProfileData, profiles.mPrevSeasonProfileData->mCurrentTierPoint);
            break;
        case GameSeasonRecordType::All_Season:
            SetText(bestArenaTierTitle, GameTableManager::GetText(kAllSeasonTitleText));
            DrawRecord(*profiles.mAllSeasonProfileData, profiles.mAllSeasonProfileData->mBestTierPoint);
            break;
    }
    OnChangeName();
    DrawSeasonComboBoxUI();
}

// The tier depends on the play count as well as the point. If none is found, the icon and name
// stay as they were, but the figures below are still written.
void UIWindowProfile::DrawRecord(const ProfileData& record, std::int32_t tierPoint) {
    if (const TierTable* tier = PlacementTier::TierOf(record.mPlayCount, tierPoint)) {
        if (bestArenaTierIcon)
            bestArenaTierIcon->SetSpriteName(tier->icon);
        SetText(bestArenaTierText, GameTableManager::GetText(tier->name));
    }
    // Testing the play count first avoids a division by zero, and the casts avoid an integer
    // division. 7 wins in 12 games give about 58.33, shown as 58.3%.
    const float rate =
        record.mPlayCount <= 0 || record.mWinCount <= 0
            ? 0.0f
            : static_cast<float>(record.mWinCount) / static_cast<float>(record.mPlayCount) * 100;
    SetText(winCountText, std::to_string(record.mWinCount));
    SetText(gamesPlayedText, std::to_string(record.mPlayCount));
    SetText(winningRateText, GameCore::Utils::Text::Format("{0:0.0}%", rate));
    SetText(timesPlayedText, GameCore::Utils::UIUtils::GetStringTime(record.mTotalPlayTime));
    SetText(winStreakText, std::to_string(record.mBestWinningStreak));
    SetText(unitSummonedText, std::to_string(record.mSummonCount));
    SetText(unitDestroyedText, std::to_string(record.mDestroyUnitCount));
    SetText(unitCardUsedText, std::to_string(record.mUsedUnitCardCount));
    SetText(magicCardUsedText, std::to_string(record.mUsedMagicCardCount));
    SetText(totalDamageText, std::to_string(record.mTotalAttackDamage));
    SetText(totalHealedText, std::to_string(record.mTotalHealDamage));
}

// Fills the drop-down once, then keeps its value in step with mCurrentRecordType. Without a bound
// list it returns before the flag is cleared, so a later call can still fill it.
void UIWindowProfile::DrawSeasonComboBoxUI() {
    if (!mSeasonRecordPopupList)
        return;
    if (bInitSeasonModeUI) {
        const std::pair<std::int32_t, GameSeasonRecordType> options[] = {
            {kCurrentSeasonOptionText, GameSeasonRecordType::Current_Season},
            {kPrevSeasonOptionText, GameSeasonRecordType::Prev_Season},
            {kAllSeasonOptionText, GameSeasonRecordType::All_Season}};
        for (const auto& [text, type] : options) {
            std::string label = GameTableManager::GetText(text);
            // The label is the map key, so two options with the same text would collide. Adding an
            // item only after a successful insert keeps the list and the map alike.
            if (mSeasonRecordOptions.emplace(label, type).second)
                mSeasonRecordPopupList->AddItem(std::move(label));
        }
        bInitSeasonModeUI = false;
    }
    for (const auto& [label, type] : mSeasonRecordOptions) {
        // After a choice by the player the list already shows this label, so the redraw that
        // follows doesn't set it again.
        if (type == mCurrentRecordType && mSeasonRecordPopupList->GetValue() != label)
            mSeasonRecordPopupList->SetValue(label);
    }
}

// Turns the chosen label back into its type. A label not in the map, or the type already shown,
// ends the method, so a call caused by DrawSeasonComboBoxUI setting the value would not start
// another draw.
void UIWindowProfile::OnChangeGameSeasonRecordType() {
    if (!mSeasonRecordPopupList)
        return;
    const auto chosen = mSeasonRecordOptions.find(mSeasonRecordPopupList->GetValue());
    if (chosen == mSeasonRecordOptions.end() || chosen->second == mCurrentRecordType)
        return;
    mCurrentRecordType = chosen->second;
    DrawUI();
}

// Kept apart from the record drawing so that the nickname popup can refresh just the name and the
// edit button.
void UIWindowProfile::OnChangeName() {
    const UserManager& user = UserManager::Instance();
    SetText(nickNameText, user.GetUserName());
    if (mEditNickNameBtn)
        mEditNickNameBtn->SetActive(user.IsNickNameChangeFree());
}

void UIWindowProfile::OnClickTierInfo() {
    if (!WebManager::IsInstance())
        return;
    // The reply captures nothing from this window, so it doesn't depend on the profile still being
    // open. The pot opens on its RankTable tab.
    WebManager::Instance()->RequestGetAllPotData([](const RSCallBackData& reply) {
        if (!reply.success) {
            WebManager::Instance()->ShowErrorPopup(reply.code);
            return;
        }
        UIManager::Instance().OpenModalWindow<UIWindowPot>(
            std::make_unique<UIInfoPotUIData>(PotTabType::RankTable));
    });
}

void UIWindowProfile::OnClickNickName() {
    auto* popup = UIManager::Instance().OpenModalWindow<UIWindowChangeNicknamePopup>();
    // The callback runs after this method has returned, so it holds a Ref and does nothing once
    // the window is gone.
    if (popup)
        popup->SetChangeNicknameCallBack([self = engine::Ref<UIWindowProfile>(this)] {
            if (self)
                self->OnChangeName();
        });
}

// Passes three stages in order: the feature switch, the daily data check and the log request. The
// bool from the daily check is ignored, so the request goes out whatever it says.
void UIWindowProfile::OnClickBattleLog() {
    if (!UIContentsSwitch::CheckOpen(ContentsType::battleLog) || !WebManager::IsInstance())
        return;
    // The log is asked once the day's data are current: at once, or after their reset came back.
    UserManager::Instance().CheckSendPacketResetDailyData([self = engine::Ref<UIWindowProfile>(this)](bool) {
        // Tested again because the window or the WebManager may have gone since the click.
        if (!self || !WebManager::IsInstance())
            return;
        WebManager::Instance()->RequestGetArenaBattleLog(
            UserManager::Instance().GetUserKey(), [self](const RSCallBackData& reply) {
                // A failed request shows its error even when the window has gone; only opening the
                // log needs the window.
                if (!reply.success) {
                    WebManager::Instance()->ShowErrorPopup(reply.code);
                    return;
                }
                if (self)
                    self->OpenBattleLog(reply);
            });
    });
}

// Called once the reply is known to be a success. A reply without a readable body opens nothing.
void UIWindowProfile::OpenBattleLog(const RSCallBackData& reply) {
    const auto answer = reply.GetBody<RSGetArenaBattleLogDataPacketBody>();
    if (!answer)
        return;
    UserManager& user = UserManager::Instance();
    ArenaBattleLogDatas logs;
    logs.lArenaBattleLog = answer->lArenaBattleLogData;
    // UserManager gets the logs before they are moved into the window's data below; after the move
    // this local would have nothing dependable left to store.
    user.SetBattleLogData(user.GetUserKey(), logs);
    auto data = std::make_unique<UIInfoBattleLogData>();
    data->mShowUserKey = user.GetUserKey();
    data->mArenaBattleLogDatas = std::move(logs);
    UIManager::Instance().OpenModalWindow<UIWindowBattleLog>(std::move(data));
}

// Closing also returns the lobby background to its default, if a scene manager is found.
void UIWindowProfile::OnClickClose() {
    Close();
    if (GameSceneManager* root = GameSceneManager::FindRoot())
        root->ChangeLobbyBG(Lobby_BG_MoveType::DEFAULT, true);
}

// Goes through OnClickClose and not Close, so that the background is reset here too.
bool UIWindowProfile::OnKeyEscapeExcute() {
    OnClickClose();
    return true;
}
