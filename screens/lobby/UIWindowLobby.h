#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"
#include "net/ArenaData.h"
#include "screens/lobby/LobbyRequest.h"
#include "shell/ArenaSeasonStateType.h"
#include "ui/ILobbyBackground.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIOnOff.h"

// The lobby hub: the player's head, the day's main quest, the season with its countdown and one button per
// lobby feature. A feature button checks its switch and fetches what its window needs before the lobby hands
// over to it; the lobby closes itself when it does.
class UIWindowLobby : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowLobby";
    static constexpr const char* kTemplatePath = "UI/UIWindowLobby";
    static constexpr float kBoardDelaySeconds = 1.5f;
    static constexpr float kExpireTimeRepeatSeconds = 1;
    static constexpr const char* kAutoShowBoardUI = "AutoShowBoardUI";
    static constexpr const char* kUpdateExpireTime = "UpdateExpireTime";
    static constexpr const char* kFirstEntryTrigger = "_firstEntry";
    static constexpr const char* kMenuTransitionTrigger = "_menuTransition";
    static constexpr int32_t kSeasonRunningText = 1020001;
    static constexpr int32_t kSeasonCalculateText = 1020017;
    static constexpr int32_t kSeasonEndText = 1020018;

    // What the template hands the window; any part may be missing.
    struct Parts {
        engine::Ref<engine::ui::Label> mUserNameText;
        engine::Ref<engine::ui::AtlasSprite> mTierIcon;
        engine::Ref<engine::ui::Label> mTierPointText;
        engine::Ref<engine::ui::Label> mMainQuestCountText;
        engine::Ref<engine::Animator> mMenuAni;
        engine::Ref<engine::ui::Label> seasonNumberText;
        engine::Ref<engine::ui::Label> seasonExpireTimeText;
        engine::Ref<engine::GameObject> TempReloadCSVBtn;
        UIOnOff daliyQuestBtn;
        UIOnOff achievementBtn;
        UIOnOff rankingBtn;
        UIOnOff battleLogBtn;
        UIOnOff daliyMainQuestCompletOnOff;
        engine::Ref<engine::GameObject> dailyQuestBadge;
        engine::Ref<engine::GameObject> achievementQuestBadge;
    };

    void SetParts(Parts parts) { mParts = std::move(parts); }
    const Parts& GetParts() const { return mParts; }

    void SetChangeSceneEvent(std::function<void()> stageSceneCallback,
                             std::function<void()> loginSceneCallback);

    void DrawUI();
    // The player's name, tier point and tier icon.
    void DrawHeadUI();
    void DrawArena();
    void ReDraw();
    void UpdateExpireTime();
    // The badge redraw a daily-data reply asks for; the lobby's own marks do not follow it.
    void DrawBadge() {}
    void AutoShowBoardUI();
    ArenaSeasonStateType GetArenaSeasonStateType() const { return mArenaSeasonStateType; }

    void OnClickStart();
    void OnClickCardDeck();
    void OnClickUpgradeCard();
    void OnClickLibrary();
    void OnClickDailyQuest();
    void OnClickAchievement();
    void OnClickBuyCardPack();
    void OnClickProfile();
    void OnClickRank();
    void OnClickReloadCSV();
    void OnClickDiscode();
    void OnClickTwitter();
    void OnClickMedium();
    void OnChangeLoginScene();
    void OnClickCloseMessage();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    // The back action asks whether to quit.
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }

private:
    void DrawFeatureFaces();
    void DrawMainQuest();
    // The season's name and countdown for the state now is in.
    void DrawSeason(ArenaSeasonStateType state, int64_t remaining);
    // Closes the lobby and opens the window; the lobby stays when the window cannot open.
    void CloseAndOpen(std::string_view windowClass, std::unique_ptr<IUIInfoData> data = nullptr);
    // Fetches, then closes the lobby and opens the window.
    void CloseAndOpenAfterFetch(std::string_view windowClass, const LobbyRequest::Send& send);
    // The background move first, then the window; the lobby stays when the window cannot open.
    // The daily reset check, then `then` on this lobby while it lives.
    void AfterDailyReset(std::function<void(UIWindowLobby&)> then);
    void CloseMoveAndOpen(Lobby_BG_MoveType move, std::string_view windowClass,
                          std::unique_ptr<IUIInfoData> data = nullptr);

    Parts mParts;
    std::function<void()> mChangeLoginSceneCallback;
    std::function<void()> mChangeStageSceneCallback;
    ArenaSeasonStateType mArenaSeasonStateType = ArenaSeasonStateType::None;
    ArenaData mAreanaData;
};
