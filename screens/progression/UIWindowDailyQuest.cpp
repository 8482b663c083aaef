/*
 * Draws the season head, the countdown to the daily reset and the main quest with its pot panel,
 * all read from the player state at each draw. Enabling the window draws it and starts a repeating
 * tick, which refreshes the countdown and requests new daily data once the old has expired;
 * disabling it stops the tick. The tier button fetches the pot data first and opens the pot window
 * from the reply.
 */
#include "screens/progression/UIWindowDailyQuest.h"

#include <utility>

#include "foundation/Text.h"
#include "net/WebManager.h"
#include "screens/progression/UIWindowPot.h"
#include "screens/progression/WindowReply.h"
#include "services/TimeManager.h"
#include "shell/GameSceneManager.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tables/QuestExtensions.h"
#include "ui/UIInfoPotUIData.h"
#include "ui/UIManager.h"
#include "ui/UIWindowDialogCommon.h"

namespace {
constexpr float kExpireTimeRepeatSeconds = 1;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}
}  // namespace

UIWindowDailyQuest::UIWindowDailyQuest()
    : mScreenSizeChanged(
          UIEvent::AddEvent<EventChangeScreenSize>([this](const IEvent*) { bFirstCreate = true; })) {}

std::int64_t UIWindowDailyQuest::ServerNow() {
    return TimeManager::IsInstance() ? TimeManager::Instance()->GetRealServerTimeLong() : 0;
}

void UIWindowDailyQuest::Awake() {
    UIBaseWindow::Awake();
    // Binds the name to the method, since InvokeRepeating and CancelInvoke refer to the tick only
    // by this name. The binding has to exist before OnEnable starts the repeat.
    RegisterMessage(kUpdateExpireTime, [this] { UpdateExpireTime(); });
}

void UIWindowDailyQuest::OnEnable() {
    UIBaseWindow::OnEnable();
    DrawHeadUI();
    DrawMainQuestUI();
    // The zero delay starts the countdown without a first second of waiting.
    InvokeRepeating(kUpdateExpireTime, 0, kExpireTimeRepeatSeconds);
}

void UIWindowDailyQuest::OnDisable() {
    // Ends the repeat that OnEnable began; without this, enabling the window again would add to a
    // tick still running.
    CancelInvoke(kUpdateExpireTime);
}

void UIWindowDailyQuest::SetInfo(std::unique_ptr<IUIInfoData> data) {
    UIBaseWindow::SetInfo(std::move(data));
    DrawUI();
}

void UIWindowDailyQuest::DrawUI() {
    DrawHeadUI();
    DrawMainQuestUI();
}

void UIWindowDailyQuest::DrawHeadUI() {
    const UserManager& user = UserManager::Instance();
    if (uiTierInfomation)
        uiTierInfomation->SetInfo(user.GetCurrentSeasonPlayCount(), user.GetArenaPoint(false));
    DrawRemainTime();
}

void UIWindowDailyQuest::DrawRemainTime() {
    if (!remainTimeText)
        return;
    const std::int64_t expire = UserManager::Instance().mUserData.mDailyQuestDatas.mDailyDataExpireTime;
    const std::int64_t now = ServerNow();
    const std::string format = GameTableManager::GetText(kRemainTimeText);
    remainTimeText->SetText(
        now < expire ? GameCore::Utils::Text::Format(
                           format, GameCore::Utils::UIUtils::GetTimeString(
                                       expire - now, GameCore::Utils::TimeStringType::LongTimePattern3))
                     : GameCore::Utils::Text::Format(format, 0));
}

void UIWindowDailyQuest::UpdateExpireTime() {
    DrawRemainTime();
    UserManager& user = UserManager::Instance();
    // Asks for the new day's data every second until it has come.
    if (user.CheckInitDailyDataExpireTime())
        user.CheckSendPacketResetDailyData(nullptr);
}

void UIWindowDailyQuest::DrawMainQuestUI() {
    const UserManager& user = UserManager::Instance();
    const DailyQuestDatas::RecordPtr main = user.GetMainQuest();
    // With no main quest, or no table row for it below, the method leaves early and the name,
    // icons and pot panels stay as they were.
    if (!main)
        return;
    const std::optional<QuestTable> quest = GameTableManager::Instance().GetQuestData(
        static_cast<std::int32_t>(QuestType::Daily), main->mQuestIndex);
    if (!quest)
        return;
    if (mainQuestNameText)
        mainQuestNameText->SetText(QuestExtensions::GetDescription(*quest));
    // Icon i is lit while i is below the progress: a value of 3 shows icons 0, 1 and 2 and hides
    // the rest. A value above the icon count simply lights them all.
    for (std::size_t i = 0; i < mWinIconList.size(); ++i)
        Show(mWinIconList[i], static_cast<std::int32_t>(i) < main->mQuestValue);

    const bool unranked = user.checkArenaUnRank();
    const bool done = main->mQuestValue >= quest->require;
    // The three conditions exclude each other, so one pot panel shows at a time. Being unranked
    // wins over a finished quest.
    Show(unRankPotPanel, unranked);
    Show(offPotPanel, !unranked && !done);
    Show(onPotPanel, !unranked && done);
    if (unranked || !done)
        return;
    const DailyQuestDatas& daily = user.mUserData.mDailyQuestDatas;
    // The pot's tier follows the best tier point kept in the daily record, not the arena points
    // the head is drawn with.
    if (const std::optional<TierTable> tier =
            GameTableManager::Instance().GetCurrentTierTableByPoint(daily.mBestTierPoint)) {
        if (potTierIcon)
            potTierIcon->SetSpriteName(tier->icon);
        if (potTierText)
            potTierText->SetText(GameTableManager::GetText(tier->name));
    }
    if (potPowerText)
        potPowerText->SetText(std::to_string(daily.mMyTotalPower));
}

void UIWindowDailyQuest::OnClickTierInfo() {
    if (WebManager::IsInstance())
        WebManager::Instance()->RequestGetAllPotData(
            WindowReply(*this, &UIWindowDailyQuest::OpenPotTierTable));
}

void UIWindowDailyQuest::OpenPotTierTable() {
    UIManager::Instance().OpenModalWindow<UIWindowPot>(
        std::make_unique<UIInfoPotUIData>(PotTabType::RankTable));
}

void UIWindowDailyQuest::OnClickPotInfo() {
    UIWindowDialogCommon::OpenCustomTitle(DialogButtonOptionType::ButtonOne, kPotTitleText, kPotInfoText, 0,
                                          nullptr);
}

void UIWindowDailyQuest::OnClickClose() {
    Close();
    // The lobby background goes back to its default on leaving; with no scene root there is
    // nothing to change.
    if (GameSceneManager* root = GameSceneManager::FindRoot())
        root->ChangeLobbyBG(Lobby_BG_MoveType::DEFAULT, true);
}

bool UIWindowDailyQuest::OnKeyEscapeExcute() {
    OnClickClose();
    return true;
}
