/*
 * Follows the shell from a newly created scene manager to the settled login scene. One test checks
 * from inside the opening of the login window, through the log's onOpen hook; the others look at
 * the paused state of the music and at the escape events raised by key presses. The hook and the
 * mute setting are in place before the scene manager exists, because the start sequence runs as
 * soon as frames are stepped.
 */
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "foundation/LocalPrefs.h"
#include "services/AssetBundleManager.h"
#include "services/SoundManager.h"
#include "services/TimeManager.h"
#include "shell/GameAccountManager.h"
#include "tables/GameTableManager.h"
#include "tables/TextTable.h"
#include "tests/shell/ShellSceneFixture.h"
#include "ui/UIEvent.h"
#include "ui/UIWindowLoading.h"

namespace {

using shell_test::IsSettledIn;
using shell_test::WindowOpenLog;

class StartLoginSceneTest : public shell_test::ShellSceneFixture {};

TEST_F(StartLoginSceneTest, LoginWindowOpensOnceTablesFontsAccountClockAndEngineSceneAreReady) {
    int loginOpens = 0;
    // Checked at the moment of opening: the same checks after StartInLogin would show that
    // everything is ready in the end, but not that it was ready first.
    WindowOpenLog::Get().onOpen = [&](std::string_view name, const IUIInfoData* data) {
        if (name != shell_test::kLoginWindow)
            return;
        ++loginOpens;
        EXPECT_EQ(data, nullptr);
        EXPECT_NE(GameTableManager::Instance().FindTable<ResourceTextTable>(), nullptr) << "built-in tables";
        EXPECT_TRUE(AssetBundleManager::Instance()->IsBundleLoaded("fonts")) << "fonts";
        EXPECT_NE(GameAccountManager::Instance()->CurrentAuthPlatform(), nullptr) << "account manager";
        EXPECT_TRUE(TimeManager::Instance()->IsInitializedTimeZone()) << "clock";
        EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "LoginScene") << "engine scene";
        EXPECT_EQ(UIWindowLoading::Find(), nullptr) << "the loading window ends first";
    };
    StartInLogin();
    // Also proves that the hook ran, without which none of its checks would have been made.
    EXPECT_EQ(loginOpens, 1);
}

class StartSceneMusicTest : public shell_test::ShellSceneFixture,
                            public ::testing::WithParamInterface<bool> {};

TEST_P(StartSceneMusicTest, MusicStaysPausedAfterTheHandOverOnlyWhileMuted) {
    const bool muted = GetParam();
    GameCore::Utils::LocalPrefs::SetIntFromKey(GameCore::Utils::PrefsKey::PREFS_SETTING_SOUND_BGM_MUTE,
                                               muted ? 1 : 0);
    StartInLogin();
    EXPECT_EQ(SoundManager::Instance()->IsBGMPaused(), muted);
}

INSTANTIATE_TEST_SUITE_P(MuteSetting, StartSceneMusicTest, ::testing::Bool());

TEST_F(StartLoginSceneTest, EachBackKeyPressRaisesOneEscapeEvent) {
    int escapes = 0;
    const UIEvent::Subscription subscription =
        UIEvent::AddEvent<EventEscape>([&escapes](const IEvent*) { ++escapes; });
    GameSceneManager& root = CreateRoot();
    // Stops as soon as the start scene has loaded, before it hands over to the login scene.
    ASSERT_TRUE(StepUntilFrame([&] { return !root.GetCurScene()->IsLoading(); }));
    ASSERT_EQ(root.GetCurSceneType(), GameSceneType::StartScene);
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    StepFrames(1);
    EXPECT_EQ(escapes, 1) << "in the start scene";

    ASSERT_TRUE(StepUntilSettledIn(root, GameSceneType::LoginScene));
    escapes = 0;
    for (int press = 1; press <= 2; ++press) {
        engine::Input::InjectKeyDown(engine::KeyCode::Escape);
        // Three frames for each press show that one key press is not reported again on the frames
        // after it.
        StepFrames(3);
        EXPECT_EQ(escapes, press) << "in the login scene";
    }
}

}  // namespace
