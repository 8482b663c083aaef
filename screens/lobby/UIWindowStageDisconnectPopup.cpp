/*
 * Shows one connection message at a time during a player-versus-player battle, either as a single
 * line or as two lines with a running countdown. Open wraps the message in a record, SetInfo
 * decides whether it may replace the one on screen, and DrawUI picks the layout and starts the
 * countdown coroutine. mData and mShown hold the current message, and the countdown reads mData
 * again after each wait. When the countdown for the player's own lost link runs out, it tells the
 * battle to end.
 */
#include "screens/lobby/UIWindowStageDisconnectPopup.h"

#include <cmath>
#include <utility>

#include "battle/BattleStageManager.h"
#include "battle_view/BattleWindows.h"
#include "battle_view/TemplateParts.h"
#include "foundation/Text.h"
#include "net/GSEncryptionLoginPacket.h"
#include "net/WebManager.h"
#include "screens/cards/LabelParts.h"
#include "screens/cards/TableConfigurations.h"
#include "screens/lobby/ServerNow.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "ui/UIInfoRecord.h"

using GameCore::Utils::Text;

namespace {

// These two types use the two-line layout with a countdown, and SetInfo lets no other message push
// them aside.
bool IsLostLink(PVPDisconnectMessageType type) {
    return type == PVPDisconnectMessageType::My_Disconnect ||
           type == PVPDisconnectMessageType::Other_Disconnect;
}

}  // namespace

void UIWindowStageDisconnectPopup::SetParts(const Parts& parts) {
    mOnelineMessagePanel = parts.onelineMessagePanel;
    CenterText = parts.centerText;
    mTwolineMessagePanel = parts.twolineMessagePanel;
    TopText = parts.topText;
    bottomRedText = parts.bottomRedText;
    bottomBlueText = parts.bottomBlueText;
}

UIWindowStageDisconnectPopup* UIWindowStageDisconnectPopup::Open(const UIInfoDisconnectMessageData& data) {
    // The cast yields null when no window comes back or it is of another type, so callers have to
    // check the result.
    return dynamic_cast<UIWindowStageDisconnectPopup*>(BattleWindows::OpenOrRedraw(
        kWindowName, std::make_unique<UIInfoRecord<UIInfoDisconnectMessageData>>(data)));
}

void UIWindowStageDisconnectPopup::ClosePopup(PVPDisconnectMessageType type) {
    if (auto* popup = dynamic_cast<UIWindowStageDisconnectPopup*>(BattleWindows::FindOpen(kWindowName))) {
        popup->CloseIfShowing(type);
    }
}

void UIWindowStageDisconnectPopup::SetInfo(std::unique_ptr<IUIInfoData> record) {
    const auto* message = dynamic_cast<const UIInfoRecord<UIInfoDisconnectMessageData>*>(record.get());
    // A record of another type, or none, goes to the base alone; the message on screen and its
    // countdown stay as they are.
    if (!message) {
        UIBaseWindow::SetInfo(std::move(record));
        return;
    }
    // A lost-link message is replaced only by closing it.
    if (mShown &&
        (message->data.disconnectType == mData.disconnectType || IsLostLink(mData.disconnectType))) {
        // Dropping a repeat of the same type keeps its countdown from starting over. While
        // My_Disconnect is shown, a Connect message is dropped too, but Other_Disconnect does
        // replace a shown Connect.
        return;
    }
    // message points into record, so its data is copied before the record is moved away.
    mData = message->data;
    mShown = true;
    UIBaseWindow::SetInfo(std::move(record));
    DrawUI();
}

void UIWindowStageDisconnectPopup::CloseIfShowing(PVPDisconnectMessageType type) {
    // The type has to match, so a late request to close one kind of message leaves another kind on
    // screen.
    if (mShown && mData.disconnectType == type) {
        Close();
    }
}

void UIWindowStageDisconnectPopup::Close() {
    // Stopped first, or the countdown could run out after closing and still end the battle.
    StopCoroutine(mCountdown);
    mShown = false;
    UIBaseWindow::Close();
}

void UIWindowStageDisconnectPopup::OnDisable() {
    // Covers a window that is disabled without Close. If mShown stayed true, SetInfo would drop
    // the next message of the same type.
    mShown = false;
    UIBaseWindow::OnDisable();
}

bool UIWindowStageDisconnectPopup::IsOwn() const {
    return mData.userKey == UserManager::Instance().GetUserKey();
}

// Falls back to an empty name when there is no WebManager, login or other player, so the message
// is still drawn, just without a name.
std::string UIWindowStageDisconnectPopup::OpponentName() {
    if (!WebManager::IsInstance()) {
        return {};
    }
    const GSEncryptionLoginPacket* login = WebManager::Instance()->GetGSLogin();
    const GameUserInfo* other =
        login ? login->GetPlayerbyTeam(false, UserManager::Instance().GetUserKey()) : nullptr;
    return other ? other->nick : std::string{};
}

void UIWindowStageDisconnectPopup::DrawUI() {
    // A redraw may find an earlier countdown still running; two of them would write to the same
    // labels.
    StopCoroutine(mCountdown);
    const BEConfiguration& conf = SystemConfiguration();
    switch (mData.disconnectType) {
        case PVPDisconnectMessageType::My_Disconnect:
            // With an unstable time of 3 and a disconnect time of 10 the delay is 10 - 3 + 1 = 8
            // seconds. If the unstable time is the larger one, the countdown starts without delay.
            DrawTwoLines(conf.unstableDetectTime <= conf.disconnectDetectTime
                             ? static_cast<float>(conf.disconnectDetectTime - conf.unstableDetectTime + 1)
                             : 0.0f);
            break;
        case PVPDisconnectMessageType::Other_Disconnect:
            DrawTwoLines(0);
            break;
        case PVPDisconnectMessageType::Other_AnimationSync:
        case PVPDisconnectMessageType::Connect:
            TemplateParts::SetShown(mOnelineMessagePanel, true);
            TemplateParts::SetShown(mTwolineMessagePanel, false);
            LabelParts::SetText(
                CenterText, Text::Format(GameTableManager::GetText(mData.disconnectType ==
                                                                           PVPDisconnectMessageType::Connect
                                                                       ? kConnectText
                                                                       : kAnimationSyncText),
                                         OpponentName()));
            break;
        // Other types leave both panels as they were.
        default:
            break;
    }
}

void UIWindowStageDisconnectPopup::DrawTwoLines(float delay) {
    // The end time includes the delay, so the full remainTime is left once the delay is over: at
    // 1000 with delay 8 and remainTime 30 it is 1038, and at 1008 there are 30 seconds to go.
    mUnixRemainTime = ServerNow() + static_cast<int64_t>(std::floor(delay)) + mData.remainTime;
    TemplateParts::SetShown(mOnelineMessagePanel, false);
    TemplateParts::SetShown(mTwolineMessagePanel, true);
    const bool own = IsOwn();
    TemplateParts::SetShown(bottomRedText, own);
    TemplateParts::SetShown(bottomBlueText, !own);
    if (own) {
        LabelParts::SetText(TopText, GameTableManager::GetText(kOwnTopText));
        // Cleared because the player's own line stays blank until the delay has passed; the
        // opponent's line shows its seconds at once.
        LabelParts::SetText(bottomRedText, {});
    } else {
        LabelParts::SetText(TopText, Text::Format(GameTableManager::GetText(kOtherTopText), OpponentName()));
        LabelParts::SetText(bottomBlueText,
                            Text::Format(GameTableManager::GetText(kOtherSecondsText), mData.remainTime));
    }
    mCountdown = StartCoroutine(Countdown(delay));
}

engine::Routine UIWindowStageDisconnectPopup::Countdown(float delay) {
    co_await engine::WaitForSeconds{delay};
    const bool own = IsOwn();
    const engine::Ref<engine::ui::Label>& line = own ? bottomRedText : bottomBlueText;
    const int32_t text = own ? kOwnSecondsText : kOtherSecondsText;
    while (true) {
        // Worked out from the server clock on each pass, so late wake-ups don't add up; a long one
        // just skips numbers.
        const int64_t left = mUnixRemainTime - ServerNow();
        if (left <= 0) {
            break;
        }
        LabelParts::SetText(line, Text::Format(GameTableManager::GetText(text), left));
        co_await engine::WaitForSecondsRealtime{1};
    }
    // The loop ends before it writes a zero, so the last value is set here.
    LabelParts::SetText(line, Text::Format(GameTableManager::GetText(text), 0));
    // The line's color follows the user key, but ending the battle depends on the message type.
    // The instance check covers a battle that is already gone by now.
    if (mData.disconnectType == PVPDisconnectMessageType::My_Disconnect && BattleStageManager::IsInstance()) {
        BattleStageManager::Instance()->MyDisconnectEndGame();
    }
}

// This getter and the two below read the label itself, so they return what is on screen, not what
// mData would produce.
std::string UIWindowStageDisconnectPopup::GetBottomRedText() const {
    return LabelParts::GetText(bottomRedText);
}

std::string UIWindowStageDisconnectPopup::GetBottomBlueText() const {
    return LabelParts::GetText(bottomBlueText);
}

std::string UIWindowStageDisconnectPopup::GetCenterText() const {
    return LabelParts::GetText(CenterText);
}
