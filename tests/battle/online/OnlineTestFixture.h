#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/UIInfoDisconnectMessageData.h"
#include "tests/battle/driver/DriverTestFixture.h"
#include "tests/battle/online/GameServerStandIn.h"
#include "tests/battle/online/OnlineSides.h"
#include "tests/battle/online/PeerUnitPhaseWatch.h"

namespace online_test {

constexpr std::int64_t kPeerKey = 88;
constexpr std::int32_t kPvpStage = 201;
constexpr std::int32_t kFriendStage = 102;
constexpr std::int32_t kRandomIndex = 17;

// What the battle screen of an online battle was asked to show.
struct OnlineViewLog {
    std::vector<UIInfoDisconnectMessageData> openedPopups;
    std::vector<PVPDisconnectMessageType> closedPopups;
    struct Toast {
        std::string text;
        float startDelay = 0;
        float seconds = 0;
    };
    std::vector<Toast> systemToasts;
    struct Result {
        std::int32_t stageIndex = 0;
        GameResultType result = GameResultType::DRAW;
    };
    std::vector<Result> resultWindows;
    std::vector<UIMulliganPopupData> mulligans;
    std::vector<std::int32_t> errorPopups;
    int replayDataErrors = 0;
    int loadingEnds = 0;
    bool popupOpen = false;
};

class OnlineStageView final : public IBattleStageView {
public:
    explicit OnlineStageView(std::shared_ptr<OnlineViewLog> log) : mLog(std::move(log)) {}
    void OpenDisconnectPopup(const UIInfoDisconnectMessageData& data) override {
        mLog->openedPopups.push_back(data);
    }
    void CloseDisconnectPopup(PVPDisconnectMessageType type) override { mLog->closedPopups.push_back(type); }
    void ShowSystemToast(const std::string& text, float startDelay, float seconds) override {
        mLog->systemToasts.push_back({text, startDelay, seconds});
    }
    bool IsBattlePopupOpen() const override { return mLog->popupOpen; }
    void OpenGameResult(std::int32_t stageIndex, GameResultType result) override {
        mLog->resultWindows.push_back({stageIndex, result});
    }
    void OpenMulligan(const UIMulliganPopupData& data, MulliganDone onComplete) override {
        mLog->mulligans.push_back(data);
        onComplete(data.lMulliganCardData);
    }
    void EndSceneLoading() override { ++mLog->loadingEnds; }
    void ShowResultErrorPopup(std::int32_t code, std::function<void()> onClose) override {
        mLog->errorPopups.push_back(code);
        onClose();
    }
    void ShowReplayDataError(const std::string& /*text*/, std::function<void()> onAnswer) override {
        ++mLog->replayDataErrors;
        onAnswer();
    }

private:
    std::shared_ptr<OnlineViewLog> mLog;
};

// The driver tables with a game-server stand-in and two players' decks; values of the battle configuration
// may be changed before SetUp.
class OnlineFixture : public driver_test::DriverTestFixture {
protected:
    void SetUp() override;
    // A failed test shows the battle's log.
    void TearDown() override;
    std::string EditTable(std::string_view path, std::string text) override;

    // Enters the online stage with both sides' turn logic (none: the side waits) and takes it through the
    // ready and start notices to the first turn. The local side moves first unless told otherwise.
    void EnterOnline(OnlineSideFactory::HooksMaker hooks = nullptr, bool localFirst = true,
                     StageModeType mode = StageModeType::PVP);
    // Enters the scene and stops while every peer is getting ready.
    void EnterOnlineScene(bool localFirst = true, StageModeType mode = StageModeType::PVP);
    // The client signs in to the game server's room, as it does once matched; the battle stage reads the
    // login answer.
    void SignInToGameServer();
    // Steps frames until the predicate holds, at most that many seconds; false when it never did.
    bool StepFramesUntil(const std::function<bool()>& predicate, double maxSeconds);
    // Both sides played by the computer player's choices, through the online paths.
    OnlineSideFactory::HooksMaker ComputerOnBothSides();
    // Leaves the battle and stands up a fresh game server and screen for the next one.
    void LeaveForNextBattle();
    // A game server and its client for the next battle.
    void StandUpGameServer();
    bool IsLocalTurn();
    bool IsPeerTurn();

    static std::vector<CardData> SampleDeck();
    // The two players of the login answer, the peer first.
    static std::vector<Duelframe::GameUserInfo> Players();

    // Keyword → value of the battle (config_BE) and contents (config_FE) configuration.
    std::map<std::string, std::string> conf;
    // Where the login answer starts the shared random table.
    std::int64_t randomIndex = kRandomIndex;
    // The players of the login answer; Players() when empty.
    std::vector<Duelframe::GameUserInfo> loginPlayers;
    std::shared_ptr<GameServerStandIn> gameServer;
    // The local player's network client, the driver's server client.
    std::shared_ptr<OnlineClient> client;
    std::shared_ptr<OnlineViewLog> onlineView = std::make_shared<OnlineViewLog>();
    engine::Ref<PeerUnitPhaseWatch> peerWatch;
};

}  // namespace online_test
