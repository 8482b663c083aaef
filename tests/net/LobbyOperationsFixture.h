/*
 * Wires six groups of lobby operations to one request layer over the pipeline, and lets a test
 * send a request and wait for its answer in a single call. The operations report to a recording
 * player state, reply view and sign-in host, which the tests read afterwards. Set-up creates the
 * request layer first and registers the socket handlers last, and tear-down closes the connection
 * before it frees anything. SignIn builds on Login, which builds on Await, and copies the new
 * session into the context for the requests that follow.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "net/AccountOperations.h"
#include "net/CardOperations.h"
#include "net/LobbyRequests.h"
#include "net/LoginOperations.h"
#include "net/MailOperations.h"
#include "net/ProgressionOperations.h"
#include "net/RSLoginPacketBody.h"
#include "net/UserOperations.h"
#include "tests/net/FakeSignInHost.h"
#include "tests/net/PipelineFixture.h"
#include "tests/net/RecordingPlayerState.h"
#include "tests/net/RecordingReplyView.h"

namespace nettest {

// The lobby operations over the pipeline, against the stand-in's accounts.
class LobbyOperationsFixture : public PipelineFixture {
protected:
    // The server has to know this account with the password below, or SignIn returns false and the
    // tests that assert it stop there.
    static constexpr const char* kAccountId = "tester01";
    static constexpr const char* kPassword = "tester01-pass";

    void SetUp() override {
        PipelineFixture::SetUp();
        // Handed to each operation below, so it is created before them and freed after them.
        mRequests = std::make_unique<LobbyRequests>(*mPipeline, mPresenter);
        mLogin = std::make_unique<LoginOperations>(*mRequests, mState, mHost);
        mAccount = std::make_unique<AccountOperations>(*mRequests, mHost);
        mUser = std::make_unique<UserOperations>(*mRequests, mState, mHost);
        mCard = std::make_unique<CardOperations>(*mRequests, mState, mView);
        mProgression = std::make_unique<ProgressionOperations>(*mRequests, mState, mView);
        mMail = std::make_unique<MailOperations>(*mRequests, mState, mView);
        SocketIO::SocketIOComponent& socket = *mConnection->GetSocket();
        // Replies arrive as events on this one socket, so the handlers have to be in place before
        // a test sends its first request.
        mLogin->RegisterHandlers(socket);
        mAccount->RegisterHandlers(socket);
        mUser->RegisterHandlers(socket);
        mCard->RegisterHandlers(socket);
        mProgression->RegisterHandlers(socket);
        mMail->RegisterHandlers(socket);
    }

    void TearDown() override {
        mConnection->Shutdown();  // no handler runs into the operations once they are gone
        mMail.reset();
        mProgression.reset();
        mCard.reset();
        mUser.reset();
        mAccount.reset();
        mLogin.reset();
        mRequests.reset();
        PipelineFixture::TearDown();
    }

    // Steps until the callback of a request has run; its result, or none at the deadline.
    template <class Request>
    std::optional<RSCallBackData> Await(Request&& request) {
        std::optional<RSCallBackData> result;
        request([&](const RSCallBackData& answer) { result = answer; });
        // An empty result means that no callback ran at all. A request that failed still gives a
        // result, with success false.
        if (!StepNetworkUntil([&] { return result.has_value(); })) {
            return std::nullopt;
        }
        StepNetwork();  // the sender sees the reply and hides the indicator
        return result;
    }

    std::optional<RSCallBackData> Login(const std::string& accountId, const std::string& password) {
        // The password is not an argument of the request. It is taken from the host's input, so
        // both fields have to be filled before the call.
        mHost.inputEmailId = accountId;
        mHost.inputPassword = password;
        AuthUserInfo user;
        user.authType = LoginType::ID;
        user.userId = accountId;
        return Await([&](LobbyRequests::ResponseCallback done) {
            mLogin->RequestLogin(user, std::nullopt, 1, false, std::move(done));
        });
    }

    // Signs in as the sign-in layer does: the session of a successful login stamps every later request.
    bool SignIn() {
        const std::optional<RSCallBackData> result = Login(kAccountId, kPassword);
        if (!result || !result->success) {
            return false;
        }
        // Read only after a success, because a refused login has a null body.
        const auto body = result->GetBody<RSLoginPacketBody>();
        mContext.userKey = body->userKey;
        mContext.sessionId = body->sessionId;
        return true;
    }

    RecordingPlayerState mState;
    RecordingReplyView mView;
    FakeSignInHost mHost;
    std::unique_ptr<LobbyRequests> mRequests;
    std::unique_ptr<LoginOperations> mLogin;
    std::unique_ptr<AccountOperations> mAccount;
    std::unique_ptr<UserOperations> mUser;
    std::unique_ptr<CardOperations> mCard;
    std::unique_ptr<ProgressionOperations> mProgression;
    std::unique_ptr<MailOperations> mMail;
};

}  // namespace nettest
