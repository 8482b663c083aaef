/*
 * Runs the game's root object inside a headless engine and watches how scenes follow one another.
 * Creating the root starts the managers and enters the start scene; stepping frames then carries
 * it through loading, fades and scene changes, while messages are sent at once or queued until the
 * scene has loaded. Most tests wait until a scene is settled before they act, since being current
 * and being loaded are separate moments. The engine supplies the clock, the log and the scene
 * registry, so results are read from the root, the singletons and the captured log lines.
 */
#include "shell/GameSceneManager.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Label.h"
#include "foundation/LocalPrefs.h"
#include "services/SystemManager.h"
#include "services/TimeManager.h"
#include "shell/MessageExtention.h"
#include "shell/UserManager.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TemporaryFolder.h"
#include "ui/UIFade.h"
#include "ui/UIManager.h"

namespace {

// Waiting is bounded in frames, not in time, so a scene that never settles fails the test instead
// of hanging it.
constexpr int kFrameLimit = 600;

// The new game object owns the component, so the reference is good for as long as that object
// lives. Start-up happens inside AddComponent: the start scene is current on return. The name
// matters, because "_GameSceneManager" marks a copy that switches itself off.
GameSceneManager& CreateRoot(std::string objectName = "GameSceneManager") {
    return engine::GameObject::Create(std::move(objectName)).AddComponent<GameSceneManager>();
}

// Fills in the server time and nothing else. Once a login message is dispatched, the time can be
// read from TimeManager, which makes it a handy trace of which message ran last.
RSLoginPacketBody LoginReplyAt(int64_t time) {
    RSLoginPacketBody reply;
    reply.time = time;
    return reply;
}

// The type changes before the scene has finished loading, so all three conditions are needed. The
// type is compared first: while no scene is current it does not match, and GetCurScene is not
// followed.
bool IsSettledIn(const GameSceneManager& root, GameSceneType type) {
    return root.GetCurSceneType() == type && !root.IsChangingScene() && !root.GetCurScene()->IsLoading();
}

class GameSceneManagerTest : public engine::testing::EngineFixture {
protected:
    // The patch scene on the way to the lobby opens the packaged content.
    std::filesystem::path ResourcesDir() const override { return BuiltDataDir(); }

    void SetUp() override {
        EngineFixture::SetUp();
        // An empty builder is enough for the engine to load a scene of this name. Tests that go on
        // to the lobby register "LobbyScene" themselves in the same way.
        engine::SceneManager::RegisterScene("LoginScene", [] {});
    }

    bool StepUntilFrame(const std::function<bool()>& predicate) {
        return StepFramesUntil(predicate, kFrameLimit);
    }

    // Uses EXPECT because GoogleTest's ASSERT macros return without a value and do not compile in
    // a function that returns one. After a failure the caller therefore carries on with an
    // unsettled root.
    GameSceneManager& StartInLogin() {
        GameSceneManager& root = CreateRoot();
        EXPECT_TRUE(StepUntilFrame([&] { return IsSettledIn(root, GameSceneType::LoginScene); }));
        return root;
    }

    // Counts log entries, not occurrences: a message that holds the text twice still adds one.
    std::size_t CountLines(std::string_view text) {
        std::size_t count = 0;
        for (const auto& entry : Log().Entries()) {
            if (entry.message.find(text) != std::string::npos)
                ++count;
        }
        return count;
    }
};

TEST_F(GameSceneManagerTest, StartUpEntersTheStartSceneAndWalksIntoLogin) {
    GameSceneManager& root = CreateRoot();
    EXPECT_EQ(GameSceneManager::FindRoot(), &root);
    // No frame has been stepped yet; the start scene is current, still loading and without stage
    // data.
    EXPECT_EQ(root.GetCurSceneType(), GameSceneType::StartScene);
    EXPECT_TRUE(root.GetCurScene()->IsLoading());
    EXPECT_FALSE(root.GetCurScene()->GetStageData());

    ASSERT_TRUE(StepUntilFrame([&] { return IsSettledIn(root, GameSceneType::LoginScene); }));
    // The login scene's engine scene load replaced the first engine scene; the root lives on.
    EXPECT_EQ(GameSceneManager::FindRoot(), &root);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "LoginScene");
    ASSERT_TRUE(root.GetCurScene()->GetStageData());
    EXPECT_EQ(root.GetCurScene()->GetStageData()->sceneBgm, "login_bgm");
    EXPECT_TRUE(Log().Contains("scene StartScene"));
    EXPECT_TRUE(Log().Contains("scene LoginScene"));
    EXPECT_FALSE(Log().Contains(engine::LogType::Error, "game_conf"));
    EXPECT_EQ(root.GetFpsLogger(), nullptr) << "the built-in asset turns the overlay off";
}

TEST_F(GameSceneManagerTest, StartUpInitialisesTheManagers) {
    CreateRoot();
    EXPECT_EQ(SystemManager::DeviceID().size(), 32u);
    const auto& prefs = GameCore::Utils::LocalPrefs::GetStore();
    namespace PrefsKey = GameCore::Utils::PrefsKey;
    EXPECT_TRUE(prefs.HasKey(PrefsKey::PREFS_SETTING_SOUND_BGM_MUTE));
    EXPECT_TRUE(prefs.HasKey(PrefsKey::PREFS_SETTING_SOUND_FX_VOLUME));
    EXPECT_EQ(prefs.GetInt(PrefsKey::PREFS_SETTING_GRAPHIC_QUALITY), 2);
    const engine::GameObject* sound = engine::GameObject::Find("_SoundManager");
    ASSERT_NE(sound, nullptr);
    EXPECT_NE(sound->GetTransform().Find("BGMSound"), nullptr);
    EXPECT_NE(sound->GetTransform().Find("EffectSoundList"), nullptr);
    EXPECT_NE(UIManager::Instance().GetLayerParent(SortingLayerType::Top), nullptr);
}

// Works in two halves: the published list is compared with the expected order, then a real
// start-up shows that the user manager's state is reset.
TEST_F(GameSceneManagerTest, StartUpInitialisesTheManagersInTheirOrder) {
    std::vector<std::string_view> order;
    for (const GameSceneManager::ManagerStartStep& step : GameSceneManager::ManagerStartOrder())
        order.push_back(step.manager);
    const std::vector<std::string_view> expected{
        "GameSceneManager",   "SystemManager",    "ResourcesManager",
        "AssetBundleManager", "GameTableManager", "UIManager",
        "SoundManager",       "VibrationManager", "GameGraphicQualityManager",
        "LocailManager",      "WebManager",       "UserManager",
        "EffectManager",      "LogManager"};
    EXPECT_EQ(order, expected);

    UserManager& user = UserManager::Instance();
    // Both fields get values other than their starting ones before the root exists; without that,
    // the checks below would pass even if start-up left them alone.
    user.mFirstEnter = false;
    user.mCurrentPlayStageMode = StageModeType::REPLAY;
    CreateRoot();
    EXPECT_TRUE(user.mFirstEnter);
    EXPECT_EQ(user.mCurrentPlayStageMode, StageModeType::PVE);
}

TEST_F(GameSceneManagerTest, MessagesPostedWhileLoadingAreDispatchedAfterLoadCompleteInOrder) {
    GameSceneManager& root = CreateRoot();
    // The two posts take different routes, one directly on the root and one through the static
    // helper, and must still end up in one queue in posting order.
    root.PostMessage(std::make_unique<LoginPlayMsg>(1, "first", LoginReplyAt(100)));
    MessageExtention::Post(std::make_unique<LoginPlayMsg>(1, "second", LoginReplyAt(200)));

    ASSERT_TRUE(StepUntilFrame([&] {
        // Runs every frame before the loading flag is tested, so even in the frame where loading
        // ends the messages must not have been dispatched yet.
        EXPECT_EQ(TimeManager::Instance()->GetRealServerTimeLongNotCheckLoggedIn(), 0)
            << "dispatched while loading";
        return !root.GetCurScene()->IsLoading();
    }));
    StepFrames(1);
    // Both messages set the time, so 200 instead of 100 shows that the second was handled last.
    EXPECT_EQ(TimeManager::Instance()->GetRealServerTimeLongNotCheckLoggedIn(), 200);
}

TEST_F(GameSceneManagerTest, ChangeToTheCurrentSceneNeedsForceAndThenRunsExitAndEnter) {
    GameSceneManager& root = StartInLogin();
    GameScene* login = root.GetCurScene();

    // Asking for the current scene without force does nothing, not even swap the stage data, so
    // the name is still "LoginScene".
    root.ChangeScene(GameSceneType::LoginScene, StageData{2, "again_bgm", "none"}, false);
    EXPECT_FALSE(root.IsChangingScene());
    EXPECT_EQ(login->GetStageData()->sceneName, "LoginScene");

    // Forced, the change starts within the call: the scene has left its entered state and lost its
    // data before a frame is stepped. The same scene object is then entered again with the new
    // data, which is why the login pointer stays usable.
    root.ChangeScene(GameSceneType::LoginScene, StageData{2, "again_bgm", "none"}, true);
    EXPECT_FALSE(login->IsEnter()) << "the exit routine runs first";
    EXPECT_FALSE(login->GetStageData());
    ASSERT_TRUE(StepUntilFrame([&] { return IsSettledIn(root, GameSceneType::LoginScene); }));
    EXPECT_TRUE(login->IsEnter());
    ASSERT_TRUE(login->GetStageData());
    EXPECT_EQ(login->GetStageData()->sceneName, "none");
    EXPECT_EQ(login->GetStageData()->index, 2);
}

TEST_F(GameSceneManagerTest, ChangeRequestedDuringAChangeWaitsForItToEnd) {
    GameSceneManager& root = CreateRoot();
    // Waits for the type alone, not for a settled scene, because the next request has to fall into
    // the time when login is current but still loading.
    ASSERT_TRUE(StepUntilFrame([&] { return root.GetCurSceneType() == GameSceneType::LoginScene; }));
    GameScene* login = root.GetCurScene();
    ASSERT_TRUE(login->IsLoading());

    root.ChangeScene(GameSceneType::PatchScene);
    bool loginFinishedLoading = false;
    ASSERT_TRUE(StepUntilFrame([&] {
        // Remembers whether login was seen fully loaded while still current. Had the change cut
        // the loading short, the flag would stay false.
        if (root.GetCurSceneType() == GameSceneType::LoginScene && !login->IsLoading())
            loginFinishedLoading = true;
        return root.GetCurSceneType() == GameSceneType::PatchScene;
    }));
    EXPECT_TRUE(loginFinishedLoading);
    EXPECT_FALSE(login->IsEnter());
    ASSERT_TRUE(StepUntilFrame([&] { return IsSettledIn(root, GameSceneType::PatchScene); }));
}

TEST_F(GameSceneManagerTest, SendMessageAnswersFalseWhileNoSceneIsCurrent) {
    // No root exists at this point, so sending is answered with false and the post that follows
    // has to be harmless.
    EXPECT_FALSE(MessageExtention::Send(ChangeSceneMsg(GameSceneType::PatchScene)));
    MessageExtention::Post(std::make_unique<ChangeSceneMsg>(GameSceneType::PatchScene));

    // A copy made by the singleton lookup stops at the duplicate guard and never gets a scene.
    GameSceneManager& copy = CreateRoot("_GameSceneManager");
    EXPECT_FALSE(copy.GetGameObject().IsActiveSelf());
    EXPECT_EQ(copy.GetCurSceneType(), GameSceneType::None);
    EXPECT_EQ(copy.CurPlayState(), PlayStateType::Idle);
    const ChangeSceneMsg change(GameSceneType::PatchScene);
    // Sent straight to the copy, the message that starts a scene change on a live root is refused,
    // and no fade begins.
    EXPECT_FALSE(copy.SendMessage(&change));
    EXPECT_FALSE(UIFade::IsFadeStateEnd(Fade::Out)) << "no fade was started";
}

TEST_F(GameSceneManagerTest, SendChangeSceneStartsTheFadeAtOnceAndChangesAfterIt) {
    GameSceneManager& root = StartInLogin();
    // The answer tells whether the message was taken. The change is accepted here, while the play
    // state and error messages below find no taker in the login scene.
    EXPECT_TRUE(MessageExtention::Send(ChangeSceneMsg(GameSceneType::PatchScene)));
    EXPECT_FALSE(UIFade::IsFadeStateEnd(Fade::Out)) << "fading";
    EXPECT_FALSE(MessageExtention::Send(ChangePlayStateMsg(PlayStateType::Pause)));
    EXPECT_FALSE(MessageExtention::Send(ErrorConnect(3)));
    EXPECT_TRUE(MessageExtention::Send(FirebaseSigninCallback{})) << "the login scene takes it";

    // After 0.45 seconds the fade-out is still covering the old scene, so login must remain
    // current; the switch comes after the fade.
    StepSeconds(0.45);
    EXPECT_EQ(root.GetCurSceneType(), GameSceneType::LoginScene);
    ASSERT_TRUE(StepUntilFrame([&] { return IsSettledIn(root, GameSceneType::PatchScene); }));
    StepSeconds(0.2);
    EXPECT_TRUE(UIFade::IsFadeStateEnd(Fade::None)) << "the patch scene fades back in after the fade-out";
}

TEST_F(GameSceneManagerTest, LeavingTheStageCallsBackBeforeTheFadeAndGoesWhereAsked) {
    engine::SceneManager::RegisterScene("LobbyScene", [] {});
    GameSceneManager& root = StartInLogin();
    root.ChangeScene(GameSceneType::StageScene, StageData{0, "login_bgm", "none"});
    ASSERT_TRUE(StepUntilFrame([&] { return IsSettledIn(root, GameSceneType::StageScene); }));

    int calls = 0;
    // The callback runs inside this call, so the count is already 1 before any frame is stepped,
    // while the stage itself stays current until the fade is over.
    root.ChangeTargetScene(GameSceneType::PatchScene, [&calls] { ++calls; });
    EXPECT_EQ(calls, 1) << "the battle's exit callback runs before the fade-out";
    StepSeconds(0.45);
    EXPECT_EQ(root.GetCurSceneType(), GameSceneType::StageScene);
    ASSERT_TRUE(StepUntilFrame([&] { return IsSettledIn(root, GameSceneType::PatchScene); }));
    EXPECT_EQ(root.GetCurScene()->GetStageData()->sceneName, "LobbyScene");
    // With nothing to patch the patch scene goes on to the lobby by itself.
    ASSERT_TRUE(StepUntilFrame([&] { return IsSettledIn(root, GameSceneType::LobbyScene); }));

    root.GamePlayEnd();  // not in a battle: nothing
    root.ChangeScene(GameSceneType::StageScene);
    ASSERT_TRUE(StepUntilFrame([&] { return IsSettledIn(root, GameSceneType::StageScene); }));
    // In a battle the same call leads to the lobby. The earlier callback is not run again, which
    // the final count of 1 confirms.
    root.GamePlayEnd();
    ASSERT_TRUE(StepUntilFrame([&] { return IsSettledIn(root, GameSceneType::LobbyScene); }));
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "LobbyScene");
    EXPECT_EQ(calls, 1);
}

TEST_F(GameSceneManagerTest, TheUICameraClearsToAColourBeforeTheLobbyAndOnlyDepthFromItOn) {
    engine::SceneManager::RegisterScene("LobbyScene", [] {});
    GameSceneManager& root = CreateRoot();
    engine::GameObject& cameraObject = engine::GameObject::Create("UICamera");
    // Entering the login scene replaces the engine scene in which the camera was made. Without
    // this the camera would be destroyed and the root would be left with a dangling pointer.
    engine::DontDestroyOnLoad(&cameraObject);
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    root.SetUICamera(&camera);

    ASSERT_TRUE(StepUntilFrame([&] { return IsSettledIn(root, GameSceneType::LoginScene); }));
    EXPECT_EQ(camera.GetClearFlags(), engine::CameraClearFlags::SolidColor);
    // Requested directly, so the lobby is reached without passing through the patch scene.
    root.ChangeScene(GameSceneType::LobbyScene);
    ASSERT_TRUE(StepUntilFrame([&] { return IsSettledIn(root, GameSceneType::LobbyScene); }));
    EXPECT_EQ(camera.GetClearFlags(), engine::CameraClearFlags::Depth);
}

TEST_F(GameSceneManagerTest, TheUICameraShowsTheWholeDesignFrameOnEveryScreen) {
    GameSceneManager& root = CreateRoot();
    engine::GameObject& cameraObject = engine::GameObject::Create("UICamera");
    engine::DontDestroyOnLoad(&cameraObject);
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    root.SetUICamera(&camera);
    struct Case {
        int width;
        int height;
        float orthographicSize;  // half the units shown top to bottom
    };
    // The design frame is 1080 x 1920: a narrower screen shows more height, a wider one the same.
    const Case cases[] = {{1080, 1920, 960}, {540, 960, 960}, {400, 1200, 1620}, {1920, 1080, 960}};
    // Worked example for 400 x 1200: 1080 units must fit across the width, so the height shows
    // 1080 * 1200 / 400 = 3240 units, and half of that is 1620. 540 x 960 has the design's own
    // shape and stays at 960. The wider 1920 x 1080 also keeps 960 and shows more at the sides.
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        // The camera is adjusted during a frame, so the new size is not visible before one has
        // been stepped.
        StepFrames(1);
        EXPECT_FLOAT_EQ(camera.GetOrthographicSize(), c.orthographicSize) << c.width << " x " << c.height;
    }
    // The screen size is static and would carry over into later tests.
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

TEST_F(GameSceneManagerTest, UnexpectedQuitReportsTheScene) {
    GameSceneManager& root = CreateRoot();
    // Calls the handler directly instead of closing the application, so the root stays usable and
    // the report can be repeated in later scenes. Start and login give the C02 line, the lobby
    // gives C01.
    root.OnApplicationQuit();
    EXPECT_TRUE(Log().Contains("[Analytics] C02_startcrash_report Scene=StartScene"));

    ASSERT_TRUE(StepUntilFrame([&] { return IsSettledIn(root, GameSceneType::LoginScene); }));
    root.OnApplicationQuit();
    EXPECT_TRUE(Log().Contains("[Analytics] C02_startcrash_report Scene=LoginScene"));

    root.ChangeScene(GameSceneType::LobbyScene);
    ASSERT_TRUE(StepUntilFrame([&] { return IsSettledIn(root, GameSceneType::LobbyScene); }));
    root.OnApplicationQuit();
    EXPECT_TRUE(Log().Contains("[Analytics] C01_crash_report Scene=LobbyScene"));
    EXPECT_EQ(CountLines("[Analytics]"), 3u);

    root.OnApplicationPause(true);
    // Quitting while paused must add nothing; the pause is lifted again so that it cannot hide the
    // effect of QuitGame below.
    root.OnApplicationQuit();
    root.OnApplicationPause(false);
    EXPECT_TRUE(GameSceneManager::IsPlaying());
    root.QuitGame();
    EXPECT_FALSE(GameSceneManager::IsPlaying());
    root.OnApplicationQuit();
    EXPECT_EQ(CountLines("[Analytics]"), 3u) << "no report while paused or after the player quit";
}

// Without the configuration asset the client starts on the defaults.
TEST(GameSceneManagerStartUpTest, MissingConfigurationAssetStillCompletesStartUp) {
    // Empty folders stand in for the packaged content, so the configuration asset cannot be found.
    // The fixture is not used because the engine has to be built on these folders.
    const engine::testing::TemporaryFolder resources;
    const engine::testing::TemporaryFolder data;
    engine::testing::CapturedLog log;
    engine::Debug::SetConsoleEcho(false);
    // The sink and the console echo are process-wide. The sink refers to the local log, so the
    // previous one must be back in place before this function ends.
    const auto previous = engine::Debug::SetSink([&log](const engine::LogEntry& entry) { log.Add(entry); });
    {
        engine::EngineOptions options;
        options.resourcesDir = resources.Path();
        options.dataDir = data.Path();
        // Lives in the inner block, so the engine is gone before the sink is put back, and
        // whatever it logs while closing still goes to the captured log.
        engine::Engine host(std::move(options));
        engine::SceneManager::RegisterScene("LoginScene", [] {});

        GameSceneManager& root = CreateRoot();
        // The fixture's stepping helpers are not available here, so the loop repeats their bound
        // by hand; the check after it tells a settled scene from a used-up limit.
        for (int frame = 0; frame < kFrameLimit && !IsSettledIn(root, GameSceneType::LoginScene); ++frame) {
            host.Step();
        }
        EXPECT_TRUE(IsSettledIn(root, GameSceneType::LoginScene));
        EXPECT_EQ(root.Configuration().mConnectDomainType, DomainType::Dev);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "game_conf"));
        ASSERT_NE(root.GetFpsLogger(), nullptr) << "the default configuration shows the frame-rate overlay";
        EXPECT_GT(root.GetFpsLogger()->GetFpsTime(), 0);
        // The overlay is looked up under the root by its published name, which ties the label to
        // the root's own hierarchy.
        const engine::Transform* overlay = root.GetTransform().Find(GameSceneManager::kFpsLabelName);
        ASSERT_NE(overlay, nullptr);
        const auto* label = overlay->GetGameObject().GetComponent<engine::ui::Label>();
        ASSERT_NE(label, nullptr);
        EXPECT_NE(label->GetText().find("fps"), std::string::npos) << "the GUI pass draws the rate";
    }
    engine::Debug::SetSink(previous);
    engine::Debug::SetConsoleEcho(true);
}

}  // namespace
