/*
 * Plays the game server for an online client inside the test process. Each frame the wire object
 * calls Serve, which takes the client's queued requests and hands each to the handler for its
 * packet type; replies and notices go back as serialized messages, as they would from a socket.
 * Actions are recorded by number when relayed, and each completion is held until both the local
 * client and the peer have reported. Then the two sync values count as equal or not by a countdown
 * the test sets, which leads to an all-complete notice, a re-confirm or a sync error.
 */
#include "tests/battle/online/GameServerStandIn.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/BattleStageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "net/GameNoticeRouter.h"
#include "net/GamePacketBodies.h"
#include "net/GameServerOperations.h"
#include "net/WebExtensions.h"

namespace online_test {

namespace {

constexpr std::int32_t kRefusedLogin = 1008;
// Added to the present time to give the moment until which network matches stay barred.
constexpr std::int64_t kSyncErrorBarSeconds = 600;

BattleStageManager& Driver() {
    return *BattleStageManager::Instance();
}

// A server message as the socket hands it to the client: the envelope with its code and body.
template <class T>
engine::codec::Bytes Message(const T& body, std::int32_t code = 0) {
    RSPacket<T> packet;
    packet.code = code;
    packet.body = body;
    return WebExtensions::ToSerialize(packet);
}

// Gives nothing both for a packet that cannot be read and for one without a body, so handlers need
// a single check. ServeLogin reads the packet itself, since it also needs the user key from the
// envelope.
template <class T>
std::optional<T> BodyOf(const WebRequestEvent& request) {
    const auto packet = WebExtensions::OnRequestPacket<T>(request.packet);
    if (!packet || !packet->body) {
        return std::nullopt;
    }
    return *packet->body;
}

// A request that came without a callback expects no answer and is passed over.
template <class T>
void Reply(const WebRequestEvent& request, const T& body, std::int32_t code = 0) {
    if (request.callback) {
        request.callback(request, Message(body, code));
    }
}

std::vector<WebGameUserInfo> ToWire(const std::vector<GameUserInfo>& players) {
    std::vector<WebGameUserInfo> wire;
    for (const GameUserInfo& player : players) {
        WebGameUserInfo& entry = wire.emplace_back();
        entry.usn = player.usn;
        entry.nick = player.nick;
        entry.lv = player.lv;
        entry.team = player.team;
        entry.clistcnt = player.clistcnt;
        entry.arenaPoint = player.arenaPoint;
        entry.totalplaycount = player.totalplaycount;
        entry.cardlist.assign(player.cardlist.begin(), player.cardlist.end());
    }
    return wire;
}

// Both player counts are derived from the same list, so they cannot drift from the entries that
// are sent.
GSLoginPacket LoginAnswer(const GameServerLogin& room) {
    GSLoginPacket answer;
    answer.result = room.result;
    answer.team = room.team;
    answer.usercnt = static_cast<std::uint8_t>(room.userlist.size());
    answer.maxuser = 2;
    answer.svrid = room.svrid;
    answer.roomid = room.roomid;
    answer.serverTime = static_cast<std::uint32_t>(ServerClockNow());
    answer.gmode = room.gmode;
    answer.randomIndex = room.randomIndex;
    answer.firstAttackUserKey = room.firstAttackUserKey;
    answer.mulliganSelectTime = room.mulliganSelectTime;
    answer.lstcnt = static_cast<std::uint16_t>(room.userlist.size());
    answer.userlist = ToWire(room.userlist);
    answer.bReLogin = room.bReLogin;
    return answer;
}

template <class T>
std::string NameOf() {
    return GameCore::Utils::SimpleTypeName<T>();
}

}  // namespace

GameServerStandIn::GameServerStandIn(std::int64_t ownUserKey)
    : mOwnUserKey(ownUserKey), mClient(std::make_shared<OnlineClient>(ownUserKey)) {
    // Creates the wire at once; without it no frame would serve the client's requests.
    Wire();
}

GameServerStandIn::~GameServerStandIn() {
    if (GameServerWire* wire = mWire.Get()) {
        // Its routines point at this server; the object itself goes at the end of the frame.
        wire->StopAllCoroutines();
        engine::Destroy(&wire->GetGameObject());
    }
}

GameServerWire& GameServerStandIn::Wire() {
    // Made on first use, and again if the engine has destroyed the earlier one, so callers go
    // through Wire() and do not keep the reference.
    if (!mWire) {
        GameServerWire& wire = engine::GameObject::Create("GameServerWire").AddComponent<GameServerWire>();
        // A match changes scenes, and the wire with its pending deliveries has to survive that.
        engine::DontDestroyOnLoad(&wire.GetGameObject());
        wire.ServeEachFrame([this] { Serve(); });
        mWire = &wire;
    }
    return *mWire;
}

RSMatchingNoticePacketBody GameServerStandIn::MatchingNotice() const {
    RSMatchingNoticePacketBody notice;
    notice.gserverid = login.svrid;
    notice.groomid = login.roomid;
    notice.gserverip = "127.0.0.1";
    notice.gserverkey = kGameKey;
    return notice;
}

// ------------------------------------------------------------------------------------------ requests

void GameServerStandIn::Serve() {
    // Keyed by the packet's type name, which has to equal the packetType the client puts on its
    // request. A type not listed here is dropped without a reply.
    static const std::map<std::string, Handler> kHandlers = {
        {NameOf<GQLoginPacket>(), &GameServerStandIn::ServeLogin},
        {NameOf<GQIamReady>(), &GameServerStandIn::ServeReady},
        {NameOf<GQGamePlayActionPacket>(), &GameServerStandIn::ServeAction},
        {NameOf<GQGamePlayActionNoticeLogPacket>(), &GameServerStandIn::ServeNoticeLog},
        {NameOf<GQGamePlayActionCompletePacket>(), &GameServerStandIn::ServeCompletion},
        {NameOf<GQGameDataSyncReConfirmPacket>(), &GameServerStandIn::ServeReconfirm},
        {NameOf<GQGamePlayActionSyncPacket>(), &GameServerStandIn::ServeActionSync},
        {NameOf<GQGamePingPacket>(), &GameServerStandIn::ServePing},
        {NameOf<GQGameResultPacket>(), &GameServerStandIn::ServeResult},
    };
    for (WebRequestEvent& request : mClient->TakeQueued()) {
        const auto handler = kHandlers.find(request.packetType);
        if (handler != kHandlers.end()) {
            (this->*handler->second)(request);
        }
    }
}

// Admitted by the room, its game key and the player's own key.
void GameServerStandIn::ServeLogin(WebRequestEvent& request) {
    const auto packet = WebExtensions::OnRequestPacket<GQLoginPacket>(request.packet);
    const GQLoginPacket* body = packet && packet->body ? &*packet->body : nullptr;
    // The room and key must match what MatchingNotice gave out, and the envelope must carry this
    // server's own player. Any mismatch gets an empty answer with the refusal code.
    if (!body || packet->userKey != mOwnUserKey || body->roomid != login.roomid ||
        body->gamekey != kGameKey) {
        Reply(request, GSLoginPacket{}, kRefusedLogin);
        return;
    }
    Reply(request, LoginAnswer(login));
}

// Held until every peer is ready.
void GameServerStandIn::ServeReady(WebRequestEvent& request) {
    ++readyRequests;
    // One slot: a newer ready request replaces the held one, though both are counted.
    // NoticeAllReady answers it.
    mHeldReady = std::move(request);
}

void GameServerStandIn::ServeAction(WebRequestEvent& request) {
    const auto body = BodyOf<GQGamePlayActionPacket>(request);
    // A number already relayed is refused in the body's result, while the envelope's code stays 0.
    // After action 2, a second 2 is refused and 3 goes through.
    if (!body || body->gamePlayActionData.mActionNum <= mLastRelayed) {
        GSGamePlayActionPacket refused;
        refused.result = 1;
        Reply(request, refused);
        return;
    }
    // The receipt goes first, so the client has its answer before the notice makes it execute the
    // action. Both happen within the same call, with no frame between them.
    Reply(request, GSGamePlayActionPacket{});
    NoticeAction(body->gamePlayActionData);
}

// Nothing to answer but the receipt.
void GameServerStandIn::ServeNoticeLog(WebRequestEvent& request) {
    Reply(request, GSGamePlayActionNoticeLogPacket{});
}

void GameServerStandIn::ServeCompletion(WebRequestEvent& request) {
    const auto body = BodyOf<GQGamePlayActionCompletePacket>(request);
    GSGamePlayActionCompletePacket answer;
    answer.serverActionNum = mLastRelayed;
    // Sent even when the body cannot be read; in that case nothing is recorded.
    Reply(request, answer);
    if (!body) {
        return;
    }
    const GamePlayActionCompleteData& reported = body->gamePlayActionCompleteData;
    completions.push_back({reported.mActionNum, reported.mActionType, body->syncDataValue});
    // Only number and type are filled in, which is all that the later notices use.
    GamePlayActionData done;
    done.mActionNum = reported.mActionNum;
    done.mActionType = reported.mActionType;
    // The local side is marked first, because that call stores the action in the entry. If the
    // peer was marked earlier through CompleteOnPeer, this call already settles it.
    MarkComplete(done, true);
    if (peerCompletes) {
        MarkComplete(done, false);
    }
}

void GameServerStandIn::ServeReconfirm(WebRequestEvent& request) {
    const auto body = BodyOf<GQGameDataSyncReConfirmPacket>(request);
    Reply(request, GSGameDataSyncReConfirmPacket{});
    if (!body) {
        return;
    }
    // Recorded before the lookup, so tests also see a re-confirm that matches no open entry.
    syncReconfirms.push_back(body->syncDataValue);
    const auto found = mCompletions.find(body->gamePlayActionCompleteData.mActionNum);
    if (found == mCompletions.end() || !found->second.reconfirming) {
        return;
    }
    // Copied out before the erase, which ends the life of the entry that found points to.
    const GamePlayActionData action = found->second.action;
    mCompletions.erase(found);
    // The second comparison for this action. Another disagreement ends the match for the client,
    // otherwise the action closes as if the values had agreed at once.
    if (PeerDisagrees()) {
        Wire().Deliver([this] { NoticeSyncError(); });
    } else {
        Wire().Deliver([this, action] { NoticeAllComplete(action); });
    }
}

// No reply: the notices above the client's last completed number come again.
void GameServerStandIn::ServeActionSync(WebRequestEvent& request) {
    const auto body = BodyOf<GQGamePlayActionSyncPacket>(request);
    if (!body) {
        return;
    }
    actionSyncRequests.push_back(body->LastActionCompleteNumber);
    // Strictly above the client's number and in rising order: with 1, 2 and 3 recorded and a last
    // number of 1, it sends 2 and then 3. The order matters, as the client would drop 2 after
    // having taken 3. Resent notices pass through NoticeAction and so also count against
    // withheldNotices.
    for (auto entry = mRelayed.upper_bound(static_cast<std::int32_t>(body->LastActionCompleteNumber));
         entry != mRelayed.end(); ++entry) {
        Wire().Deliver([this, action = entry->second] { NoticeAction(action); });
    }
}

void GameServerStandIn::ServePing(WebRequestEvent& request) {
    // Counted even when pings go unanswered; lastPingAnswer moves only with a real reply.
    ++pings;
    if (!answerPings) {
        return;
    }
    lastPingAnswer = Now();
    Reply(request, GSGamePingPacket{});
}

void GameServerStandIn::ServeResult(WebRequestEvent& request) {
    const auto body = BodyOf<GQGameResultPacket>(request);
    if (!body) {
        return;
    }
    results.push_back(body->mResultType);
    GSGameResultPacket answer;
    answer.mGameResultData.mResultType = body->mResultType;
    // The test's resultCode travels in the envelope, so a failed result can be played while the
    // body still echoes the reported type.
    Reply(request, answer, resultCode);
}

// ------------------------------------------------------------------------------------------ notices

void GameServerStandIn::NoticeAllReady(std::int64_t secondsToChoose) {
    // Picks up a ready request that is still in the client's queue; otherwise it would be missed
    // here and held with nobody to answer it.
    Serve();
    GSIamReadyNotice notice;
    notice.usn = mOwnUserKey;
    notice.readyAll = 1;
    // A moment, not a duration: at time 1000 with 30 seconds to choose, 1030 is sent.
    notice.mulliganSelectTime = static_cast<std::int32_t>(Now() + secondsToChoose);
    if (mHeldReady) {
        // The slot is emptied before the reply runs the client's callback, so the request is
        // answered once and a new one can be held.
        const WebRequestEvent request = *std::exchange(mHeldReady, std::nullopt);
        Reply(request, notice);
        return;
    }
    // With no request held, the same notice is handed straight to the client's response handler.
    mClient->Operations().OnResponseGameIamReady({}, Message(notice));
}

void GameServerStandIn::NoticeGameStart() {
    GSGameStartNoticePacket notice;
    notice.mRemainPlayTime = Now() + playTimeSeconds;
    // A test can start the game with other player data than the login gave; an empty startPlayers
    // falls back to the login's list.
    notice.userlist = ToWire(startPlayers.empty() ? login.userlist : startPlayers);
    notice.lstcnt = static_cast<std::uint16_t>(notice.userlist.size());
    mClient->Notices().OnResponseGameStartNotice({}, Message(notice));
}

void GameServerStandIn::NoticeAction(const GamePlayActionData& action) {
    // The maximum keeps a repeated older notice from lowering the mark, which would let used
    // numbers pass ServeAction again.
    mLastRelayed = std::max(mLastRelayed, action.mActionNum);
    // Recorded before the withholding check, so a notice that never arrived can still be found by
    // ServeActionSync.
    mRelayed[action.mActionNum] = action;
    if (withheldNotices > 0) {
        --withheldNotices;
        return;
    }
    const std::int32_t before = Driver().GetLastCompleteActionNumber();
    GSGamePlayActionNoticePacket notice;
    notice.gamePlayActionData = action;
    mClient->Notices().OnResponseGamePlayActionNotice({}, Message(notice));
    // The client's handler runs within the call above, so a changed number shows that this notice
    // was taken. A stale one leaves it unchanged and is not listed.
    if (Driver().GetLastCompleteActionNumber() != before) {
        takenNotices.push_back(action);
    }
}

void GameServerStandIn::SendPeerAction(GamePlayActionData action) {
    BattleStageManager& driver = Driver();
    // The number is fixed now, but the notice arrives a frame later. Two calls in one frame would
    // both get, say, 2, and the second would be dropped as stale; let the first arrive before
    // sending the next.
    action.mActionNum = driver.GetLastCompleteActionNumber() + 1;
    // Uses the local client's own value, so the peer appears to be in step; it is 0 when there is
    // no unit manager yet.
    action.syncDataValue =
        driver.GetUnitBaseManager() ? driver.GetUnitBaseManager()->GetAllUnitSyncData() : 0;
    Wire().Deliver([this, action] { NoticeAction(action); });
}

void GameServerStandIn::CompleteOnPeer(std::int32_t actionNum) {
    auto found = mCompletions.find(actionNum);
    if (found == mCompletions.end()) {
        // The peer may finish first. The entry then holds just this mark, and the local report
        // later fills in the action and settles it.
        mCompletions[actionNum].peer = true;
        return;
    }
    MarkComplete(found->second.action, false);
}

void GameServerStandIn::NoticeNetworkError(std::int64_t errorUserKey, std::int64_t reConnectVaildTime) {
    GSNetworkErrorNoticePacket notice;
    notice.errorUserKey = errorUserKey;
    notice.reConnectVaildTime = reConnectVaildTime;
    mClient->Notices().OnResponseGameNetworkErrorNotice({}, Message(notice));
}

void GameServerStandIn::NoticeNetworkErrorResolved(std::int64_t errorUserKey, std::int64_t reConnectVaildTime,
                                                   std::int64_t remainPlayTime) {
    GSNetworkErrorResolvedNoticePacket notice;
    notice.errorUserKey = errorUserKey;
    notice.reConnectVaildTime = reConnectVaildTime;
    notice.remainPlayTime = remainPlayTime;
    // Lets the client compare with its own last number and ask for what it missed: 2 here against
    // 1 there leads to an action sync request.
    notice.serverActionNum = mLastRelayed;
    mClient->Notices().OnResponseGameNetworkErrorResolvedNotice({}, Message(notice));
}

// --------------------------------------------------------------------------------------- completions

void GameServerStandIn::MarkComplete(const GamePlayActionData& action, bool local) {
    Completion& entry = mCompletions[action.mActionNum];
    if (local) {
        entry.action = action;
        entry.local = true;
    } else {
        entry.peer = true;
    }
    // An entry waiting for its re-confirm stays in the map, and this check keeps a further mark
    // from settling it a second time.
    if (entry.local && entry.peer && !entry.reconfirming) {
        Settle(action.mActionNum);
    }
}

void GameServerStandIn::Settle(std::int32_t actionNum) {
    Completion& entry = mCompletions[actionNum];
    // A copy, because the entry may be erased below and the notice is sent a frame later.
    const GamePlayActionData done = entry.action;
    if (PeerDisagrees()) {
        // The entry is kept with this mark, which ServeReconfirm looks for; without it the
        // client's re-confirm would be ignored.
        entry.reconfirming = true;
        Wire().Deliver([this, done] { NoticeReconfirm(done); });
        return;
    }
    mCompletions.erase(actionNum);
    Wire().Deliver([this, done] { NoticeAllComplete(done); });
}

// Asking has a side effect: each call that returns true uses up one disagreement, so it must be
// called once for each comparison.
bool GameServerStandIn::PeerDisagrees() {
    if (peerSyncDisagreements <= 0) {
        return false;
    }
    --peerSyncDisagreements;
    return true;
}

void GameServerStandIn::NoticeAllComplete(const GamePlayActionData& action) {
    GSGamePlayActionAllPlayerCompleteNoticePacket notice;
    // The play time is the moment the next turn runs out, counted from when this notice is sent
    // and not from when the action was reported.
    notice.gamePlayActionCompleteData = {action.mActionNum, action.mActionType, Now() + playTimeSeconds};
    mClient->Notices().OnResponseGamePlayActionCompleteNotice({}, Message(notice));
}

void GameServerStandIn::NoticeReconfirm(const GamePlayActionData& action) {
    GSDataSyncErrorReConfirmNoticePacket notice;
    // Names the action to confirm again; the play time is left at 0, since the action is not
    // closed yet.
    notice.gamePlayActionCompleteData = {action.mActionNum, action.mActionType, 0};
    mClient->Notices().OnResponseDataSyncErrorReConfirmNotice({}, Message(notice));
}

void GameServerStandIn::NoticeSyncError() {
    GSDataSyncErrorNoticePacket notice;
    notice.todaySyncErrorCount = 1;
    notice.pvpModeEntryTimeLimit = Now() + kSyncErrorBarSeconds;
    mClient->Notices().OnResponseDataSyncErrorNotice({}, Message(notice));
}

}  // namespace online_test
