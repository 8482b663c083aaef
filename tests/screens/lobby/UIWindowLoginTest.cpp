/*
 * Tests the login window by opening it against a host that writes each call down as text, so a
 * test can compare both what was called and in what order. The host keeps the sign-in and
 * card-list callbacks instead of running them, and the test plays the server by answering each one
 * when it chooses. That makes the time in between testable: second presses, failed answers, and an
 * answer that arrives after the window is gone. The later tests build the window from its template
 * to check its real fields, icons and stored settings, and that the password reaches neither the
 * data files nor the log.
 */
#include "screens/lobby/UIWindowLogin.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/TextInput.h"
#include "foundation/LocalPrefs.h"
#include "screens/lobby/LobbyLinks.h"
#include "screens/lobby/LobbyWindowTemplates.h"
#include "tables/GameTableManager.h"
#include "tests/support/UIFixture.h"

namespace {

// Writes down every call in order; the sign-in and the card list wait until the test answers them.
class RecordingLoginHost final : public LoginWindowHost {
public:
    void OnTermsOfService() override { calls.push_back("terms"); }
    void SetInputIDandPassWord(const std::string& id, const std::string& password) override {
        calls.push_back("input " + id + "/" + password);
    }
    // Only one callback is held, so a second sign-in request would replace the first unanswered
    // one.
    void OnAccountLogin(std::function<void(AuthErrorCode)> callback) override {
        calls.push_back("login");
        pendingLogin = std::move(callback);
    }
    void RequestOwnedCardList(std::function<void(bool)> callback) override {
        calls.push_back("cards");
        pendingCards = std::move(callback);
    }
    void LoadLocalTutorialCompleteData() override { calls.push_back("tutorial"); }
    void ChangePatchScene() override { calls.push_back("patch"); }
    void ShowToast(int32_t textId, float) override { calls.push_back("toast " + std::to_string(textId)); }
    void ShowIndicator() override {
        calls.push_back("indicator on");
        indicating = true;
    }
    void HideIndicator() override {
        calls.push_back("indicator off");
        indicating = false;
    }
    // Left out of the call list, so asking for it never shows up in the expected sequences. It is
    // empty unless a test fills it in.
    std::optional<Credentials> GetUnattendedSignIn() const override { return unattended; }

    // The slot is emptied before the callback runs, so a request made from inside the callback is
    // kept for the next answer. Answering with nothing pending calls an empty std::function, which
    // throws and fails the test.
    void AnswerLogin(AuthErrorCode code) { std::exchange(pendingLogin, nullptr)(code); }
    void AnswerCards(bool loaded) { std::exchange(pendingCards, nullptr)(loaded); }

    // One entry per call with its arguments in the text, such as "input tester01/secret" or "toast
    // 100001104", so one vector comparison covers the order and the values.
    std::vector<std::string> calls;
    std::function<void(AuthErrorCode)> pendingLogin;
    std::function<void(bool)> pendingCards;
    std::optional<Credentials> unattended;
    // Follows the latest show or hide call, whatever the number of calls before it.
    bool indicating = false;
};

class UIWindowLoginTest : public engine::testing::UIFixture {
protected:
    // Adds the component to a bare object instead of building the template, so tests that use this
    // pass the id and password through the setters. The host goes in before SetInfo because, with
    // an unattended account, the sign-in has already reached the host when this returns.
    UIWindowLogin& Open() {
        UIWindowLogin& window =
            engine::GameObject::Create(UIWindowLogin::kWindowName).AddComponent<UIWindowLogin>();
        window.SetHost(&mHost);
        window.SetInfo(nullptr);
        return window;
    }

    // Stops after a successful sign-in and before moving on. The list is cleared so that
    // expectations start with the first call after signing in.
    UIWindowLogin& OpenSignedIn() {
        UIWindowLogin& window = Open();
        window.SetInputID("tester01");
        window.SetInputPassword("secret");
        window.OnAccountLoginClick();
        mHost.AnswerLogin(AuthErrorCode::SUCCESS);
        mHost.calls.clear();
        return window;
    }

    // The path is relative to the root and must name an existing child, because the result of Find
    // is used directly.
    static engine::ui::TextInput* Field(engine::GameObject& root, const char* path) {
        return root.GetTransform().Find(path)->GetGameObject().GetComponent<engine::ui::TextInput>();
    }

    // One host serves every window a test opens, so calls pile up across windows until the test
    // clears them.
    RecordingLoginHost mHost;
};

TEST_F(UIWindowLoginTest, AMissingIdOrPasswordShowsItsToastAndSignsNobodyIn) {
    struct Case {
        const char* id;
        const char* password;
        const char* toast;
    };
    // With both fields empty the expected toast is the one for the id, which fixes the order of
    // the checks: id first, then password.
    for (const Case& c : {Case{"", "secret", "toast 100001104"}, Case{"", "", "toast 100001104"},
                          Case{"tester01", "", "toast 100001105"}}) {
        SCOPED_TRACE(std::string(c.id) + "/" + c.password);
        UIWindowLogin& window = Open();
        // Drops whatever opening recorded, so the list holds only what the press causes.
        mHost.calls.clear();
        window.SetInputID(c.id);
        window.SetInputPassword(c.password);
        window.OnAccountLoginClick();
        // The whole list is compared, so any input, indicator or login call beside the toast fails
        // the case.
        EXPECT_EQ(mHost.calls, std::vector<std::string>{c.toast});
        EXPECT_FALSE(window.IsSuccessLogin());
    }
}

TEST_F(UIWindowLoginTest, SignsInUnderTheIndicatorAndWaitsForTheWayIn) {
    UIWindowLogin& window = Open();
    window.SetInputID("tester01");
    window.SetInputPassword("secret");
    window.OnAccountLoginClick();
    window.OnAccountLoginClick();  // a second press while the first runs
    // A single "login" after two presses shows that the second was ignored. The credentials must
    // reach the host before the login call that uses them.
    EXPECT_EQ(mHost.calls,
              (std::vector<std::string>{"terms", "input tester01/secret", "indicator on", "login"}));
    EXPECT_TRUE(mHost.indicating);

    mHost.AnswerLogin(AuthErrorCode::SUCCESS);
    EXPECT_FALSE(mHost.indicating);
    EXPECT_TRUE(window.IsSuccessLogin());
    EXPECT_EQ(mHost.calls.back(), "indicator off") << "signing in alone does not move on";
}

TEST_F(UIWindowLoginTest, AFailedSignInKeepsTheFormForAnotherTry) {
    UIWindowLogin& window = Open();
    window.SetInputID("tester01");
    window.SetInputPassword("wrong");
    window.OnAccountLoginClick();
    mHost.AnswerLogin(AuthErrorCode::NETWORK_ERROR);
    EXPECT_FALSE(mHost.indicating);
    EXPECT_FALSE(window.IsSuccessLogin());

    window.OnClickEnterLogin();
    // The last entry is still the one left by the failed answer, so the press on the way in called
    // nothing on the host.
    EXPECT_EQ(mHost.calls.back(), "indicator off") << "no way in before signing in";

    // The same form is pressed again without retyping. A new "login" shows that the failed answer
    // lifted the block on repeated presses.
    window.OnAccountLoginClick();
    EXPECT_EQ(mHost.calls.back(), "login");
}

TEST_F(UIWindowLoginTest, MovingOnLoadsTheCardsThenTheTutorialProgressThenThePatchScene) {
    UIWindowLogin& window = OpenSignedIn();
    window.OnClickEnterLogin();
    window.OnClickEnterLogin();  // pressed again while the cards load
    EXPECT_EQ(mHost.calls, std::vector<std::string>{"cards"});

    // No frame is stepped here, so both remaining steps must run inside the answer itself.
    mHost.AnswerCards(true);
    EXPECT_EQ(mHost.calls, (std::vector<std::string>{"cards", "tutorial", "patch"}));
}

TEST_F(UIWindowLoginTest, CardsThatDoNotLoadLeaveTheWayInForAnotherTouch) {
    UIWindowLogin& window = OpenSignedIn();
    window.OnClickEnterLogin();
    mHost.AnswerCards(false);
    EXPECT_EQ(mHost.calls, std::vector<std::string>{"cards"});

    window.OnClickEnterLogin();
    mHost.AnswerCards(true);
    // The second "cards" comes from the second press. A window that still believed the first
    // request was running would have stopped at one.
    EXPECT_EQ(mHost.calls, (std::vector<std::string>{"cards", "cards", "tutorial", "patch"}));
}

TEST_F(UIWindowLoginTest, AGivenAccountSignsInAndMovesOnByItself) {
    // Must be set before Open, since no button is pressed afterwards and the window starts the
    // sign-in by itself.
    mHost.unattended = LoginWindowHost::Credentials{"tester01", "tester01-pass"};
    Open();
    mHost.AnswerLogin(AuthErrorCode::SUCCESS);
    mHost.AnswerCards(true);
    EXPECT_EQ(mHost.calls,
              (std::vector<std::string>{"terms", "input tester01/tester01-pass", "indicator on", "login",
                                        "indicator off", "cards", "tutorial", "patch"}));
    EXPECT_FALSE(Log().Contains("tester01-pass")) << "the password is never logged";
}

TEST_F(UIWindowLoginTest, AnAnswerAfterTheWindowWentIsIgnored) {
    UIWindowLogin& window = Open();
    window.SetInputID("tester01");
    window.SetInputPassword("secret");
    window.OnAccountLoginClick();
    engine::Destroy(&window.GetGameObject());
    // Gives the destruction a frame to take effect before the answer arrives.
    StepFrames(1);
    // The host still holds the callback although its window is gone. With "login" still the last
    // entry, not even "indicator off" was called.
    mHost.AnswerLogin(AuthErrorCode::SUCCESS);
    EXPECT_EQ(mHost.calls.back(), "login");
}

}  // namespace

namespace {

TEST_F(UIWindowLoginTest, TheFormsFieldsFeedTheSignInAndAReopenShowsOnlyTheRememberedId) {
    // The template has to be registered before Instantiate can build the window from its path.
    RegisterLobbyWindowTemplates();
    struct Case {
        bool remember;
        const char* idAfterReopen;
    };
    // The order matters: the first case stores "tester01", so the empty id expected in the second
    // also shows that signing in with the toggle off removes an id stored earlier.
    for (const Case c : {Case{true, "tester01"}, Case{false, ""}}) {
        SCOPED_TRACE(c.remember ? "remember on" : "remember off");
        engine::GameObject* root = engine::Instantiate(UIWindowLogin::kTemplatePath);
        ASSERT_NE(root, nullptr);
        auto& window = *root->GetComponent<UIWindowLogin>();
        window.SetHost(&mHost);
        window.SetInfo(nullptr);
        // Both references point into the window's own objects and are valid only until the root is
        // destroyed at the end of the pass.
        auto& id = *Field(*root, "LoginPanel/InputID");
        auto& password = *Field(*root, "LoginPanel/InputPassword");
        EXPECT_EQ(password.GetInputType(), engine::ui::TextInput::InputType::Password);
        EXPECT_EQ(id.GetDefaultText(), GameTableManager::GetText(UIWindowLogin::kEmptyIdTextId));
        window.GetParts().mUIToggle->Set(c.remember);

        // The values go into the fields and not through the window's setters. An empty id or
        // password would end in a toast, so the "login" below shows that both were read from the
        // form.
        id.SetValue("tester01");
        password.SetValue("secret");
        window.OnAccountLoginClick();
        EXPECT_EQ(mHost.calls.back(), "login");
        mHost.AnswerLogin(AuthErrorCode::SUCCESS);
        EXPECT_FALSE(window.GetParts().mLoginPanel->IsActiveSelf());
        EXPECT_TRUE(window.GetParts().mEnterTouchBtn->IsActiveSelf());

        // A second SetInfo on the same window stands for reopening it: the fields are filled
        // afresh and the login panel comes back in place of the enter button.
        window.SetInfo(nullptr);
        EXPECT_EQ(id.GetValue(), c.idAfterReopen);
        EXPECT_EQ(password.GetValue(), "") << "the password is never kept";
        EXPECT_TRUE(window.GetParts().mLoginPanel->IsActiveSelf());
        EXPECT_EQ(GameCore::Utils::LocalPrefs::GetStringFromKey(GameCore::Utils::PrefsKey::PREFS_INPUT_ID),
                  c.idAfterReopen);
        engine::Destroy(root);
    }
    // Closed before the scan, so the files are read as the store leaves them.
    GameCore::Utils::LocalPrefs::CloseStore();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataDir())) {
        if (!entry.is_regular_file()) {
            continue;
        }
        // Binary mode keeps the bytes as they are on disk, so the search works on any kind of
        // file, not just text.
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find("secret"), std::string::npos) << entry.path();
    }
    EXPECT_FALSE(Log().Contains("secret"));
}

TEST_F(UIWindowLoginTest, TheFormsSmallControlsRevealThePasswordMuteTheIntroAndOpenTheAccountPages) {
    RegisterLobbyWindowTemplates();
    engine::GameObject* root = engine::Instantiate(UIWindowLogin::kTemplatePath);
    ASSERT_NE(root, nullptr);
    auto& window = *root->GetComponent<UIWindowLogin>();
    window.SetHost(&mHost);
    window.SetInfo(nullptr);
    const UIWindowLogin::Parts& parts = window.GetParts();
    EXPECT_EQ(parts.mVersionLabel->GetText(), UIWindowLogin::GetVersionText());
    EXPECT_TRUE(UIWindowLogin::GetVersionText().ends_with("(develop)"))
        << "the sample configuration's domain";

    auto& password = *Field(*root, "LoginPanel/InputPassword");
    // Each press flips the field type and the icon together, so two presses lead back to the
    // hidden state.
    window.OnClickViewPassword();
    EXPECT_EQ(password.GetInputType(), engine::ui::TextInput::InputType::Standard);
    EXPECT_EQ(parts.revealIcon->GetSpriteName(), UIWindowLogin::kPasswordShownIcon);
    window.OnClickViewPassword();
    EXPECT_EQ(password.GetInputType(), engine::ui::TextInput::InputType::Password);
    EXPECT_EQ(parts.revealIcon->GetSpriteName(), UIWindowLogin::kPasswordHiddenIcon);

    EXPECT_TRUE(parts.mIntroVolumeBtn.on->IsActiveSelf());
    window.OnClickIntroVolume();
    EXPECT_FALSE(parts.mIntroVolumeBtn.on->IsActiveSelf());
    EXPECT_TRUE(parts.mIntroVolumeBtn.off->IsActiveSelf());
    EXPECT_FLOAT_EQ(parts.intro->GetVolume(), 0.0f);
    // Opening again must not switch the sound back on, so the off icon has to survive this call.
    window.SetInfo(nullptr);
    EXPECT_TRUE(parts.mIntroVolumeBtn.off->IsActiveSelf()) << "the mute is remembered";

    std::vector<std::string> opened;
    // Collects the addresses in place of launching them. The launcher is shared state and captures
    // a local vector by reference, so it is reset below before that vector goes out of scope.
    LobbyLinks::SetLauncher([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    window.OnClickJoin();
    window.OnClickFindPassword();
    LobbyLinks::SetLauncher(nullptr);
    const BuiltInConfiguration& conf = *GameTableManager::Instance().BuiltInConf();
    // The join page comes first because its button was pressed first.
    EXPECT_EQ(opened, (std::vector<std::string>{conf.joinURL, conf.forgotPassURL}));
}

}  // namespace
