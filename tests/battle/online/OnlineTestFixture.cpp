#include "tests/battle/online/OnlineTestFixture.h"

#include <iostream>
#include <optional>
#include <sstream>

#include "battle/Player.h"
#include "engine/core/GameObject.h"

namespace online_test {

void OnlineFixture::TearDown() {
    if (HasFailure()) {
        for (const auto& entry : Log().Entries()) {
            std::cerr << "log: " << entry.message << "\n";
        }
    }
    DriverTestFixture::TearDown();
}

void OnlineFixture::SetUp() {
    DriverTestFixture::SetUp();
    // The watch must exist before StandUpGameServer, which binds it to the server; later battles
    // bind the same watch again.
    peerWatch = &engine::GameObject::Create("PeerUnitPhaseWatch").AddComponent<PeerUnitPhaseWatch>();
    StandUpGameServer();
}

void OnlineFixture::StandUpGameServer() {
    gameServer = std::make_shared<GameServerStandIn>(driver_test::kUserKey);
    client = gameServer->Client();
    driver->SetServer(client);
    driver->SetStageView(std::make_unique<OnlineStageView>(onlineView));
    peerWatch->Bind(gameServer);
}

void OnlineFixture::LeaveForNextBattle() {
    // The scene is left while the old server and log are still installed, so what the exit causes
    // goes to them.
    driver->OnExitScene();
    // The new log has to be in place before StandUpGameServer, which hands it to the new stage
    // view.
    onlineView = std::make_shared<OnlineViewLog>();
    StandUpGameServer();
    StepFrames(1);
}

void OnlineFixture::SignInToGameServer() {
    // The answer is shared with the callback because a timeout returns from here while the client
    // may still hold that callback.
    auto answer = std::make_shared<std::optional<RSCallBackData>>();
    client->SignInToGameServer(gameServer->MatchingNotice(),
                               [answer](const RSCallBackData& result) { *answer = result; });
    ASSERT_TRUE(StepFramesUntil([&answer] { return answer->has_value(); }, 1));
    ASSERT_TRUE((*answer)->success) << "the game server refused the login: " << (*answer)->code;
}

std::string OnlineFixture::EditTable(std::string_view path, std::string text) {
    text = DriverTestFixture::EditTable(path, std::move(text));
    if (path != "tables/config_BE.csv" && path != "tables/config_FE.csv") {
        return text;
    }
    // The second column is the keyword. With conf holding speed as 5, the row "1,speed,{30}"
    // becomes "1,speed,{5}"; everything after the second comma is replaced. Rows with fewer than
    // two commas or an unlisted keyword pass unchanged.
    std::istringstream lines(text);
    std::string edited;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t keyStart = line.find(',');
        const std::size_t keyEnd = keyStart == std::string::npos ? keyStart : line.find(',', keyStart + 1);
        if (keyEnd != std::string::npos) {
            const auto value = conf.find(line.substr(keyStart + 1, keyEnd - keyStart - 1));
            if (value != conf.end()) {
                line = line.substr(0, keyEnd + 1) + "{" + value->second + "}";
            }
        }
        edited += line + "\n";
    }
    return edited;
}

std::vector<CardData> OnlineFixture::SampleDeck() {
    // Eight different cards, each twice, make a deck of 16.
    return driver_test::OwnedDeck(
        {2001, 2002, 2003, 2004, 2005, 3001, 3002, 3004, 2001, 2002, 2003, 2004, 2005, 3001, 3002, 3004});
}

std::vector<Duelframe::GameUserInfo> OnlineFixture::Players() {
    Duelframe::GameUserInfo mine;
    mine.usn = driver_test::kUserKey;
    mine.cardlist = SampleDeck();
    Duelframe::GameUserInfo peer;
    peer.usn = kPeerKey;
    peer.cardlist = SampleDeck();
    return {peer, mine};
}

void OnlineFixture::EnterOnlineScene(bool localFirst, StageModeType mode) {
    // The login answer is filled before signing in, and these fields are overwritten on every
    // entry, so tests change loginPlayers and randomIndex instead.
    gameServer->login.userlist = loginPlayers.empty() ? Players() : loginPlayers;
    gameServer->login.firstAttackUserKey = localFirst ? driver_test::kUserKey : kPeerKey;
    gameServer->login.randomIndex = randomIndex;
    gameServer->login.roomid = 4321;
    SignInToGameServer();
    Enter(mode == StageModeType::FRIEND ? kFriendStage : kPvpStage, mode);
    StepFrames(2);
}

void OnlineFixture::EnterOnline(OnlineSideFactory::HooksMaker hooks, bool localFirst, StageModeType mode) {
    // The factory is set before the scene is entered, so that the sides are created with the
    // test's hooks.
    driver->SetSideFactory(std::make_unique<OnlineSideFactory>(std::move(hooks)));
    EnterOnlineScene(localFirst, mode);
    gameServer->NoticeAllReady();
    StepFrames(2);
    gameServer->NoticeGameStart();
}

bool OnlineFixture::StepFramesUntil(const std::function<bool()>& predicate, double maxSeconds) {
    // At 60 frames a second, one second allows 60 steps and 61 checks, the last one after the
    // final step.
    const auto frames = static_cast<int>(maxSeconds * 60);
    for (int frame = 0; frame < frames; ++frame) {
        if (predicate()) {
            return true;
        }
        StepFrames(1);
    }
    return predicate();
}

OnlineSideFactory::HooksMaker OnlineFixture::ComputerOnBothSides() {
    return [this](bool bIsMyteam) {
        // The server is read when a side's hooks are made, not when this maker is, so the peer's
        // moves go to the one installed at that time.
        return MakeNetworkedComputer(*driver, bIsMyteam ? LocalPlayerSink() : PeerSink(gameServer));
    };
}

bool OnlineFixture::IsLocalTurn() {
    const Duelframe::Player* current = driver->GetCurrentPlayer();
    return current && current->isMyteam && driver->GetGamePlayStatus() == GamePlayStutas::Play;
}

bool OnlineFixture::IsPeerTurn() {
    const Duelframe::Player* current = driver->GetCurrentPlayer();
    // This is not the opposite of IsLocalTurn: both are false without a current player or outside
    // the Play status.
    return current && !current->isMyteam && driver->GetGamePlayStatus() == GamePlayStutas::Play;
}

}  // namespace online_test
