#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "battle/GameServerLogin.h"
#include "engine/core/Ref.h"
#include "net/MatchPacketBodies.h"
#include "tests/battle/online/GameServerWire.h"
#include "tests/battle/online/OnlineClient.h"

namespace online_test {

// A completion report of the local client, as the game server received it.
struct CompletionReport {
    std::int32_t mActionNum = 0;
    GamePlayActionType mActionType = GamePlayActionType::None;
    std::int64_t syncDataValue = 0;
};

// The game server of one room, as the local client meets it: once per frame it takes what the client
// queued and answers as a server does — the login by room and game key, readiness, pings, the result;
// every action (own and peer's) relayed to the client as a notice in number order (one at or below the last
// relayed refused), completions compared by their sync values (equal: the all-complete notice; different:
// a re-confirm; still different: the sync error), and the action-sync request answered by sending the
// notices above the client's last completed number again. What the server pushes on its own (both
// peers ready, the start, link loss) the test calls for. The peer's client is played by the test through
// this server.
class GameServerStandIn final {
public:
    static constexpr std::uint32_t kGameKey = 7301;

    explicit GameServerStandIn(std::int64_t ownUserKey);
    ~GameServerStandIn();
    GameServerStandIn(const GameServerStandIn&) = delete;
    GameServerStandIn& operator=(const GameServerStandIn&) = delete;

    // The local player's client, the battle driver's server client.
    const std::shared_ptr<OnlineClient>& Client() const { return mClient; }
    // The matching notice that names this server's room.
    RSMatchingNoticePacketBody MatchingNotice() const;
    std::int64_t Now() const { return ServerClockNow(); }

    // --- what the game server does on its own ---
    // Every peer is ready: the mulligan opens with that many seconds to choose. A held ready request is
    // answered with it; otherwise it comes as a notice.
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

    // --- set by the test ---
    // The room, as the login answer gives it.
    GameServerLogin login;
    // The peer players' decks at the start notice; the login answer's when empty.
    std::vector<Duelframe::GameUserInfo> startPlayers;
    bool answerPings = true;
    bool peerCompletes = true;
    // The peer's next reports of a sync value (completions and re-confirms) that differ from the client's.
    int peerSyncDisagreements = 0;
    // The next action notices to the client that are lost on the way.
    int withheldNotices = 0;
    std::int64_t playTimeSeconds = 60;
    // The code the result request is answered with; not 0 fails it.
    std::int32_t resultCode = 0;

    // --- what it saw ---
    // Every notice taken by the client, in the order they were taken.
    std::vector<GamePlayActionData> takenNotices;
    std::vector<CompletionReport> completions;
    std::vector<std::int64_t> syncReconfirms;
    std::vector<GameResultType> results;
    // The last completed number of each action-sync request.
    std::vector<std::int64_t> actionSyncRequests;
    int readyRequests = 0;
    int pings = 0;
    // Server time of the last ping answer.
    std::int64_t lastPingAnswer = 0;

private:
    struct Completion {
        GamePlayActionData action;
        bool local = false;
        bool peer = false;
        bool reconfirming = false;
    };
    using Handler = void (GameServerStandIn::*)(WebRequestEvent&);

    GameServerWire& Wire();
    // What the client queued since the last frame.
    void Serve();
    void ServeLogin(WebRequestEvent& request);
    void ServeReady(WebRequestEvent& request);
    void ServeAction(WebRequestEvent& request);
    void ServeNoticeLog(WebRequestEvent& request);
    void ServeCompletion(WebRequestEvent& request);
    void ServeReconfirm(WebRequestEvent& request);
    void ServeActionSync(WebRequestEvent& request);
    void ServePing(WebRequestEvent& request);
    void ServeResult(WebRequestEvent& request);

    void MarkComplete(const GamePlayActionData& action, bool local);
    // Both peers have reported: their sync values decide.
    void Settle(std::int32_t actionNum);
    bool PeerDisagrees();
    void NoticeAllComplete(const GamePlayActionData& action);
    void NoticeReconfirm(const GamePlayActionData& action);
    void NoticeSyncError();

    std::int64_t mOwnUserKey;
    std::shared_ptr<OnlineClient> mClient;
    engine::Ref<GameServerWire> mWire;
    std::map<std::int32_t, Completion> mCompletions;
    // Every relayed action by number, for the action-sync request.
    std::map<std::int32_t, GamePlayActionData> mRelayed;
    std::int32_t mLastRelayed = 0;
    std::optional<WebRequestEvent> mHeldReady;
};

}  // namespace online_test
