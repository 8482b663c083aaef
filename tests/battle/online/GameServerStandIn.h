#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "battle/IBattleServer.h"
#include "engine/core/Ref.h"
#include "tests/battle/online/GameServerWire.h"
#include "tests/battle/online/OnlineClientSync.h"

namespace online_test {

// A completion report of the local client, as the game server received it.
struct CompletionReport {
    std::int32_t mActionNum = 0;
    GamePlayActionType mActionType = GamePlayActionType::None;
    std::int64_t syncDataValue = 0;
};

// The game server, as the battle driver of one client sees it through that client's own action sync: it
// holds the login answer, takes what the client queued once per frame, relays every action (own and
// peer's) to it as a notice in number order (refusing one at or below the last relayed), answers
// completion reports, sends the all-peers-complete notice once both clients have completed an action, and
// tells of lost and restored links. The ready and start steps it drives on the battle directly, and it
// answers pings, readiness, re-confirms and the result itself. Its clocks follow the engine's real time,
// so tests move them by stepping frames.
class GameServerStandIn final : public IBattleServer {
public:
    static constexpr std::int64_t kClockBase = 1'800'000'000;

    explicit GameServerStandIn(std::int64_t ownUserKey);
    ~GameServerStandIn() override;
    GameServerStandIn(const GameServerStandIn&) = delete;
    GameServerStandIn& operator=(const GameServerStandIn&) = delete;

    // --- what the game server does on its own ---
    // Every peer is ready: the mulligan opens with that many seconds to choose, and the loading window
    // closes.
    void NoticeAllReady(std::int64_t secondsToChoose = 20);
    // The players (with their decks after the mulligan) replace the login answer's, and the battle starts.
    void NoticeGameStart();
    // An action notice, as both peers receive it.
    void NoticeAction(const GamePlayActionData& action);
    // The peer's client sends an action: numbered and stamped as that client does, relayed to both peers.
    void SendPeerAction(GamePlayActionData action);
    // The peer reports an action complete (at once unless peerCompletes is off).
    void CompleteOnPeer(std::int32_t actionNum);
    // A client lost its link to the game server, which waits that many seconds for it to come back.
    void NoticeNetworkError(std::int64_t errorUserKey, std::int64_t reConnectVaildTime);
    // The client's link is back, or, for the own client with no reconnect time left, gone for good.
    void NoticeNetworkErrorResolved(std::int64_t errorUserKey, std::int64_t reConnectVaildTime,
                                    std::int64_t remainPlayTime);

    std::int64_t Now() const;

    // --- IBattleServer ---
    void RequestGameResult(GameResultType resultType,
                           std::function<void(const RSCallBackData&)> callback) override;
    std::int64_t GetRealServerTimeLong() const override { return Now(); }
    std::int64_t GetCurrentServerTimeLong() const override { return Now(); }
    const GameServerLogin* GetGameServerLogin() const override { return &login; }
    bool IsPVPSocketState() const override { return onGameServer; }
    void ChangeServerSocket(bool bGameServer) override;
    void RequestGameIamReady(std::function<void(const RSCallBackData&)> callback) override;
    void RequestGamePlayAction(const GamePlayActionData& actionData,
                               std::function<void(const RSCallBackData&)> callback) override;
    void RequestGamePlayActionComplete(const GamePlayActionData& actionData, std::int64_t syncDataValue,
                                       std::function<void(const RSCallBackData&)> callback) override;
    void RequestGameDataSyncReConfirm(std::int64_t syncDataValue,
                                      std::function<void(const RSCallBackData&)> callback) override;
    void RequestGamePing(std::function<void(const RSCallBackData&)> callback) override;
    void GamePlayEnd() override { ++battlesLeft; }

    // --- set by the test ---
    GameServerLogin login;
    // The peer players' decks at the start notice; the login answer's when empty.
    std::vector<Duelframe::GameUserInfo> startPlayers;
    bool answerPings = true;
    bool peerCompletes = true;
    std::int64_t playTimeSeconds = 60;
    // Seconds added to both clocks.
    std::int64_t clockOffset = 0;
    bool onGameServer = true;
    // The code the result request is answered with; not 0 fails it.
    std::int32_t resultCode = 0;

    // --- what it saw ---
    std::vector<GamePlayActionData> sentActions;
    // Every notice taken by the client, in the order they were taken.
    std::vector<GamePlayActionData> takenNotices;
    std::vector<CompletionReport> completions;
    std::vector<std::int64_t> syncReconfirms;
    std::vector<GameResultType> results;
    std::vector<bool> socketSwitches;
    int readyRequests = 0;
    int battlesLeft = 0;
    int pings = 0;
    // Server time of the last ping answer.
    std::int64_t lastPingAnswer = 0;

private:
    struct Completion {
        GamePlayActionData action;
        bool local = false;
        bool peer = false;
    };

    void MarkComplete(const GamePlayActionData& action, bool local);
    void NoticeAllComplete(const GamePlayActionData& action);
    GameServerWire& Wire();
    // What the client queued since the last frame.
    void Serve();
    void ServeAction(WebRequestEvent& request);
    void ServeCompletion(WebRequestEvent& request);

    std::int64_t mOwnUserKey;
    OnlineClientSync mClient;
    engine::Ref<GameServerWire> mWire;
    std::map<std::int32_t, Completion> mCompletions;
    std::int32_t mLastRelayed = 0;
};

}  // namespace online_test
