#pragma once

#include <functional>
#include <memory>

#include "shell/GameConfiguration.h"
#include "tests/support/net/NodeServer.h"

class GameAccountManager;
class WebManager;

namespace engine::testing {

// The network client against a local web stand-in, wired as the shell wires it, for tests on an engine
// fixture: made in SetUp once the engine runs, Close()d in TearDown before the engine goes.
class WebStandInSession {
public:
    // Frames stepped until done holds or a deadline passes; false at the deadline.
    using StepUntil = std::function<bool(const std::function<bool()>& done)>;

    explicit WebStandInSession(StepUntil stepUntil);
    ~WebStandInSession();
    WebStandInSession(const WebStandInSession&) = delete;
    WebStandInSession& operator=(const WebStandInSession&) = delete;

    // Whether the stand-in started; nothing else works without it.
    bool Started() const { return mServer != nullptr; }
    // The server information, the socket and tester01's sign-in, as the client does them; whether each
    // succeeded.
    bool SignIn();
    // Shuts the client's connection down.
    void Close();

    NodeServer& Server() { return *mServer; }
    WebManager& Web() { return *mWeb; }
    GameAccountManager& Account() { return *mAccount; }

private:
    StepUntil mStepUntil;
    std::unique_ptr<NodeServer> mServer;
    GameConfiguration mConfiguration;
    WebManager* mWeb = nullptr;
    GameAccountManager* mAccount = nullptr;
};

}  // namespace engine::testing
