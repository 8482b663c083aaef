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
#include "tests/support/WindowFixture.h"
#include "tests/support/net/NodeServer.h"
#include "ui/UIBaseWindow.h"

class UIWindowLogin;
class UIWindowLobby;

namespace engine::testing {

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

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
    bool RunUntil(const std::function<bool()>& condition);
    // The client's UI camera, routing input: the client's scene set-up does not put the router on it yet.
    Camera& UICamera();
    // The window pixels a widget covers, by its corners through the UI camera.
    PixelRect RectOf(const ui::Widget& widget);
    GameObject& Part(UIBaseWindow& window, const char* path);
    // A press and release at the centre of the object's first widget.
    void Click(GameObject& object);
    // The mouse moved to that centre and its button pressed there, or released.
    void Press(GameObject& object);
    void Release(GameObject& object);
    void Type(const std::string& text);
    void PressEscape();
    // Pixels of the picture inside the box that differ from the colour just outside it: its glyphs.
    static int GlyphPixels(const Texture& picture, const PixelRect& box);
    int GlyphPixels(const Texture& picture, ui::Label& label);
    // The sign-in form once it shows; null after the deadline.
    UIWindowLogin* WaitForLoginForm();
    // Types the test account into the form's two fields.
    void FillSignInForm(UIWindowLogin& login);
    // Signs in with the filled form and enters; false when the sign-in does not succeed in time.
    bool SignInAndEnter(UIWindowLogin& login);
    // The lobby once its scene has settled, with the day's popups over it closed by their close buttons.
    UIWindowLobby* WaitForLobby();
    // The topmost shown window.
    UIBaseWindow* Topmost();
    // The last lines of the log and the shown windows, for a failure's message.
    std::string LogTail();

    std::unique_ptr<NodeServer> mServer;
    std::unique_ptr<NodeServer> mContent;
    std::string mServerInfoUrl;

private:
    std::pair<int, int> CentreOf(GameObject& object);
    void PushButton(std::uint32_t type, int x, int y);
};

}  // namespace engine::testing
