#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/net/HttpClient.h"
#include "net/PacketContext.h"
#include "net/ServerConnection.h"
#include "net/ServerInfoRequest.h"
#include "net/SignInHost.h"
#include "net/TextureRequest.h"
#include "net/WebYieldInstruction.h"
#include "shell/ShellGamePlayState.h"
#include "shell/ShellQuestCounters.h"
#include "shell/ShellQuestPlayerState.h"
#include "shell/StageNetworkDriver.h"
#include "shell/UILobbyReplyView.h"
#include "shell/UINetworkPresenter.h"

class GameConfiguration;
class GameSceneManager;
class WebManager;

// The seams of the network client answered by the running client: what it shows, where it fetches the
// server information, what it stamps its requests with, and where the lobby replies write. It sits on the
// network client's own object, so the two go together; the plain web requests are polled here each frame.
class ServerClientWiring final : public engine::Behaviour, private ServerInfoRequest::Host {
public:
    // The configuration that takes the server information; null while there is none.
    using ConfigurationSource = std::function<GameConfiguration*()>;

    // Without a sign-in host the lobby operations stay uninstalled.
    ServerClientWiring(ConfigurationSource configuration, WebManager& web,
                       std::unique_ptr<SignInHost> signInHost, std::unique_ptr<PacketContext> packetContext);
    ~ServerClientWiring() override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // With internet, fetches the configuration's server information; its code goes to callBack.
    void RequestServerInfoURL(const std::string& url, ServerConnection::ServerInfoCompletion callBack,
                              int32_t timeOut);

    UINetworkPresenter& GetPresenter() { return mPresenter; }

private:
    // ServerInfoRequest::Host
    int64_t GetDeviceUnixSeconds() const override;
    int64_t GetLocalUtcOffsetSeconds() const override;
    void ShowServerClosed() override;
    void ShowMaintenance(const ServerInfoRequest::MaintenanceWindow& window,
                         std::function<void()> onButton) override;
    bool ApplyServerInfo(const DomainInfo& info) override;

    void Detach();

    ConfigurationSource mConfiguration;
    engine::Ref<WebManager> mWeb;
    UINetworkPresenter mPresenter;
    UILobbyReplyView mReplyView;
    StageNetworkDriver mBattleDriver;
    ShellGamePlayState mGamePlayState;
    ShellQuestCounters mQuestCounters;
    ShellQuestPlayerState mQuestPlayerState;
    std::unique_ptr<SignInHost> mSignInHost;
    std::unique_ptr<PacketContext> mPacketContext;
    engine::HttpClient mHttp;
    WebYieldInstruction mWebRequests;
    ServerInfoRequest mServerInfo;
    // Banner pictures, cached in the data folder.
    TextureRequest mPictures;
};

// Puts the wiring on the network client. Called once at start-up, after the managers are initialised.
void WireServerClient(GameSceneManager& root);
