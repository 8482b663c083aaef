/*
 * Draws the lobby from the data held by UserManager, keeps the season countdown running and hands
 * over to the other windows. SetInfo does the full draw and schedules the board, while a repeating
 * message started in OnEnable runs UpdateExpireTime, which rewrites the countdown and redraws the
 * season when its state changes. Button handlers go through a few shared helpers that chain the
 * daily reset check, a fetch, the closing of the lobby and the opening of the next window. Replies
 * can arrive after the lobby is gone, so those callbacks hold an engine::Ref and resolve it before
 * touching the window.
 */
#include "screens/lobby/UIWindowLobby.h"

#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "foundation/Text.h"
#include "screens/cards/UIWindowUpgradeCard.h"
#include "screens/lobby/LobbyLinks.h"
#include "screens/lobby/LobbyNavigation.h"
#include "screens/lobby/OnOffFaces.h"
#include "screens/lobby/UIWindowReady.h"
#include "screens/progression/UIWindowAchievement.h"
#include "screens/progression/UIWindowDailyQuest.h"
#include "screens/progression/UIWindowProfile.h"
#include "screens/progression/UIWindowRank.h"
#include "services/TimeManager.h"
#include "shell/GameConfiguration.h"
#include "shell/GameSceneManager.h"
#include "shell/LobbyScene.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "ui/UIBoolInfoData.h"
#include "ui/UIContentsSwitch.h"
#include "ui/UIFade.h"
#include "ui/UIManager.h"
#include "ui/UIWindowCallBackData.h"
#include "ui/UIWindowToastBase.h"

using GameCore::Utils::Text;
using GameCore::Utils::TimeStringType;
using GameCore::Utils::UIUtils;

namespace {

// The card screens are built beside this folder and opened by their class names.
constexpr const char* kDeckWindow = "UIWindowDeck";
constexpr const char* kLibraryWindow = "UIWindowLibrary";
constexpr const char* kCardPackWindow = "UIWindowGacha";

constexpr float kSignOutFadeSeconds = 0.5f;
constexpr float kSignOutHoldSeconds = 0.5f;

// A season id of zero or less means there is no arena record; the season display is then left as
// it was.
bool HasArenaRecord(const ArenaData& arena) {
    return arena.mSeasonID > 0;
}

// The season limits are compared with and subtracted from this value, so they must use the same
// clock and unit.
int64_t ServerNow() {
    return TimeManager::Instance()->GetRealServerTimeLong();
}

// The season state at `now`: the calculation starts after `calc` and the season is over from `end`; the very
// second of the calculation start counts as over.
ArenaSeasonStateType SeasonStateAt(const ArenaData& arena, int64_t now) {
    // With calc 100 and end 200: 99 is Running, 100 is End, 101 to 199 are Calculate, and 200
    // onwards is End. None is never returned, which lets it stand for a season not drawn yet.
    const int64_t calc = arena.GetSeasonCalculateTime();
    if (now < calc) {
        return ArenaSeasonStateType::Running;
    }
    if (now > calc && now < arena.mSeasonEndTime) {
        return ArenaSeasonStateType::Calculate;
    }
    return ArenaSeasonStateType::End;
}

std::string Countdown(int64_t seconds) {
    return UIUtils::GetTimeString(seconds, TimeStringType::LongTimePattern4);
}

}  // namespace

void UIWindowLobby::Awake() {
    UIBaseWindow::Awake();
    // The names registered here are the ones Invoke, InvokeRepeating and CancelInvoke use, so both
    // sides must keep the same constants.
    RegisterMessage(kAutoShowBoardUI, [this] { AutoShowBoardUI(); });
    RegisterMessage(kUpdateExpireTime, [this] { UpdateExpireTime(); });
}

void UIWindowLobby::OnEnable() {
    UIBaseWindow::OnEnable();
    // Without this check, enabling the window while the message is still scheduled would add a
    // second repeating tick.
    if (!IsInvoking(kUpdateExpireTime)) {
        // The first repeat comes only after the interval, so the countdown is brought up to date
        // at once.
        UpdateExpireTime();
        InvokeRepeating(kUpdateExpireTime, kExpireTimeRepeatSeconds, kExpireTimeRepeatSeconds);
    }
}

void UIWindowLobby::OnDisable() {
    CancelInvoke(kUpdateExpireTime);
    // A cancelled board message is not scheduled again by OnEnable; only SetInfo does that.
    CancelInvoke(kAutoShowBoardUI);
}

void UIWindowLobby::SetChangeSceneEvent(std::function<void()> stageSceneCallback,
                                        std::function<void()> loginSceneCallback) {
    mChangeStageSceneCallback = std::move(stageSceneCallback);
    mChangeLoginSceneCallback = std::move(loginSceneCallback);
}

void UIWindowLobby::SetInfo(std::unique_ptr<IUIInfoData> record) {
    UIBaseWindow::SetInfo(std::move(record));
    UserManager& user = UserManager::Instance();
    // The badge refresh is requested only when the reset check returns false, so one SetInfo call
    // does not ask for both.
    if (!user.CheckSendPacketResetDailyData(nullptr)) {
        user.CheckSendPacketBadgeRefresh();
    }
    GameSceneManager* root = GameSceneManager::FindRoot();
    // Outside the lobby scene the callbacks given earlier through SetChangeSceneEvent stay in
    // place.
    if (root && root->GetCurSceneType() == GameSceneType::LobbyScene) {
        SetChangeSceneEvent(&LobbyScene::ChangeStageScneneCallback, &LobbyScene::ChangeLoginSceneCallback);
    }
    // If there is no arena record yet, the state stays None, so the first tick that finds one sees
    // a difference and draws the whole season block.
    mArenaSeasonStateType = ArenaSeasonStateType::None;
    DrawFeatureFaces();
    if (engine::Animator* menu = mParts.mMenuAni.Get()) {
        // The flag has to be read before it is cleared below, or the first-entry animation would
        // never be chosen.
        menu->SetTrigger(user.mFirstEnter ? kFirstEntryTrigger : kMenuTransitionTrigger);
    }
    // Cleared even when the template has no menu animator, so the first entry is used up either
    // way.
    user.mFirstEnter = false;
    if (engine::GameObject* reload = mParts.TempReloadCSVBtn.Get()) {
        reload->SetActive(GameConfiguration::DomainType_Static() == DomainType::Dev);
    }
    DrawUI();
    DrawArena();
    // The IsInvoking check keeps a second SetInfo within the 1.5 second delay from queueing the
    // board twice.
    if (!user.IsCrashErrorPVPGame() && !IsInvoking(kAutoShowBoardUI)) {
        Invoke(kAutoShowBoardUI, kBoardDelaySeconds);
    }
}

void UIWindowLobby::DrawFeatureFaces() {
    OnOffFaces::Show(mParts.daliyQuestBtn, UIContentsSwitch::IsOpen(ContentsType::mission));
    OnOffFaces::Show(mParts.rankingBtn, UIContentsSwitch::IsOpen(ContentsType::ranking));
    OnOffFaces::Show(mParts.battleLogBtn, UIContentsSwitch::IsOpen(ContentsType::battleLog));
    // The achievement switch is read, but the button stays out of sight whatever it says.
    static_cast<void>(UIContentsSwitch::IsOpen(ContentsType::achievement));
    OnOffFaces::Hide(mParts.achievementBtn);
}

void UIWindowLobby::DrawUI() {
    DrawHeadUI();
    DrawMainQuest();
}

void UIWindowLobby::DrawHeadUI() {
    const UserManager& user = UserManager::Instance();
    if (engine::ui::Label* name = mParts.mUserNameText.Get()) {
        name->SetText(user.GetUserName());
    }
    if (engine::ui::Label* tierPoint = mParts.mTierPointText.Get()) {
        // The number and the icon below pass different flags to GetArenaPoint, so do not merge the
        // two calls into one value.
        tierPoint->SetText(std::to_string(user.GetArenaPoint(false)));
    }
    engine::ui::AtlasSprite* icon = mParts.mTierIcon.Get();
    // Without the tables, or without a tier for these points, the icon keeps its current sprite.
    if (icon && GameTableManager::IsInstance()) {
        if (const auto tier =
                GameTableManager::Instance().GetCurrentTierTableByPoint(user.GetArenaPoint(true))) {
            icon->SetSpriteName(tier->icon);
        }
    }
}

void UIWindowLobby::DrawMainQuest() {
    const UIOnOff& faces = mParts.daliyMainQuestCompletOnOff;
    // With neither face in the template there is nothing to switch, so the quest lookup is
    // skipped.
    if (!faces.on && !faces.off) {
        return;
    }
    const auto quest = UserManager::Instance().GetMainQuest();
    // The row is looked up only when both the quest and the tables exist; otherwise it is empty,
    // and the test below relies on that.
    const auto row = quest && GameTableManager::IsInstance()
                         ? GameTableManager::Instance().GetQuestData(static_cast<int32_t>(QuestType::Daily),
                                                                     quest->mQuestIndex)
                         : std::nullopt;
    // A value of 2 with 3 required is in progress and the label reads (2/3); at 3 of 3 it no
    // longer is. A missing quest or row also counts as not in progress, and the label text is then
    // left unchanged.
    const bool inProgress = quest && row && quest->mQuestValue < row->require;
    if (inProgress) {
        if (engine::ui::Label* count = mParts.mMainQuestCountText.Get()) {
            count->SetText(Text::Format("({0}/{1})", quest->mQuestValue, row->require));
        }
    }
    OnOffFaces::Show(faces, !inProgress);
}

void UIWindowLobby::DrawArena() {
    const ArenaData& arena = UserManager::Instance().mUserData.mArenaData;
    if (!HasArenaRecord(arena)) {
        return;
    }
    // DrawSeason takes the season id from this copy, so it must be stored before the call.
    mAreanaData = arena;
    const int64_t now = ServerNow();
    const ArenaSeasonStateType state = SeasonStateAt(arena, now);
    // While running, the time left counts to the start of the calculation, otherwise to the season
    // end. With calc 100 and end 200, now 40 gives 60 and now 150 gives 50. In the End state the
    // value is passed on but not shown.
    const int64_t remaining = state == ArenaSeasonStateType::Running ? arena.GetSeasonCalculateTime() - now
                                                                     : arena.mSeasonEndTime - now;
    DrawSeason(state, remaining);
}

void UIWindowLobby::DrawSeason(ArenaSeasonStateType state, int64_t remaining) {
    // UpdateExpireTime compares against this to choose between a full redraw and a new countdown
    // text.
    mArenaSeasonStateType = state;
    // Any state other than Running or Calculate gets the end text.
    const int32_t nameText = state == ArenaSeasonStateType::Running     ? kSeasonRunningText
                             : state == ArenaSeasonStateType::Calculate ? kSeasonCalculateText
                                                                        : kSeasonEndText;
    if (engine::ui::Label* season = mParts.seasonNumberText.Get()) {
        season->SetText(UIUtils::GetSeasonName(nameText, mAreanaData.mSeasonID));
    }
    engine::ui::Label* countdown = mParts.seasonExpireTimeText.Get();
    if (!countdown) {
        return;
    }
    // Set in both directions, so a countdown hidden at the end of one season comes back when the
    // next one runs.
    countdown->GetGameObject().SetActive(state != ArenaSeasonStateType::End);
    if (state != ArenaSeasonStateType::End) {
        countdown->SetText(Countdown(remaining));
    }
}

// Refreshes figures only; the feature buttons, the menu animation and the board belong to SetInfo.
void UIWindowLobby::ReDraw() {
    DrawUI();
    DrawArena();
}

void UIWindowLobby::UpdateExpireTime() {
    const ArenaData& arena = UserManager::Instance().mUserData.mArenaData;
    if (HasArenaRecord(arena)) {
        mAreanaData = arena;
        const int64_t now = ServerNow();
        const ArenaSeasonStateType state = SeasonStateAt(arena, now);
        engine::ui::Label* countdown = mParts.seasonExpireTimeText.Get();
        // A change of state also affects the season name and whether the countdown is visible, so
        // it goes through the full draw instead of a text update.
        if (state != mArenaSeasonStateType) {
            DrawArena();
        } else if (countdown && state == ArenaSeasonStateType::Running) {
            countdown->SetText(Countdown(arena.GetSeasonCalculateTime() - now));
        } else if (countdown && state == ArenaSeasonStateType::Calculate) {
            // During the calculation the same label carries the season name on its first line and
            // the time left on its second.
            countdown->SetText(Text::Format("{0}\n{1}",
                                            UIUtils::GetSeasonName(kSeasonCalculateText, arena.mSeasonID),
                                            Countdown(arena.mSeasonEndTime - now)));
        }
    }
    // The reply may come after the lobby has been destroyed; the Ref then resolves to null and
    // nothing is drawn.
    const engine::Ref<UIWindowLobby> self(this);
    // Runs on each tick, with or without an arena record, so a day that rolls over while the lobby
    // is open is noticed. The redraw follows only when the callback gets true.
    UserManager::Instance().CheckSendPacketResetDailyData([self](bool sent) {
        if (UIWindowLobby* lobby = self.Get(); lobby && sent) {
            lobby->ReDraw();
        }
    });
}

void UIWindowLobby::AutoShowBoardUI() {
    UserManager::Instance().AutoShowBoardUI();
}

bool UIWindowLobby::OnKeyEscapeExcute() {
    UIManager::CallApplicationQuitDialog(nullptr);
    return true;
}

void UIWindowLobby::OnClickCloseMessage() {
    UIWindowToast::Open(GameTableManager::GetText(UIContentsSwitch::kClosedToastText),
                        UIContentsSwitch::kClosedToastSeconds);
}

void UIWindowLobby::CloseAndOpen(std::string_view windowClass, std::unique_ptr<IUIInfoData> data) {
    // Checked before Close, because closing first would leave the player with no window when the
    // target cannot open. The record is dropped in that case.
    if (!LobbyNavigation::CanOpen(windowClass)) {
        LobbyNavigation::Open(windowClass);  // says why nothing opens
        return;
    }
    Close();
    LobbyNavigation::Open(windowClass, std::move(data));
}

void UIWindowLobby::CloseMoveAndOpen(Lobby_BG_MoveType move, std::string_view windowClass,
                                     std::unique_ptr<IUIInfoData> data) {
    if (!LobbyNavigation::CanOpen(windowClass)) {
        LobbyNavigation::Open(windowClass);
        return;
    }
    Close();
    // The callback is copyable, the record is not: it waits in a shared holder.
    auto handed = std::make_shared<std::unique_ptr<IUIInfoData>>(std::move(data));
    // The name is copied into a string because the view may no longer be valid when the move ends.
    // The callback does not touch the lobby, which is already closed by then. It is good for one
    // run: moving the record out leaves the holder empty.
    LobbyNavigation::MoveBackgroundThen(move, [windowClass = std::string(windowClass), handed] {
        LobbyNavigation::Open(windowClass, std::move(*handed));
    });
}

void UIWindowLobby::CloseAndOpenAfterFetch(std::string_view windowClass, const LobbyRequest::Send& send) {
    // The lobby stays open while the fetch is pending and closes only in the reply. If it is gone
    // by then, the target window is not opened either.
    const engine::Ref<UIWindowLobby> self(this);
    LobbyRequest::Fetch(send, [self, windowClass = std::string(windowClass)] {
        if (UIWindowLobby* lobby = self.Get()) {
            lobby->CloseAndOpen(windowClass);
        }
    });
}

// Passes the live lobby to the continuation, so handlers need no Ref of their own. The reference
// is good only during that call; a further asynchronous step must take a new Ref, as
// CloseAndOpenAfterFetch does.
void UIWindowLobby::AfterDailyReset(std::function<void(UIWindowLobby&)> then) {
    const engine::Ref<UIWindowLobby> self(this);
    LobbyRequest::AfterDailyReset([self, then = std::move(then)] {
        if (UIWindowLobby* lobby = self.Get()) {
            then(*lobby);
        }
    });
}

void UIWindowLobby::OnClickStart() {
    AfterDailyReset([](UIWindowLobby& lobby) {
        // The stage callback is read after the reset check has finished, not at the click, so a
        // callback set in between is the one used.
        lobby.CloseMoveAndOpen(Lobby_BG_MoveType::DEFAULT, UIWindowReady::kWindowName,
                               std::make_unique<UIWindowCallBackData>(lobby.mChangeStageSceneCallback));
    });
}

void UIWindowLobby::OnClickCardDeck() {
    CloseMoveAndOpen(Lobby_BG_MoveType::DECK, kDeckWindow);
}

void UIWindowLobby::OnClickUpgradeCard() {
    // A record with no card: the screen opens with no target chosen and every upgradable card to choose from.
    CloseAndOpen(UIWindowUpgradeCard::kWindowName, std::make_unique<UIInfoUpgradeCardData>());
}

void UIWindowLobby::OnClickLibrary() {
    CloseAndOpen(kLibraryWindow);
}

void UIWindowLobby::OnClickDailyQuest() {
    // The button face was drawn in SetInfo and may be out of date, so the switch is asked again at
    // the click.
    if (!UIContentsSwitch::CheckOpen(ContentsType::mission)) {
        return;
    }
    // When the daily data has expired, the reset check runs first and the window opens without a
    // separate quest fetch. Otherwise the quest list is fetched before opening.
    if (UserManager::Instance().CheckInitDailyDataExpireTime()) {
        AfterDailyReset([](UIWindowLobby& lobby) { lobby.CloseAndOpen(UIWindowDailyQuest::kWindowName); });
        return;
    }
    CloseAndOpenAfterFetch(UIWindowDailyQuest::kWindowName,
                           LobbyRequest::Of<&WebManager::RequestGetAllDailyQuest>());
}

void UIWindowLobby::OnClickAchievement() {
    if (!UIContentsSwitch::CheckOpen(ContentsType::achievement)) {
        return;
    }
    // Three steps in order: the reset check, the quest fetch, then the handover. The lobby is
    // resolved again after each reply, so the chain stops quietly if it disappears.
    AfterDailyReset([](UIWindowLobby& lobby) {
        lobby.CloseAndOpenAfterFetch(UIWindowAchievement::kWindowName,
                                     LobbyRequest::Of<&WebManager::RequestGetAllAchievementQuest>());
    });
}

void UIWindowLobby::OnClickBuyCardPack() {
    CloseMoveAndOpen(Lobby_BG_MoveType::CARDPACK, kCardPackWindow, std::make_unique<UIBoolInfoData>(true));
}

void UIWindowLobby::OnClickProfile() {
    // Unlike the quest and rank buttons, this one has no feature switch and no daily reset check
    // in front of it.
    CloseAndOpenAfterFetch(UIWindowProfile::kWindowName,
                           LobbyRequest::Of<&WebManager::RequestGetAllProfile>());
}

void UIWindowLobby::OnClickRank() {
    if (!UIContentsSwitch::CheckOpen(ContentsType::ranking)) {
        return;
    }
    AfterDailyReset([](UIWindowLobby& lobby) {
        // Asked inside the continuation, so the answer reflects the state after the reset check.
        // The rank tab is fetched only when a refresh is due; otherwise the window opens at once.
        if (UserManager::Instance().CheckRankTabRefresh()) {
            lobby.CloseAndOpenAfterFetch(UIWindowRank::kWindowName,
                                         LobbyRequest::Of<&WebManager::RequestGetRankTab>());
        } else {
            lobby.CloseAndOpen(UIWindowRank::kWindowName);
        }
    });
}

void UIWindowLobby::OnClickReloadCSV() {
    // Does nothing when the scene has no WebManager. The reply is ignored, so nothing here shows
    // whether the reload worked.
    if (WebManager* web = engine::FindObjectOfType<WebManager>()) {
        web->RequestReloadServerCSV([](const RSCallBackData&) {});
    }
}

void UIWindowLobby::OnClickDiscode() {
    // Passes the configuration field itself rather than its text, which leaves reading the link to
    // LobbyLinks.
    LobbyLinks::OpenContentsLink(&FEConfiguration::discordURL);
}

void UIWindowLobby::OnClickTwitter() {
    LobbyLinks::OpenContentsLink(&FEConfiguration::twitterURL);
}

void UIWindowLobby::OnClickMedium() {
    LobbyLinks::OpenContentsLink(&FEConfiguration::mediumURL);
}

void UIWindowLobby::OnChangeLoginScene() {
    // The fade may call back after the lobby is gone, so the callback resolves the Ref first.
    const engine::Ref<UIWindowLobby> self(this);
    UIFade::FadeInOut(
        [self] {
            UIWindowLobby* lobby = self.Get();
            // The callback is empty until SetChangeSceneEvent has supplied one, and calling an
            // empty std::function throws.
            if (lobby && lobby->mChangeLoginSceneCallback) {
                lobby->mChangeLoginSceneCallback();
            }
        },
        kSignOutFadeSeconds, 0, kSignOutHoldSeconds);
}
