/*
 * Sends the back key through UIEvent and follows who gets to answer it. Windows built from
 * KeyWindow log their name in Answers, while RecordingHost logs sounds, movie stops, battle keys
 * and quits in the fixture's mCalls. The host's state is looked at first, then the windows from
 * the top down, and the quit dialog opens when nobody takes the key. PressBack has its whole
 * effect before it returns, so the tests check without stepping a frame.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "tests/support/UIFixture.h"
#include "ui/UIResource.h"
#include "ui/UIWindowDialogCommon.h"
#include "ui/UIWindowTemplate.h"

namespace {

// One list for all windows, as the templates create them without access to the fixture. It
// outlives a single test, which is why SetUp empties it.
std::vector<std::string>& Answers() {
    static std::vector<std::string> answers;
    return answers;
}

// A window that answers the back key as configured and records that it was asked.
template <const char* Name>
class KeyWindow : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = Name;
    bool takes = true;
    std::function<void()> onKey;

    // Logs the name before running onKey, so a window counts as asked even if its hook closes
    // others. A false result passes the key on to the next window.
    bool OnKeyEscapeExcute() override {
        Answers().push_back(Name);
        if (onKey)
            onKey();
        return takes;
    }
    bool IsKeyEscapeExcute() const override { return true; }
};

// Named arrays because a string literal cannot be a template argument. Each name makes a separate
// window type and must be known to UIResource, since Register uses its prefab data unchecked.
constexpr char kLower[] = "UIWindowDailyQuest";
constexpr char kUpper[] = "UIWindowAchievement";
using Lower = KeyWindow<kLower>;
using Upper = KeyWindow<kUpper>;

class RecordingHost : public UIHost {
public:
    bool moviePlaying = false;
    bool stageScene = false;
    bool inputIgnored = false;
    // Not owned; has to be set before the host is installed, as the recording methods use it
    // without a check.
    std::vector<std::string>* calls = nullptr;

    void PlaySound(int32_t soundId) override { calls->push_back("sound " + std::to_string(soundId)); }
    bool IsInputIgnored() const override { return inputIgnored; }
    bool IsMoviePlaying() const override { return moviePlaying; }
    void StopMovie() override { calls->push_back("stop movie"); }
    bool IsStageScene() const override { return stageScene; }
    void OnStageBackKey() override { calls->push_back("battle"); }
    void QuitGame() override { calls->push_back("quit"); }
};

class UIBackKeyTest : public engine::testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        Answers().clear();
        auto host = std::make_unique<RecordingHost>();
        host->calls = &mCalls;
        // Kept as a plain pointer for changing the flags later, because ownership moves to UIHost
        // in the next statement.
        mHost = host.get();
        UIHost::Set(std::move(host));
        Register<Lower>();
        Register<Upper>();
    }

    template <class Window>
    static void Register() {
        engine::Resources::RegisterTemplate(
            UIResource::GetPrefabData(Window::kWindowName)->GetPath(), [](engine::GameObject& root) {
                UIWindowTemplate::AddWindow<Window>(root, SortingLayerType::Default);
            });
    }

    static void PressBack() { UIEvent::Invoke<EventEscape>(); }
    static UIWindowDialogCommon* QuitDialog() {
        return UIManager::Instance().FindUIWindow<UIWindowDialogCommon>(true);
    }

    RecordingHost* mHost = nullptr;
    std::vector<std::string> mCalls;
};

TEST_F(UIBackKeyTest, TheKeyGoesTopDownToTheFirstWindowThatTakesIt) {
    struct Case {
        const char* what;
        bool lowerTakes;
        bool upperTakes;
        std::vector<std::string> asked;
        bool quitDialog;
    };
    const Case cases[] = {
        {"the topmost takes it", true, true, {kUpper}, false},
        {"the one below takes it", true, false, {kUpper, kLower}, false},
        {"nobody takes it: the quit question", false, false, {kUpper, kLower}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Answers().clear();
        mCalls.clear();
        UIManager& ui = UIManager::Instance();
        // The windows stay open from case to case. Opening Lower and then Upper leaves Upper on
        // top each time, and the expected order depends on that.
        ui.OpenModalWindow<Lower>()->takes = c.lowerTakes;
        ui.OpenModalWindow<Upper>()->takes = c.upperTakes;
        PressBack();
        EXPECT_EQ(Answers(), c.asked);
        // One sound per press, whether a window takes the key or the quit question opens.
        EXPECT_EQ(mCalls, std::vector<std::string>{"sound 110000026"});
        EXPECT_EQ(QuitDialog() != nullptr, c.quitDialog);
        if (UIWindowDialogCommon* dialog = QuitDialog())
            dialog->OnClose();
    }
}

TEST_F(UIBackKeyTest, TheQuitQuestionQuitsOnConfirmAndRunsTheCancelCallback) {
    PressBack();
    UIWindowDialogCommon* dialog = QuitDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetCurrentLayer(), SortingLayerType::Top);
    EXPECT_EQ(dialog->GetCurrentOrder(), LayerInOrderType::Front);
    EXPECT_EQ(dialog->GetButtonOption(), DialogButtonOptionType::EdgeAndButtonTwo);
    EXPECT_EQ(dialog->GetDescription(), GameTableManager::GetText(UIManager::kQuitDialogText));
    // Confirming goes through the host, so the test sees a logged quit instead of the process
    // ending.
    dialog->OnConfirmClick();
    EXPECT_EQ(mCalls.back(), "quit");

    int cancels = 0;
    UIManager::CallApplicationQuitDialog([&cancels] { ++cancels; })->OnClose();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(mCalls.back(), "quit") << "cancel does not quit";

    PressBack();
    PressBack();  // the dialog itself takes the second press, as a cancel
    EXPECT_EQ(QuitDialog(), nullptr);
}

TEST_F(UIBackKeyTest, MoviesTheBattleAndTheIgnoreFlagTakeTheKeyBeforeTheWindows) {
    struct Case {
        const char* what;
        bool movie;
        bool stage;
        bool ignored;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"a playing movie only stops", true, false, false, {"stop movie"}},
        {"in the battle scene the battle answers", false, true, false, {"sound 110000026", "battle"}},
        {"ignored input: nothing", false, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mCalls.clear();
        // All three flags are written in each case, because the same host serves the whole loop.
        mHost->moviePlaying = c.movie;
        mHost->stageScene = c.stage;
        mHost->inputIgnored = c.ignored;
        PressBack();
        EXPECT_EQ(mCalls, c.calls);
        // No window is open here, so a key that got as far as the windows would have ended in the
        // quit question.
        EXPECT_EQ(QuitDialog(), nullptr);
        EXPECT_TRUE(Answers().empty());
    }
}

TEST_F(UIBackKeyTest, AWindowClosedByTheOneAboveItIsNotAskedInTheSameWalk) {
    UIManager& ui = UIManager::Instance();
    Lower* lower = ui.OpenModalWindow<Lower>();
    Upper* upper = ui.OpenModalWindow<Upper>();
    // Upper must refuse, or the walk would end before reaching Lower. Lower would take the key if
    // asked, so the quit question below proves it was passed over.
    upper->takes = false;
    upper->onKey = [lower] { lower->Close(); };
    PressBack();
    EXPECT_EQ(Answers(), std::vector<std::string>{kUpper});
    EXPECT_NE(QuitDialog(), nullptr);
}

}  // namespace
