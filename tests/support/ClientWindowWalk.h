#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string_view>

#include "tests/support/WindowPointer.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIManager.h"

class UIWindowLogin;
class UIWindowLobby;
class UIWindowStageMulligan;

namespace engine::testing {

// The steps of a player on the whole client's window, from its sign-in form to the lobby, by the pointer's
// SDL events; each wait runs paced frames until its condition holds, at most the step deadline of wall time.
// Gtest-free: window tests walk with it in-process, a client process of its own walks with it alone.
class ClientWindowWalk {
public:
    ClientWindowWalk(WindowPointer::FrameRunner runFrames, WindowPointer::EventSink push,
                     std::chrono::seconds stepDeadline);

    WindowPointer& Pointer() { return mPointer; }
    bool RunUntil(const std::function<bool()>& condition);
    template <class Window>
    Window* WaitForWindow() {
        Window* found = nullptr;
        RunUntil([&] { return (found = UIManager::Instance().FindUIWindow<Window>(true)) != nullptr; });
        return found;
    }
    // A part of a window by its slash path; null when missing.
    static GameObject* Part(UIBaseWindow& window, std::string_view path);
    // A click on a part of the window; false when the window has no such part.
    bool Click(UIBaseWindow& window, std::string_view path);

    // The sign-in form once it shows; null after the deadline.
    UIWindowLogin* WaitForLoginForm();
    // Types the account into the form's two fields.
    bool FillSignInForm(UIWindowLogin& login, std::string_view id, std::string_view password);
    // Signs in with the filled form and enters; false when the sign-in does not succeed in time.
    bool SignInAndEnter(UIWindowLogin& login);
    // The lobby once its scene has settled, with the day's popups over it closed by their close buttons.
    UIWindowLobby* WaitForLobby();
    // The battle's mulligan once the scene's loading overlay has left it in view; null after the deadline.
    UIWindowStageMulligan* WaitForMulligan();
    // Clicks offered cards, from the one at `first` round the row, until Confirm takes the marks (the first
    // and the second mover put back different counts); whether it does.
    bool MarkMulligan(UIWindowStageMulligan& mulligan, std::size_t first, int framesPerClick);
    // The topmost shown window.
    static UIBaseWindow* Topmost();

private:
    WindowPointer::FrameRunner mRunFrames;
    WindowPointer mPointer;
    std::chrono::seconds mStepDeadline;
};

}  // namespace engine::testing
