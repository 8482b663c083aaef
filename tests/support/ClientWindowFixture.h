#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "tests/support/ClientWindowWalk.h"
#include "tests/support/WindowFixture.h"
#include "tests/support/WindowPointer.h"
#include "tests/support/net/NodeServer.h"
#include "ui/UIBaseWindow.h"

class UIWindowLogin;
class UIWindowLobby;

namespace engine::testing {

// The whole client in a real window on a display of the test's own, against the web and content stand-ins,
// from its first scene; the player's hand is SDL events at the widgets' places on the screen.
class ClientWindowFixture : public WindowFixture {
protected:
    // The stand-in's own account; its password is fixture data.
    static constexpr const char* kTestId = "tester01";
    static constexpr const char* kTestPassword = "tester01-pass";
    static constexpr auto kStepDeadline = std::chrono::seconds(30);

    ClientWindowFixture();

    void SetUp() override;
    void TearDown() override;
    // Starts the web and content stand-ins and names their server information address; a fixture whose
    // stand-ins outlive it names theirs instead.
    virtual void StartStandIns();

    // Paced frames until the condition holds, at most the deadline of wall time.
    bool RunUntil(const std::function<bool()>& condition) { return mWalk.RunUntil(condition); }
    // The client's UI camera, routing input: the client's scene set-up does not put the router on it yet.
    Camera& UICamera();
    // The window pixels a widget covers, by its corners through the UI camera.
    PixelRect RectOf(const ui::Widget& widget);
    GameObject& Part(UIBaseWindow& window, const char* path);
    // A press and release at the centre of the object's first widget.
    void Click(GameObject& object) { mWalk.Pointer().Click(object); }
    // The mouse moved to that centre and its button pressed there, or released.
    void Press(GameObject& object) { mWalk.Pointer().Press(object); }
    void Release(GameObject& object) { mWalk.Pointer().Release(object); }
    void Type(const std::string& text) { mWalk.Pointer().Type(text); }
    void PressEscape() { mWalk.Pointer().PressEscape(); }
    WindowPointer& Pointer() { return mWalk.Pointer(); }
    template <class Window>
    Window* WaitForWindow() {
        return mWalk.WaitForWindow<Window>();
    }
    // Pixels of the picture inside the box that differ from the colour just outside it: its glyphs.
    static int GlyphPixels(const Texture& picture, const PixelRect& box);
    int GlyphPixels(const Texture& picture, ui::Label& label);
    // The sign-in form once it shows; null after the deadline.
    UIWindowLogin* WaitForLoginForm() { return mWalk.WaitForLoginForm(); }
    UIWindowStageMulligan* WaitForMulligan() { return mWalk.WaitForMulligan(); }
    bool MarkMulligan(UIWindowStageMulligan& mulligan, std::size_t first, int framesPerClick) {
        return mWalk.MarkMulligan(mulligan, first, framesPerClick);
    }
    // Types the test account into the form's two fields.
    void FillSignInForm(UIWindowLogin& login);
    // Signs in with the filled form and enters; false when the sign-in does not succeed in time.
    bool SignInAndEnter(UIWindowLogin& login) { return mWalk.SignInAndEnter(login); }
    // The lobby once its scene has settled, with the day's popups over it closed by their close buttons.
    UIWindowLobby* WaitForLobby() { return mWalk.WaitForLobby(); }
    // The topmost shown window.
    static UIBaseWindow* Topmost() { return ClientWindowWalk::Topmost(); }
    // The last lines of the log and the shown windows, for a failure's message.
    std::string LogTail();

    std::unique_ptr<NodeServer> mServer;
    std::unique_ptr<NodeServer> mContent;
    std::string mServerInfoUrl;

private:
    ClientWindowWalk mWalk;
};

}  // namespace engine::testing
