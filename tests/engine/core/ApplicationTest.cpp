/*
 * Checks the application's surroundings: language from the locale, the data directory, time,
 * settings, the clock and injected input. The language and path tests call plain functions, while
 * the others use the engine fixture and advance frames with StepFrames. Time and input are looked
 * at between steps, so the results do not depend on the speed of the machine.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/PersistentDataPath.h"
#include "engine/core/SystemLanguage.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ManualClock.h"

namespace engine {
namespace {

struct LocaleCase {
    const char* locale;
    SystemLanguage expected;
};

// Runs the test once for each locale in the list below, so a new language needs only a new entry
// there.
class SystemLanguageTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(SystemLanguageTest, ComesFromTheLocaleWithEnglishByDefault) {
    EXPECT_EQ(SystemLanguageFromLocale(GetParam().locale), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Locales, SystemLanguageTest,
                         ::testing::Values(LocaleCase{"ko_KR.UTF-8", SystemLanguage::Korean},
                                           LocaleCase{"ja_JP", SystemLanguage::Japanese},
                                           LocaleCase{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
                                           LocaleCase{"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
                                           LocaleCase{"C", SystemLanguage::English},
                                           LocaleCase{"", SystemLanguage::English},
                                           LocaleCase{nullptr, SystemLanguage::English}));

// A path given by the caller wins over XDG_DATA_HOME, which in turn wins over the home directory.
TEST(PersistentDataPathTest, FollowsTheChoiceThenXdgThenHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    // Copies the text because setenv may invalidate the pointer from getenv. Afterwards the
    // pointer only tells whether the variable was set.
    const std::string xdg = savedXdg ? savedXdg : "";
    setenv("XDG_DATA_HOME", "/xdg", 1);
    EXPECT_EQ(ResolvePersistentDataPath("/chosen"), "/chosen");
    EXPECT_EQ(ResolvePersistentDataPath({}), "/xdg/card-client");
    setenv("XDG_DATA_HOME", "", 1);
    // HOME has to be set for this check, since the result of getenv goes straight into a path.
    EXPECT_EQ(ResolvePersistentDataPath({}),
              std::filesystem::path(std::getenv("HOME")) / ".local/share/card-client");
    // The environment is shared by the whole process, so later tests need it as it was, including
    // the difference between unset and empty.
    if (savedXdg) {
        setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

class ApplicationTest : public testing::EngineFixture {};

TEST_F(ApplicationTest, TimeIsStepsOfTheFixedClock) {
    // Game time runs at half speed while real time does not: 120 steps of 1/60 s are 2 s of real
    // time and 1 s of game time.
    Time::SetTimeScale(0.5f);
    StepFrames(120);
    EXPECT_EQ(Time::FrameCount(), 120);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 120 * Time::kFixedStep);
    // Compared with a tolerance, since a sum of many small steps can carry rounding.
    EXPECT_NEAR(Time::GameTime(), 1.0, 1e-9);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), static_cast<float>(Time::kFixedStep / 2));
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), static_cast<float>(Time::kFixedStep));
}

TEST_F(ApplicationTest, SettingsAreRecordedAndTheClockIsInjectable) {
    Application::SetTargetFrameRate(30);
    Application::SetNeverSleep(true);
    Application::SetRunInBackground(true);
    EXPECT_EQ(Application::GetTargetFrameRate(), 30);
    EXPECT_TRUE(Application::GetNeverSleep());
    EXPECT_TRUE(Application::GetRunInBackground());
    EXPECT_FALSE(Application::GetVersion().empty());
    EXPECT_EQ(Application::GetPersistentDataPath(), DataDir());

    const auto noon = std::chrono::sys_days{std::chrono::year{2024} / 5 / 1} + std::chrono::hours{12};
    // The application takes ownership of the clock. The nine-hour offset is given here, so local
    // time does not depend on the machine's time zone.
    Application::SetClock(std::make_unique<testing::ManualClock>(noon, std::chrono::hours{9}));
    EXPECT_EQ(Application::GetClock().UtcNow(), noon);
    EXPECT_EQ(Application::GetClock().LocalNow(), noon + std::chrono::hours{9});
}

// Separates what lasts one frame, such as a press, a touch or a scroll, from a held button, which
// stays down until its release is injected.
TEST_F(ApplicationTest, InjectedInputIsSeenForOneFrame) {
    Input::InjectMouseScroll({0, 2});
    Input::InjectKeyDown(KeyCode::Escape);
    Input::InjectMouseButton(0, true);
    Input::InjectTouch({1, TouchPhase::Began, {10, 20}, {}});
    // The step makes the injected input current, so the queries come after it.
    StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{10, 20}));
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, 2}));
    StepFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::TouchCount(), 0);
    // Frames with nothing new injected keep the held button and deliver nothing else.
    StepFrames(3);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{}));
    // The release is an event of one frame too: the button reads as up in the next frame and no
    // longer as held.
    Input::InjectMouseButton(0, false);
    StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

}  // namespace
}  // namespace engine
