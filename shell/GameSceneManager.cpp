/*
 * Starts the client's managers in a fixed order, registers the scenes and then drives them. Update
 * delivers queued messages to the current scene and ticks it, but only once that scene has
 * finished loading. Scene changes use a second queue, worked off one at a time by a single
 * coroutine, and a shared flag tells whether that coroutine is running. The current scene is a
 * plain pointer into the scene map, which owns the scenes and keeps them between visits.
 */
#include "shell/GameSceneManager.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CameraFit.h"
#include "engine/ui/Label.h"
#include "foundation/TypeName.h"
#include "net/WebManager.h"
#include "services/AssetBundleManager.h"
#include "services/EffectManager.h"
#include "services/GameGraphicQualityManager.h"
#include "services/LocailManager.h"
#include "services/LogManager.h"
#include "services/ResourcesManager.h"
#include "services/SoundManager.h"
#include "services/SystemManager.h"
#include "services/TimeManager.h"
#include "services/VibrationManager.h"
#include "shell/LobbyScene.h"
#include "shell/LocalNotification.h"
#include "shell/LoginScene.h"
#include "shell/PatchScene.h"
#include "shell/ServerClientWiring.h"
#include "shell/ShellUIHost.h"
#include "shell/StageScene.h"
#include "shell/StartScene.h"
#include "shell/UILobbyBGManager.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "ui/UIFade.h"
#include "ui/UIHost.h"
#include "ui/UIManager.h"

engine::Ref<GameSceneManager> GameSceneManager::sRoot;

namespace {

// Clears the running flag however the change routine ends, stopped included.
class ChangeRunningScope {
public:
    explicit ChangeRunningScope(std::shared_ptr<bool> running) : mRunning(std::move(running)) {
        *mRunning = true;
    }
    ~ChangeRunningScope() { *mRunning = false; }
    ChangeRunningScope(const ChangeRunningScope&) = delete;
    ChangeRunningScope& operator=(const ChangeRunningScope&) = delete;

private:
    // Shared ownership keeps the flag alive even if the routine's frame is destroyed after the
    // manager.
    std::shared_ptr<bool> mRunning;
};

}  // namespace

void GameSceneManager::Awake() {
    // A copy made by the singleton lookup before the placed root started: only the placed one runs.
    if (GetGameObject().GetName() == "_" + GameCore::Utils::SimpleTypeName<GameSceneManager>()) {
        GetGameObject().SetActive(false);
        // Leaving here keeps sRoot untouched and starts no managers or scenes for the copy.
        return;
    }
    // Set before the managers start, so FindRoot already works for whatever they call.
    sRoot = this;

    const std::optional<GameConfiguration> loaded = GameConfiguration::Load();
    if (loaded) {
        mConfiguration = *loaded;
        mConfiguration.Initialize();
    } else {
        engine::Debug::LogError(
            "GameSceneManager: the configuration asset \"game_conf\" is missing or unreadable; "
            "starting with the default configuration");
    }

    // The configuration has to be in place by now, because the LogManager step reads its domain
    // type.
    InitializeManagers();
    WireServerClient(*this);
    // The title is passed on only when the asset was loaded; the default configuration gives the
    // overlay none.
    if (mConfiguration.mFpsLog)
        CreateFpsLogger(loaded ? std::optional<std::string>(mConfiguration.GetVersionTitle()) : std::nullopt);
    // Registration must come before the first change, since ChangeScene ignores a type that is not
    // in the map.
    RegisterScenes();
    ChangeScene(GameSceneType::StartScene, std::nullopt, false);
}

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. It is static, so the returned span stays valid after the call. The order of the
// entries is the start order; moving one changes what the later steps can rely on.
std::span<const GameSceneManager::ManagerStartStep> GameSceneManager::ManagerStartOrder() {
    static constexpr ManagerStartStep kOrder[] = {
        {"GameSceneManager", [] { Instance(); }},
        {"SystemManager", [] { SystemManager::Instance().Initialize(); }},
        {"ResourcesManager", [] { ResourcesManager::Instance().Initialize(); }},
        {"AssetBundleManager", [] { AssetBundleManager::Instance()->Initialize(); }},
        // The bundle tables come from the open content bundles only: the packaged ones, then the patched
        // ones.
        {"GameTableManager",
         [] { GameTableManager::Instance().SetBundleTextSource(AssetBundleManager::BundleTextSource()); }},
        {"UIManager",
         [] {
             // The host is installed first, so it is there from the UI manager's first use of it.
             UIHost::Set(std::make_unique<ShellUIHost>());
             UIManager::Instance().Initialize();
         }},
        {"SoundManager", [] { SoundManager::Instance()->Initialize(); }},
        {"VibrationManager", [] { VibrationManager::Instance()->Initialize(); }},
        {"GameGraphicQualityManager", [] { GameGraphicQualityManager::Instance()->Initialize(); }},
        // One language for texts, fonts, sign-in and translation: the native code the sign-in sends.
        {"LocailManager",
         [] {
             LocailManager& locail = LocailManager::Instance();
             // Registered before Initialize, so a language applied during initialisation can
             // already reach the handler.
             locail.SetApplicationLanguageHandler(&LocalNotification::SetApplicationLanguage);
             locail.Initialize(LocalNotification::GetNativeLanaguage());
         }},
        {"WebManager", [] { WebManager::Instance()->Initialize(); }},
        {"UserManager", [] { UserManager::Instance().Initialize(); }},
        {"EffectManager", [] { EffectManager::Instance()->Initialize(); }},
        {"LogManager",
         [] {
             const auto environment =
                 GameConfiguration::AnalyticsEnvironmentOf(Instance()->Configuration().DomainType());
             // A domain type without an analytics environment falls back to the sender's default.
             LogManager::Instance().Initialize(
                 environment.value_or(AnalyticsServiceSender::kDefaultEnvironment));
         }},
    };
    return kOrder;
}

void GameSceneManager::CreateFpsLogger(std::optional<std::string> versionTitle) {
    // The engine draws no text of its own yet: the overlay is a label that a renderer can show.
    engine::ui::Label& label = engine::GameObject::Create(std::string(kFpsLabelName), &GetGameObject())
                                   .AddComponent<engine::ui::Label>();
    mFpsLogger = std::make_unique<GameCore::Utils::FpsLogger>(
        std::move(versionTitle),
        [labelRef = engine::Ref<engine::ui::Label>(label)](const GameCore::Utils::FpsLogger::Label& line) {
            // The callback holds a Ref instead of a raw pointer and skips the update once the
            // label is gone.
            engine::ui::Label* target = labelRef.Get();
            if (!target)
                return;
            target->SetText(line.text);
            target->SetColor(line.style.textColor);
            target->SetSize({line.width, line.height});
            target->GetTransform().SetLocalPosition({line.x, line.y, 0});
        });
}

void GameSceneManager::InitializeManagers() {
    for (const ManagerStartStep& step : ManagerStartOrder())
        step.start();
}

void GameSceneManager::RegisterScenes() {
    const auto add = [this](std::unique_ptr<GameScene> scene) {
        // std::move is only a cast here; the pointer is taken inside try_emplace, after the type
        // has been read, so the order of the arguments does not matter. A second scene of the same
        // type would not replace the first.
        mSceneMap.try_emplace(scene->GetSceneType(), std::move(scene));
    };
    add(std::make_unique<StartScene>());
    add(std::make_unique<LoginScene>());
    add(std::make_unique<PatchScene>());
    add(std::make_unique<LobbyScene>());
    add(std::make_unique<StageScene>());
}

GameSceneManager* GameSceneManager::FindRoot() {
    return sRoot.Get();
}

void GameSceneManager::Update() {
    // While a scene loads, messages stay in the queue and are delivered in posting order on the
    // first update after loading ends.
    if (mCurScene && !mCurScene->IsLoading()) {
        while (!mMessageQue.empty()) {
            const std::unique_ptr<IMessage> msg = std::move(mMessageQue.front());
            // The message leaves the queue before it is dispatched, so a handler may post further
            // ones. Those are delivered in this same loop, not in the next frame.
            mMessageQue.pop_front();
            Dispatch(msg.get());
        }
        mCurScene->Update();
    }
    // Outside the loading check, so the overlay keeps measuring while a scene loads.
    if (mFpsLogger)
        mFpsLogger->Update(engine::Time::DeltaTime());
}

void GameSceneManager::OnGUI() {
    if (mFpsLogger) {
        mFpsLogger->Draw(
            {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())});
    }
}

void GameSceneManager::OnApplicationPause(bool pause) {
    // Remembered for OnApplicationQuit, which treats a quit from the paused state as ordinary.
    mIsPause = pause;
    if (mCurScene)
        mCurScene->PauseGame(pause);
}

void GameSceneManager::OnApplicationQuit() {
    // Only a quit that is neither requested by the user nor made while paused is reported.
    if (mIsPause || mIsUserQuit)
        return;
    const GameSceneType type = GetCurSceneType();
    const bool startingUp = type == GameSceneType::StartScene || type == GameSceneType::LoginScene ||
                            type == GameSceneType::PatchScene;
    // A quit in PatchScene sends "C02_startcrash_report" with Scene set to "PatchScene"; one in
    // LobbyScene sends "C01_crash_report". With no current scene the type is None, which also
    // takes the C01 name.
    LogManager::Instance().Send(startingUp ? "C02_startcrash_report" : "C01_crash_report",
                                {{"Scene", LogData(LogValueType::String, std::string(ToString(type)))}});
}

void GameSceneManager::ChangeScene(GameSceneType sceneType, std::optional<StageData> stageData, bool force) {
    if (!mSceneMap.contains(sceneType))
        return;
    // The early exit for the current scene applies only while no change runs. If the lobby is
    // current and a change to the stage is under way, a request for the lobby must still be
    // queued, because the stage will be current when its turn comes.
    if (!*mChangeRunning && mCurScene && mCurScene->GetSceneType() == sceneType && !force)
        return;
    mPendingChanges.push_back({sceneType, std::move(stageData), force});
    // A running coroutine picks up the new entry in its own loop; starting a second one would let
    // two changes overlap.
    if (!*mChangeRunning)
        StartCoroutine(RunSceneChanges());
}

engine::Routine GameSceneManager::RunSceneChanges() {
    // The guard lives in the coroutine frame, so finishing the loop and destroying the suspended
    // routine both clear the flag.
    const ChangeRunningScope running(mChangeRunning);
    while (!mPendingChanges.empty()) {
        // Moved out before the pop because new requests can join the queue while the change below
        // is awaited. With LoginScene, LoginScene and LobbyScene waiting, unforced, the second
        // entry is skipped as already current and the lobby follows.
        PendingChange change = std::move(mPendingChanges.front());
        mPendingChanges.pop_front();
        // A waiting request is checked against the scene current when its turn comes.
        if (mCurScene && mCurScene->GetSceneType() == change.sceneType && !change.force)
            continue;
        co_await ChangeSceneRoutine(change.sceneType, std::move(change.stageData));
    }
}

engine::Routine GameSceneManager::ChangeSceneRoutine(GameSceneType sceneType,
                                                     std::optional<StageData> stageData) {
    // The old scene stays current until its exit routine has finished. On the very first change
    // there is none to leave.
    if (mCurScene)
        co_await mCurScene->ExitScene();
    // The lookup cannot fail: ChangeScene queues registered types only, and scenes are not removed
    // from the map.
    mCurScene = mSceneMap.at(sceneType).get();
    engine::Debug::Log("GameSceneManager: scene " + std::string(ToString(sceneType)));
    // Camera and background are switched before the enter routine, so they already suit the new
    // scene while it loads.
    UpdateUICamera(sceneType);
    UpdateLobbyBG(sceneType);
    co_await mCurScene->EnterScene(std::move(stageData));
}

void GameSceneManager::SetUICamera(engine::Camera* camera) {
    mUICamera = engine::Ref<engine::Camera>(camera);
    // The fit component is added only when absent, so setting the same camera again does not stack
    // a second one.
    if (camera && !camera->GetGameObject().GetComponent<engine::ui::CameraFit>())
        camera->GetGameObject().AddComponent<engine::ui::CameraFit>();
}

void GameSceneManager::UpdateUICamera(GameSceneType sceneType) {
    engine::Camera* camera = mUICamera.Get();
    if (!camera)
        return;
    const bool beforeLobby = sceneType == GameSceneType::StartScene ||
                             sceneType == GameSceneType::LoginScene || sceneType == GameSceneType::PatchScene;
    camera->SetClearFlags(beforeLobby ? engine::CameraClearFlags::SolidColor
                                      : engine::CameraClearFlags::Depth);
}

void GameSceneManager::UpdateLobbyBG(GameSceneType sceneType) {
    UILobbyBGManager* holder = UILobbyBGManager::Instance();
    // The search is repeated on each scene change, before the object and its view are read.
    holder->FindLobbyBG();
    engine::GameObject* background = holder->GetLobbyBGObject();
    if (!background)
        return;
    if (sceneType != GameSceneType::LobbyScene) {
        background->SetActive(false);
        return;
    }
    background->SetActive(true);
    ILobbyBackground* view = holder->GetLobbyBG();
    if (!view)
        return;
    const std::optional<TierTable> tier =
        GameTableManager::Instance().GetCurrentTierTableByPoint(UserManager::Instance().GetArenaPoint(true));
    // The model is redrawn only when the tier's card differs from the one shown. Without a tier
    // the present model stays.
    if (tier && tier->cardId != view->GetDrawPlayer())
        view->DrawPlayer(tier->cardId);
    // Runs whether or not the model was redrawn, so entering the lobby puts the background back to
    // its default move.
    view->SetAnimation(Lobby_BG_MoveType::DEFAULT, {});
}

void GameSceneManager::ChangeLobbyBG(Lobby_BG_MoveType eBgMoveType, bool bGotoLobby,
                                     std::function<void()> onFinishCall) {
    UILobbyBGManager* holder = UILobbyBGManager::Instance();
    const engine::GameObject* background = holder->GetLobbyBGObject();
    ILobbyBackground* view = holder->GetLobbyBG();
    // A callback from the caller wins; bGotoLobby then has no effect.
    if (!onFinishCall && bGotoLobby)
        onFinishCall = [] { UIManager::Instance().OpenModalWindow(LobbyScene::kLobbyWindow); };
    // Scenes go on without a background when its template is missing; the move then has nothing to wait
    // for, and dropping the continuation would leave the player with no window at all.
    if (!background || !view) {
        if (onFinishCall)
            onFinishCall();
        return;
    }
    // A hidden background drops the move together with its callback, unlike the missing one above,
    // which runs the callback at once.
    if (!background->IsActiveInHierarchy())
        return;
    view->SetAnimation(eBgMoveType, std::move(onFinishCall));
}

void GameSceneManager::ChangeTargetScene(GameSceneType targetScene, std::function<void()> callback) {
    if (auto* stage = dynamic_cast<StageScene*>(mCurScene)) {
        // Target and callback are stored before ExitGame so that they are in place when the stage
        // starts to leave. No fade is started here for a stage.
        stage->TargetSceneOnExitGame = targetScene;
        stage->CallbackOnExit = std::move(callback);
        stage->ExitGame();
        return;
    }
    // The lambda does not capture this: the root is looked up again when the half-second fade
    // ends, since it may be gone by then. The callback runs before the change is requested.
    UIFade::FadeOut(
        [targetScene, callback = std::move(callback)] {
            if (callback)
                callback();
            if (GameSceneManager* root = FindRoot())
                root->ChangeScene(targetScene, std::nullopt, false);
        },
        kSceneFadeSeconds, 0);
}

void GameSceneManager::ChangePatchScene() {
    ChangeTargetScene(GameSceneType::PatchScene, {});
}

void GameSceneManager::GamePlayEnd() {
    // Does nothing when the current scene is not a stage.
    if (auto* stage = dynamic_cast<StageScene*>(mCurScene))
        stage->ExitGame();
}

void GameSceneManager::PostMessage(std::unique_ptr<IMessage> msg) {
    mMessageQue.push_back(std::move(msg));
}

void GameSceneManager::PostChangeScene(GameSceneType scene) {
    PostMessage(std::make_unique<ChangeSceneMsg>(scene));
}

// Bypasses both the queue and the loading check, so a scene can receive this message while it is
// still loading.
bool GameSceneManager::SendMessage(const IMessage* msg) {
    return Dispatch(msg);
}

bool GameSceneManager::Dispatch(const IMessage* msg) {
    if (!mCurScene)
        return false;
    // The current scene is asked first; by returning true it takes the message and suppresses the
    // root's own handling below.
    if (msg && mCurScene->OnMessage(*msg))
        return true;
    if (!msg)
        return false;
    if (const auto* change = dynamic_cast<const ChangeSceneMsg*>(msg)) {
        // Goes through ChangeTargetScene, so a posted change also ends a running stage or fades
        // out first.
        ChangeTargetScene(change->sceneType, {});
        return true;
    }
    if (const auto* login = dynamic_cast<const LoginPlayMsg*>(msg)) {
        TimeManager::Instance()->SetRealServerTime(login->response.time);
        return true;
    }
    return false;
}

GameSceneType GameSceneManager::GetCurSceneType() const {
    return mCurScene ? mCurScene->GetSceneType() : GameSceneType::None;
}

PlayStateType GameSceneManager::CurPlayState() const {
    return mCurScene ? mCurScene->GetPlayState() : PlayStateType::Idle;
}

void GameSceneManager::SetCurPlayState(PlayStateType playState) {
    if (mCurScene)
        mCurScene->SetPlayState(playState);
}

void GameSceneManager::QuitGame() {
    // Set before Quit, so that OnApplicationQuit sees a wanted quit and sends no crash report.
    mIsUserQuit = true;
    engine::Application::Quit();
}

bool GameSceneManager::IsPlaying() {
    const GameSceneManager* root = FindRoot();
    // Without a root the answer is true; only a user quit recorded on the root makes it false.
    return !(root && root->mIsUserQuit);
}
