/*
 * Draws one logged match from the view of the player whose key is passed in, and handles the
 * clicks on its slots and replay button. SetInfo keeps copies of the log and the replay threshold,
 * which both the drawing and the later clicks read. Drawing also stores each player's key and
 * point in the slot, so a slot must be drawn before its deck can be requested.
 */
#include "screens/progression/UIScrollItemBattleLog.h"

#include <string>

#include "foundation/Text.h"
#include "net/WebManager.h"
#include "screens/progression/PlacementTier.h"
#include "shell/GameSceneManager.h"
#include "shell/LobbyScene.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "ui/UIWindowToastBase.h"

namespace {

using GameCore::Utils::Text;

// Touches nothing of the row, so it can run after the row is gone; a successful reply needs no
// work here.
void ShowErrorOnRefusal(const RSCallBackData& reply) {
    if (!reply.success)
        WebManager::Instance()->ShowErrorPopup(reply.code);
}

}  // namespace

void UIScrollItemBattleLog::SetInfo(std::int64_t showUserKey, const ArenaBattleLogData& sBattleLog,
                                    std::optional<ReplayVersion> replayVersion) {
    mShowUserKey = showUserKey;
    mBattleLog = sBattleLog;
    mReplayVersion = replayVersion;
    DrawUI();
}

void UIScrollItemBattleLog::DrawUI() {
    const ArenaBattleLogUserData* own = nullptr;
    const ArenaBattleLogUserData* other = nullptr;
    // The first record on each side wins. The list may come in either order, and a second record
    // with the owner's key is not taken for the opponent.
    for (const ArenaBattleLogUserData& user : mBattleLog.mArenaBattleLogUserDataList) {
        if (!own && user.mUserKey == mShowUserKey)
            own = &user;
        else if (!other && user.mUserKey != mShowUserKey)
            other = &user;
    }
    // Stands in for a side the log does not hold, so both slots go through the same call.
    const ArenaBattleLogUserData empty;
    DrawPlayer(lPlayerUI[0], own ? *own : empty);
    DrawPlayer(lPlayerUI[1], other ? *other : empty);
    // A log won by anyone but the owner, or naming no winner, shows the losing background.
    const bool won = mBattleLog.mWinUserKey == mShowUserKey;
    if (winBG)
        winBG->SetActive(won);
    if (loseBG)
        loseBG->SetActive(!won);
    if (replayPanel)
        replayPanel->SetActive(IsReplayable());
}

// Without a threshold no log is replayable; the mark and the click both ask here, so they agree.
bool UIScrollItemBattleLog::IsReplayable() const {
    return mReplayVersion && mReplayVersion->Accepts(mBattleLog.mBuildVersion);
}

void UIScrollItemBattleLog::DrawPlayer(UIArenaBattleLogUserSlot& slot,
                                       const ArenaBattleLogUserData& userData) {
    // A record without a positive key is no player, and nothing is drawn for it.
    if (userData.mUserKey <= 0)
        return;
    slot.userKey = userData.mUserKey;
    slot.tierPoint = userData.mTierPoint;
    if (slot.userNameText)
        slot.userNameText->SetText(userData.mName);
    if (slot.arenaScoreText)
        slot.arenaScoreText->SetText(std::to_string(userData.mTierPoint));
    if (slot.getArenaScoreText) {
        const bool winner = userData.mUserKey == mBattleLog.mWinUserKey;
        // The plus is added for the winner only: 25 reads "+25", while a loser's -18 already
        // carries its sign.
        slot.getArenaScoreText->SetText(Text::Format(winner ? "+{0}" : "{0}", userData.mGetTierPoint));
        slot.getArenaScoreText->SetColor(winner ? kWinnerPointColor : kLoserPointColor);
    }
    // The play count goes in beside the point, so the tier is not picked by the point alone;
    // without a tier the icon and name are left as they are.
    if (const TierTable* tier = PlacementTier::TierOf(userData.mPlayCount, userData.mTierPoint)) {
        if (slot.tierIcon)
            slot.tierIcon->SetSpriteName(tier->icon);
        if (slot.tierNameText)
            slot.tierNameText->SetText(GameTableManager::GetText(tier->name));
    }
}

void UIScrollItemBattleLog::OnClickSlot(const engine::GameObject* sObject) {
    for (const UIArenaBattleLogUserSlot& slot : lPlayerUI) {
        // A null object is turned away first, since it would otherwise equal the empty button of a
        // slot that has none.
        if (!sObject || slot.btnObject.Get() != sObject)
            continue;
        // The slot stores no name, so the request takes it from the label, or an empty one without
        // a label.
        if (WebManager::IsInstance())
            WebManager::Instance()->RequestGetUserDeckBattleLog(
                mBattleLog.mLogSN, slot.userKey,
                slot.userNameText ? slot.userNameText->GetText() : std::string(), slot.tierPoint,
                &ShowErrorOnRefusal);
        return;
    }
}

void UIScrollItemBattleLog::OnClickReplay() {
    // The toast names the version the match was recorded with, and no request is sent.
    if (!IsReplayable()) {
        UIWindowToast::Open(
            Text::Format(GameTableManager::GetText(kOldVersionText), mBattleLog.mBuildVersion),
            kToastSeconds);
        return;
    }
    if (!WebManager::IsInstance())
        return;
    // Captures nothing, so the reply does not depend on this row still being there.
    WebManager::Instance()->RequestReplayGameData(
        mBattleLog.mLogSN, mShowUserKey, [](const RSCallBackData& reply) {
            if (!reply.success) {
                WebManager::Instance()->ShowErrorPopup(reply.code);
                return;
            }
            // Set before the stage change starts, and also when the current scene is not the
            // lobby, where no change is started from here.
            UserManager::Instance().SetCurrentPlayStage(kReplayStage);
            const GameSceneManager* root = GameSceneManager::FindRoot();
            if (root && root->GetCurSceneType() == GameSceneType::LobbyScene)
                LobbyScene::ChangeStageScneneCallback();
        });
}
