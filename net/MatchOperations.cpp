/*
 * Sends the requests around a battle and applies the replies that carry something to keep or show.
 * A request method fills a body and hands it to GuardedSend with the caller's callback and the
 * same handler that RegisterHandlers binds; the handler parses the reply and ends with Answer. The
 * matching notice stands apart, as no method here requests it: it replaces the kept server info
 * and then starts the switch to that server. The play and view seams are reached through mSeams at
 * the moment of use, so they must be set before a request or reply needs them.
 */
#include "net/MatchOperations.h"

#include <utility>

#include "net/MatchPacketBodies.h"

namespace {

// Shared by the plain match, the solo match and the cancel, so the path alone does not tell these
// requests apart; their body types do.
constexpr const char* kMatchingPath = "api/game/Matching";
constexpr const char* kSoloGameResultPath = "api/solo/game/result";
constexpr const char* kCrashErrorGameResultPath = "api/crash/game/result";
constexpr const char* kReplayGamePath = "api/game/replay";

// Builds the replay that the play seam takes. The user list goes through FromWire because the
// reply holds it as WebGameUserInfo; the other members are assigned directly. A member added to
// the reply reaches the replay only if it is copied here too.
ReplayGameData ToReplay(const RSReplayGamePacket& body) {
    ReplayGameData replay;
    replay.usn = body.usn;
    replay.mResultType = body.mResultType;
    replay.randomIndex = body.randomIndex;
    replay.firstAttackUserKey = body.firstAttackUserKey;
    replay.userlist = GameUserInfo::FromWire(body.userlist);
    replay.actionData = body.actionData;
    return replay;
}

}  // namespace

// The first four arguments are held by reference and must outlive this object. The callback is
// moved in and must not be empty, because calling an empty std::function throws.
MatchOperations::MatchOperations(LobbyRequests& requests, PlayerStateWriter& state, GameSeams& seams,
                                 GameServerSession& session, EnterGameServer enterGameServer)
    : mRequests(requests),
      mState(state),
      mSeams(seams),
      mSession(session),
      mEnterGameServer(std::move(enterGameServer)) {}

// The socket's handlers point at this object, so it must neither move nor be destroyed while
// events can still arrive.
void MatchOperations::RegisterHandlers(SocketIO::SocketIOComponent& socket) {
    mRequests.On<RQMatchingPacketBody, RSMatchingPacketBody>(socket, this,
                                                             &MatchOperations::OnResponseMatching);
    mRequests.On<RQSoloGamePacketBody, RSSoloGamePacketBody>(socket, this,
                                                             &MatchOperations::OnResponseSoloMatching);
    mRequests.On<RQMatchingCancelPacketBody, RSMatchingCancelPacketBody>(
        socket, this, &MatchOperations::OnResponseMatchingCancel);
    mRequests.On<RQCrashErrorGameResultPacket, RSCrashErrorGameResultPacket>(
        socket, this, &MatchOperations::OnResponseCrashErrorGameResult);
    mRequests.On<RQReplayGamePacket, RSReplayGamePacket>(socket, this,
                                                         &MatchOperations::OnResponseReplayGameData);
    mRequests.On<RQSoloGameResultPacket, RSSoloGameResultPacket>(socket, this,
                                                                 &MatchOperations::OnResponseSoloGameResult);
    // A notice: nobody waits under its name.
    mRequests.On<RSMatchingNoticePacketBody, RSMatchingNoticePacketBody>(
        socket, this, &MatchOperations::OnResponseMatchingNotice);
}

// A deck id has 16 bits: 65536 passed from a wider integer would be sent as 0.
void MatchOperations::RequestMatching(std::int32_t selectStageIndex, std::uint16_t selectDeckid,
                                      const std::string& password,
                                      LobbyRequests::ResponseCallback responseCallback) {
    RQMatchingPacketBody body;
    body.stageIndex = selectStageIndex;
    body.deckid = selectDeckid;
    body.roomPassword = password;
    mRequests.GuardedSend(kMatchingPath, body, std::move(responseCallback), this,
                          &MatchOperations::OnResponseMatching);
}

void MatchOperations::RequesSoloMatching(std::int32_t nStageIndex, std::uint16_t selectDeckid,
                                         LobbyRequests::ResponseCallback responseCallback) {
    RQSoloGamePacketBody body;
    body.stageindex = nStageIndex;
    body.deckid = selectDeckid;
    mRequests.GuardedSend(kMatchingPath, body, std::move(responseCallback), this,
                          &MatchOperations::OnResponseSoloMatching);
}

// bAuto travels to the server, and OnResponseMatchingCancel gives the view the flag in the reply,
// not this one.
void MatchOperations::RequestMatchingCancel(bool bAuto, LobbyRequests::ResponseCallback responseCallback) {
    RQMatchingCancelPacketBody body;
    body.bAutoCancel = bAuto;
    mRequests.GuardedSend(kMatchingPath, body, std::move(responseCallback), this,
                          &MatchOperations::OnResponseMatchingCancel);
}

void MatchOperations::RequestCrashErrorGameResult(std::int32_t nRoomid,
                                                  LobbyRequests::ResponseCallback callback) {
    RQCrashErrorGameResultPacket body;
    body.roomid = nRoomid;
    mRequests.GuardedSend(kCrashErrorGameResultPath, body, std::move(callback), this,
                          &MatchOperations::OnResponseCrashErrorGameResult);
}

// Both ids are 64-bit integers with logSN first, so swapped arguments compile and ask for a
// different replay.
void MatchOperations::RequestReplayGameData(std::int64_t logSN, std::int64_t usn,
                                            LobbyRequests::ResponseCallback responseCallback) {
    RQReplayGamePacket body;
    body.usn = usn;
    body.battleLogSN = logSN;
    mRequests.GuardedSend(kReplayGamePath, body, std::move(responseCallback), this,
                          &MatchOperations::OnResponseReplayGameData);
}

void MatchOperations::RequestSoloGameResult(GameResultType resultType,
                                            LobbyRequests::ResponseCallback responseCallback) {
    RQSoloGameResultPacket body;
    // The stage is read when the result is sent, not when the battle starts, so call this while
    // the play seam still reports the stage that was played.
    body.stageindex = mSeams.play->GetCurrentPlayStageIndex();
    body.mResultType = resultType;
    mRequests.GuardedSend(kSoloGameResultPath, body, std::move(responseCallback), this,
                          &MatchOperations::OnResponseSoloGameResult);
}

// Changes no state: the reply only answers the caller, and the match itself is announced by the
// notice.
void MatchOperations::OnResponseMatching(const WebRequestEvent& request, engine::codec::ByteView data) {
    LobbyRequests::Answer(request, mRequests.Parse<RSMatchingPacketBody>(data));
}

void MatchOperations::OnResponseSoloMatching(const WebRequestEvent& request, engine::codec::ByteView data) {
    LobbyRequests::Answer(request, mRequests.Parse<RSSoloGamePacketBody>(data));
}

void MatchOperations::OnResponseMatchingCancel(const WebRequestEvent& request, engine::codec::ByteView data) {
    const RSCallBackData result = mRequests.Parse<RSMatchingCancelPacketBody>(data, [this](const auto& body) {
        // The window may already be closed when the reply arrives; the view is then left alone,
        // but the caller is still answered.
        if (mSeams.view->IsMatchingWindowOpen()) {
            mSeams.view->CancelMatching(body.bAutoCancel);
        }
    });
    LobbyRequests::Answer(request, result);
}

void MatchOperations::OnResponseCrashErrorGameResult(const WebRequestEvent& request,
                                                     engine::codec::ByteView data) {
    const RSCallBackData result =
        mRequests.Parse<RSCrashErrorGameResultPacket>(data, [this](const auto& body) {
            // When Required yields no pointer, the stored arena data stays as it was.
            if (const WebArenaData* arena =
                    LobbyRequests::Required(body.arenaData, "RSCrashErrorGameResultPacket", "arenaData")) {
                mState.SetArenaData(arena);
            }
        });
    LobbyRequests::Answer(request, result);
}

void MatchOperations::OnResponseReplayGameData(const WebRequestEvent& request, engine::codec::ByteView data) {
    const RSCallBackData result = mRequests.Parse<RSReplayGamePacket>(
        data, [this](const RSReplayGamePacket& body) { mSeams.play->SetReplayGameData(ToReplay(body)); });
    LobbyRequests::Answer(request, result);
}

void MatchOperations::OnResponseSoloGameResult(const WebRequestEvent& request, engine::codec::ByteView data) {
    const RSCallBackData result = mRequests.Parse<RSSoloGameResultPacket>(data, [this](const auto& body) {
        UIGameReultData window;
        window.stageIndex = body.stageindex;
        // The result shown and acted on is the one in the reply, not the one RequestSoloGameResult
        // sent.
        window.mResult = body.mGameResultData.mResultType;
        // Only a win stores progress. After a PVE win with stageindex 7 and clearstageindex 8, the
        // PVE stage index becomes 8 while the window is given 7; after a draw the window opens and
        // both indexes stay as they were.
        if (window.mResult == GameResultType::WIN) {
            const std::optional<StageModeType> mode = mSeams.play->GetSelectStageMode();
            // An empty optional compares unequal to every mode, so with no selected stage mode
            // neither index changes.
            if (mode == StageModeType::PVE) {
                mState.SetPVEStageIndex(body.clearstageindex);
            } else if (mode == StageModeType::Tutorial) {
                mState.SetTutorialStageIndex(body.clearstageindex);
            }
        }
        // Opened after the progress is stored, so anything the window reads from the state is up
        // to date.
        mSeams.view->OpenGameResult(window);
    });
    LobbyRequests::Answer(request, result);
}

void MatchOperations::OnResponseMatchingNotice(const WebRequestEvent& request, engine::codec::ByteView data) {
    // Cleared before parsing, so that a notice that cannot be read leaves no server info rather
    // than that of an earlier match.
    mSession.mGSGameServerInfo.reset();
    const RSCallBackData result = mRequests.Parse<RSMatchingNoticePacketBody>(data, [this](const auto& body) {
        // Stored before the switch, because mEnterGameServer takes no arguments and works from the
        // kept notice.
        mSession.mGSGameServerInfo = body;
        mEnterGameServer();
    });
    LobbyRequests::Answer(request, result);
}
