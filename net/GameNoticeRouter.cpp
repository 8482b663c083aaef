/*
 * Applies the game server's pushed notices to the running match. RegisterHandlers ties each notice
 * type to a handler; a handler parses the body, acts on the driver, view, session or player state,
 * and then passes the outcome to LobbyRequests::Answer. Relayed actions and their all-complete
 * reports are filtered by two separate counters kept in the driver, so repeats have no second
 * effect. A match can end here through the game-end notice, an expired reconnect time, a sync
 * error or a closed room, and the last two share one dialog.
 */
#include "net/GameNoticeRouter.h"

#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "net/GamePacketBodies.h"
#include "tables/GameTableManager.h"

namespace {

// Builds the shared tail of the log lines; action 12 of user 345 gives "12 user - 345".
std::string NumberAndUser(const GamePlayActionData& action) {
    return std::to_string(action.mActionNum) + " user - " + std::to_string(action.mPlayerUserKey);
}

}  // namespace

// Apart from the moved switch function, the router keeps references, so these objects must outlive
// it. The driver, view and play pointers are read from mSeams when a notice arrives and must be
// set by then.
GameNoticeRouter::GameNoticeRouter(LobbyRequests& requests, PlayerStateWriter& state, GameSeams& seams,
                                   GameServerSession& session, ActionSyncWaits& waits,
                                   GameServerOperations& gameServer,
                                   GameServerOperations::ServerSwitch switchSocket)
    : mRequests(requests),
      mState(state),
      mSeams(seams),
      mSession(session),
      mWaits(waits),
      mGameServer(gameServer),
      mSwitchSocket(std::move(switchSocket)) {}

// The handlers are bound to this object, so it has to stay alive as long as the socket can still
// deliver events to them.
void GameNoticeRouter::RegisterHandlers(SocketIO::SocketIOComponent& socket) {
    // Notices are looked up under their own names, so no caller waits for them.
    mRequests.On<GSGameStartNoticePacket, GSGameStartNoticePacket>(
        socket, this, &GameNoticeRouter::OnResponseGameStartNotice);
    mRequests.On<GSGamePlayActionNoticePacket, GSGamePlayActionNoticePacket>(
        socket, this, &GameNoticeRouter::OnResponseGamePlayActionNotice);
    mRequests
        .On<GSGamePlayActionAllPlayerCompleteNoticePacket, GSGamePlayActionAllPlayerCompleteNoticePacket>(
            socket, this, &GameNoticeRouter::OnResponseGamePlayActionCompleteNotice);
    mRequests.On<GSDataSyncErrorReConfirmNoticePacket, GSDataSyncErrorReConfirmNoticePacket>(
        socket, this, &GameNoticeRouter::OnResponseDataSyncErrorReConfirmNotice);
    mRequests.On<GSDataSyncErrorNoticePacket, GSDataSyncErrorNoticePacket>(
        socket, this, &GameNoticeRouter::OnResponseDataSyncErrorNotice);
    mRequests.On<GSNetworkErrorNoticePacket, GSNetworkErrorNoticePacket>(
        socket, this, &GameNoticeRouter::OnResponseGameNetworkErrorNotice);
    mRequests.On<GSNetworkErrorResolvedNoticePacket, GSNetworkErrorResolvedNoticePacket>(
        socket, this, &GameNoticeRouter::OnResponseGameNetworkErrorResolvedNotice);
    mRequests.On<GSGameEndNotice, GSGameEndNotice>(socket, this, &GameNoticeRouter::OnResponseGameEndNotice);
    mRequests.On<GSGameRoomExplodeNotice, GSGameRoomExplodeNotice>(
        socket, this, &GameNoticeRouter::OnResponseGameRoomExplodeNotice);
}

void GameNoticeRouter::OnResponseGameStartNotice(const WebRequestEvent& request,
                                                 engine::codec::ByteView data) {
    const RSCallBackData result =
        mRequests.Parse<GSGameStartNoticePacket>(data, [this](const GSGameStartNoticePacket& body) {
            mSeams.view->CloseMulliganWindow();
            // Without a kept login there is nowhere to put the players; the list is then dropped,
            // but the battle still starts. Otherwise the notice's list replaces the one from the
            // login, and pointers into the old list become invalid.
            if (mSession.mGSLogin) {
                mSession.mGSLogin->userlist = GameUserInfo::FromWire(body.userlist);
            }
            // The remaining time is handed over before StartGame, so it is already in the driver
            // when the battle begins.
            mSeams.driver->SetRemainPlayTime(body.mRemainPlayTime);
            mSeams.driver->StartGame();
        });
    LobbyRequests::Answer(request, result);
}

void GameNoticeRouter::OnResponseGamePlayActionNotice(const WebRequestEvent& request,
                                                      engine::codec::ByteView data) {
    // This handler works on the pipeline's reply itself instead of using Parse, because it needs
    // the code and the body separately to choose the status for the notice log.
    const auto reply = mRequests.GetPipeline().OnResponsePacket<GSGamePlayActionNoticePacket>(data, true);
    RSCallBackData result;
    // An unreadable notice is answered with a default result and no notice log is requested.
    if (!reply) {
        LobbyRequests::Answer(request, result);
        return;
    }
    result.code = reply->code;
    // CodeError stands unless the code is zero. A zero code without a body counts as Taken, since
    // there is no action to execute.
    NoticeLogStatus status = NoticeLogStatus::CodeError;
    if (reply->code == 0) {
        result.OnResponse(*reply);
        status = reply->body ? TakeActionNotice(reply->body->gamePlayActionData) : NoticeLogStatus::Taken;
    }
    // The log goes out for each readable notice, including repeats and error codes. The number
    // sent is the enum's value, for example 2 for a card, so the enum values are part of what the
    // server receives.
    mGameServer.RequestGamePlayActionNoticeLog(static_cast<std::int32_t>(status), nullptr);
    LobbyRequests::Answer(request, result);
}

// Filters repeats, records the action in the driver and then executes it or hands it to a wait.
// The returned status tells what kind of action was accepted, not that it has finished, because
// the other player's actions may still be waiting.
GameNoticeRouter::NoticeLogStatus GameNoticeRouter::TakeActionNotice(const GamePlayActionData& action) {
    engine::Debug::Log("[OnResponseGamePlayActionNotice] actionNum - " + std::to_string(action.mActionNum) +
                       "  user - " + std::to_string(action.mPlayerUserKey));
    NetworkBattleDriver& driver = *mSeams.driver;
    // With 7 as the last number, notices 7 and 5 stop here and 8 goes on. A jump to 10 is accepted
    // too, as the test asks only for a higher number.
    if (action.mActionNum <= driver.GetLastCompleteActionNumber()) {
        return NoticeLogStatus::Taken;  // repeated: executed once already
    }
    engine::Debug::Log("[OnResponseGamePlayActionNotice] ActionProcess actionNum - " + NumberAndUser(action) +
                       " ");
    // Data and number are stored before anything runs, so a repeat that arrives while this action
    // is still waiting is already recognised as old.
    driver.SetNoticeGamePlayActionData(action);
    driver.SetLastCompleteActionNumber(action.mActionNum);
    const bool own = action.mPlayerUserKey == mRequests.OwnUserKey();
    switch (action.mActionType) {
        case GamePlayActionType::PassTurn:
            // A pass of a single unit, not of the player's turn. It goes through the unit-phase
            // wait for both players, without looking at whose action it is.
            if (!action.misPlayerPassTurn) {
                mWaits.ExecuteOnceUnitPhaseIsOver(action);
                return NoticeLogStatus::UnitPass;
            }
            engine::Debug::Log("[OnResponseGamePlayActionNotice] PassTurn - " + NumberAndUser(action) + " ");
            // Ends a wait of this kind left from an earlier notice, so that it can't run beside
            // the new pass. The card branch does the same with its own kind.
            mWaits.Stop(ActionSyncWaits::Kind::PlayerPass);
            // The own pass runs at once; the other player's is handed to the wait for input to
            // come back.
            if (own) {
                driver.PassTurnAction(action);
            } else {
                mWaits.ExecuteOnceInputIsBack(ActionSyncWaits::Kind::PlayerPass, action);
            }
            return NoticeLogStatus::PlayerPass;
        case GamePlayActionType::UseCard:
            mWaits.Stop(ActionSyncWaits::Kind::PeerCard);
            if (own) {
                driver.PlayCardAction(action);
            } else {
                mWaits.ExecuteOnceInputIsBack(ActionSyncWaits::Kind::PeerCard, action);
            }
            engine::Debug::Log("[OnResponseGamePlayActionNotice] UseCard - " + NumberAndUser(action) + " ");
            return NoticeLogStatus::UseCard;
        // An action without a type is not executed, yet its number has been recorded above, so a
        // later notice with the same number is treated as a repeat.
        case GamePlayActionType::None:
            break;
    }
    return NoticeLogStatus::Taken;
}

void GameNoticeRouter::OnResponseGamePlayActionCompleteNotice(const WebRequestEvent& request,
                                                              engine::codec::ByteView data) {
    const RSCallBackData result = mRequests.Parse<GSGamePlayActionAllPlayerCompleteNoticePacket>(
        data, [this](const GSGamePlayActionAllPlayerCompleteNoticePacket& body) {
            const GamePlayActionCompleteData& done = body.gamePlayActionCompleteData;
            NetworkBattleDriver& driver = *mSeams.driver;
            // This counter is separate from the one for action notices: action 8 may have been
            // taken while its completion report is still to come. A repeated report returns here
            // and leaves turn, time and popup untouched.
            if (done.mActionNum <= driver.GetLastCompleteActionNoticeNumber()) {
                engine::Debug::Log("OnResponseGamePlayActionCompleteNotice already");
                return;
            }
            driver.SetLastCompleteActionNoticeNumber(done.mActionNum);
            // Only a completed pass ends the turn. A completed card leaves the turn and its
            // remaining time as they are, but still resets the completion time and closes the sync
            // popup below.
            if (done.mActionType == GamePlayActionType::PassTurn) {
                driver.EndTurn();
                driver.SetRemainPlayTime(done.mRemainPlayTime);
            }
            driver.SetLastCompleteActionTime(0);
            mSeams.view->CloseDisconnectPopup(PVPDisconnectMessageType::Other_AnimationSync);
        });
    LobbyRequests::Answer(request, result);
}

void GameNoticeRouter::OnResponseDataSyncErrorReConfirmNotice(const WebRequestEvent& request,
                                                              engine::codec::ByteView data) {
    const RSCallBackData result = mRequests.Parse<GSDataSyncErrorReConfirmNoticePacket>(
        data, [this](const GSDataSyncErrorReConfirmNoticePacket& body) {
            // The popup stays up while the check runs; the all-complete notice or the sync-error
            // notice closes it by this same type. No user or time belongs to it, hence the zeros.
            mSeams.view->OpenDisconnectPopup({PVPDisconnectMessageType::Other_AnimationSync, 0, 0});
            // The report must be in the session before the driver is told to send the
            // reconfirmation, so that the data of this notice is there when the call runs.
            mSession.mSyncErrorGamePlayActionCompleteData = body.gamePlayActionCompleteData;
            mSeams.driver->sendGameDataSyncReconfirm();
        });
    LobbyRequests::Answer(request, result);
}

void GameNoticeRouter::OnResponseDataSyncErrorNotice(const WebRequestEvent& request,
                                                     engine::codec::ByteView data) {
    const RSCallBackData result =
        mRequests.Parse<GSDataSyncErrorNoticePacket>(data, [this](const GSDataSyncErrorNoticePacket& body) {
            // The entry limit and today's error count are stored first, before the socket switch
            // and the dialog that leads the player out of the match.
            mState.SetPVPModeEntryTimeLimit(body.pvpModeEntryTimeLimit, body.todaySyncErrorCount);
            mSwitchSocket(false);
            mSeams.view->CloseDisconnectPopup(PVPDisconnectMessageType::Other_AnimationSync);
            OpenMatchEndedDialog(kSyncErrorText);
        });
    LobbyRequests::Answer(request, result);
}

void GameNoticeRouter::OnResponseGameNetworkErrorNotice(const WebRequestEvent& request,
                                                        engine::codec::ByteView data) {
    const RSCallBackData result =
        mRequests.Parse<GSNetworkErrorNoticePacket>(data, [this](const GSNetworkErrorNoticePacket& body) {
            NetworkBattleDriver& driver = *mSeams.driver;
            GameNetworkView& view = *mSeams.view;
            // Once the game is over a lost link no longer matters. The error state is cleared and
            // both link popups are closed, whichever player the notice names, so nothing covers
            // the result.
            if (driver.GetGameOver()) {
                driver.SetNetworkErrorState(false);
                view.CloseDisconnectPopup(PVPDisconnectMessageType::My_Disconnect);
                view.CloseDisconnectPopup(PVPDisconnectMessageType::Other_Disconnect);
                return;
            }
            // The other player is assumed unless the key is the own one. Only an own disconnection
            // stores the reconnect time in the driver; for the other player it is just shown in
            // the popup.
            PVPDisconnectMessageType type = PVPDisconnectMessageType::Other_Disconnect;
            if (body.errorUserKey == mRequests.OwnUserKey()) {
                type = PVPDisconnectMessageType::My_Disconnect;
                driver.SetReconnectVaildTime(body.reConnectVaildTime);
            }
            view.OpenDisconnectPopup({type, body.errorUserKey, body.reConnectVaildTime});
            engine::Debug::Log("[OnResponseGameNetworkErrorNotice]  user" +
                               std::to_string(body.errorUserKey));
            driver.SetNetworkErrorState(true);
        });
    LobbyRequests::Answer(request, result);
}

void GameNoticeRouter::OnResponseGameNetworkErrorResolvedNotice(const WebRequestEvent& request,
                                                                engine::codec::ByteView data) {
    const RSCallBackData result = mRequests.Parse<GSNetworkErrorResolvedNoticePacket>(
        data, [this](const GSNetworkErrorResolvedNoticePacket& body) {
            NetworkBattleDriver& driver = *mSeams.driver;
            GameNetworkView& view = *mSeams.view;
            if (body.errorUserKey == mRequests.OwnUserKey()) {
                driver.SetReconnectVaildTime(body.reConnectVaildTime);
                view.CloseDisconnectPopup(PVPDisconnectMessageType::My_Disconnect);
                // No time left means that the own player came back too late, so the battle ends
                // here. The return skips the time, error-state and countdown updates, which belong
                // to a match that goes on.
                if (body.reConnectVaildTime <= 0) {
                    driver.MyDisconnectEndGame();
                    return;
                }
                // Catches up on actions missed while offline: with 12 taken here and 15 on the
                // server a sync is requested, with 15 on both sides none is.
                if (driver.GetLastCompleteActionNumber() < body.serverActionNum) {
                    mGameServer.RequestGamePlayActionSync(nullptr);
                }
            } else {
                view.CloseDisconnectPopup(PVPDisconnectMessageType::Other_Disconnect);
            }
            // Both players' cases meet here. The remaining time is set before the countdown below
            // is restarted, because the countdown takes its seconds from the driver.
            driver.SetRemainPlayTime(body.remainPlayTime);
            driver.SetNetworkErrorState(false);
            if (view.IsBattleHudShown()) {
                view.RestartTurnCountdown(driver.GetTurnOverRemainTime(false));
            }
        });
    LobbyRequests::Answer(request, result);
}

void GameNoticeRouter::OnResponseGameEndNotice(const WebRequestEvent& request, engine::codec::ByteView data) {
    const RSCallBackData result = mRequests.Parse<GSGameEndNotice>(data, [this](const GSGameEndNotice& body) {
        // A non-zero result leaves the battle as it is; the notice is still answered after
        // parsing.
        if (body.result != 0) {
            return;
        }
        mSeams.view->HideWindowsDefaultToMiddle();
        // The key names the player who left, so a foreign key means a win by disconnection for
        // this client.
        if (body.exitusn != mRequests.OwnUserKey()) {
            mSeams.driver->EndGame(GameResultType::Disconnet_WIN, false);
        } else if (mSeams.driver->Exists()) {
            // The driver's own-disconnection end: the same switch and LOSE window, and the battle ends once.
            mSeams.driver->MyDisconnectEndGame();
        } else {
            // Without a driver there is no battle to end, so the switch and the LOSE window are
            // done directly. The stage index falls back to 0 when the tables are not loaded, and
            // the tier point keeps its default of 0.
            mSwitchSocket(false);
            UIGameReultData window;
            window.stageIndex = GameTableManager::IsInstance()
                                    ? GameTableManager::Instance().GetModeFirstStageIndex(
                                          static_cast<std::int32_t>(StageModeType::PVE))
                                    : 0;
            window.mResult = GameResultType::LOSE;
            mSeams.view->OpenGameResult(window);
        }
    });
    LobbyRequests::Answer(request, result);
}

void GameNoticeRouter::OnResponseGameRoomExplodeNotice(const WebRequestEvent& request,
                                                       engine::codec::ByteView data) {
    // The body is not used: whoever the notice names, the match is over for this client.
    const RSCallBackData result =
        mRequests.Parse<GSGameRoomExplodeNotice>(data, [this](const GSGameRoomExplodeNotice&) {
            mSwitchSocket(false);
            OpenMatchEndedDialog(kRoomExplodeText);
        });
    LobbyRequests::Answer(request, result);
}

// Shared by the sync-error and room-closed notices, which differ only in the text id. Both switch
// the socket before they call it.
void GameNoticeRouter::OpenMatchEndedDialog(std::int32_t textId) {
    mRequests.GetPresenter().SystemMessageOpen(NetworkDialogButtons::ButtonOne,
                                               GameTableManager::GetText(textId), [this] {
                                                   // The scene is tested when the button is pressed,
                                                   // not when the dialog opens, since it may change in
                                                   // between: a battle is ended properly, anything else
                                                   // goes straight to the lobby. The callback holds
                                                   // this router, which must still exist then.
                                                   GamePlayState& play = *mSeams.play;
                                                   if (play.IsBattleStageScene()) {
                                                       play.GamePlayEnd();
                                                   } else {
                                                       play.GoToLobby();
                                                   }
                                               });
}
