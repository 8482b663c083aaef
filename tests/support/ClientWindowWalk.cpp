/*
 * Walks the client's windows as a player would: a step waits for a window to show, finds a part of
 * it by path and sends it pointer events. RunUntil is the one timed wait and starts a full
 * deadline each time it is called; clicks and settling frames run outside it. A full walk goes
 * WaitForLoginForm, FillSignInForm, SignInAndEnter, then WaitForLobby. A failed step shows only in
 * its null or false result, so check that before going on.
 */
#include "tests/support/ClientWindowWalk.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "screens/lobby/UIMulliganCardItem.h"
#include "screens/lobby/UIWindowLobby.h"
#include "screens/lobby/UIWindowLogin.h"
#include "screens/lobby/UIWindowStageMulligan.h"
#include "shell/GameSceneManager.h"
#include "ui/UIWindowSceneLoading.h"

namespace engine::testing {
namespace {

// The lobby's own opening (its board, the season countdown) settles within two seconds.
constexpr int kLobbySettleFrames = 120;
constexpr int kDayPopupsAtMost = 3;

}  // namespace

// The runner is copied into mRunFrames before the parameter is moved into mPointer. Members
// initialise in declaration order, so declaring mPointer first would leave mRunFrames copying a
// moved-from function.
ClientWindowWalk::ClientWindowWalk(WindowPointer::FrameRunner runFrames, WindowPointer::EventSink push,
                                   std::chrono::seconds stepDeadline)
    : mRunFrames(runFrames), mPointer(std::move(runFrames), std::move(push)), mStepDeadline(stepDeadline) {}

// A condition that already holds runs no frame. The clock is read only between frames, so one slow
// frame can overrun the deadline, and its result is still tested before giving up.
bool ClientWindowWalk::RunUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + mStepDeadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        mRunFrames(1);
    }
    return true;
}

GameObject* ClientWindowWalk::Part(UIBaseWindow& window, std::string_view path) {
    Transform* found = window.GetGameObject().GetTransform().Find(path);
    return found ? &found->GetGameObject() : nullptr;
}

bool ClientWindowWalk::Click(UIBaseWindow& window, std::string_view path) {
    GameObject* part = Part(window, path);
    if (part) {
        mPointer.Click(*part);
    }
    return part != nullptr;
}

UIWindowLogin* ClientWindowWalk::WaitForLoginForm() {
    UIWindowLogin* login = nullptr;
    RunUntil([&] {
        // The form is polled from the client's first frames, when the UI manager may not exist
        // yet; that counts as not found.
        login = dynamic_cast<UIWindowLogin*>(
            UIManager::IsInstance() ? UIManager::Instance().FindUIWindow(UIWindowLogin::kWindowName, true)
                                    : nullptr);
        return login != nullptr;
    });
    if (login) {
        mRunFrames(5);
    }
    return login;
}

bool ClientWindowWalk::FillSignInForm(UIWindowLogin& login, std::string_view id, std::string_view password) {
    if (!Click(login, "LoginPanel/InputID")) {
        return false;
    }
    // Type names no target, so the click on the field has to come first.
    mPointer.Type(id);
    if (!Click(login, "LoginPanel/InputPassword")) {
        return false;
    }
    mPointer.Type(password);
    return true;
}

bool ClientWindowWalk::SignInAndEnter(UIWindowLogin& login) {
    // A missing button fails at once, without spending the deadline on a sign-in that was never
    // started.
    if (!Click(login, "LoginPanel/SignIn") || !RunUntil([&] { return login.IsSuccessLogin(); })) {
        return false;
    }
    return Click(login, "Enter");
}

UIBaseWindow* ClientWindowWalk::Topmost() {
    const auto shown = UIManager::Instance().GetBands().TopDown();
    return shown.empty() ? nullptr : shown.front().Get();
}

UIWindowStageMulligan* ClientWindowWalk::WaitForMulligan() {
    UIWindowStageMulligan* mulligan = nullptr;
    // The window can be found while the loading overlay still covers it, so a timeout may leave
    // mulligan non-null; the result therefore follows inView.
    const bool inView = RunUntil([&] {
        mulligan = UIManager::Instance().FindUIWindow<UIWindowStageMulligan>(true);
        const UIWindowSceneLoading* loading = UIWindowSceneLoading::Find();
        return mulligan && !(loading && loading->GetGameObject().IsActiveSelf());
    });
    return inView ? mulligan : nullptr;
}

bool ClientWindowWalk::MarkMulligan(UIWindowStageMulligan& mulligan, std::size_t first, int framesPerClick) {
    const std::vector<UIMulliganCardItem*> cells = mulligan.Cells();
    // Each cell is clicked at most once, wrapping round: with five cells and first 3 the order is
    // 3, 4, 0, 1, 2. An empty row never reaches the modulo.
    for (std::size_t i = 0; i < cells.size() && !mulligan.IsConfirmUsable(); ++i) {
        UIMulliganCardItem* cell = cells[(first + i) % cells.size()];
        if (cell && cell->GetGameObject().IsActiveInHierarchy()) {
            mPointer.Click(cell->GetGameObject());
            mRunFrames(framesPerClick);
        }
    }
    return mulligan.IsConfirmUsable();
}

UIWindowLobby* ClientWindowWalk::WaitForLobby() {
    GameSceneManager* root = GameSceneManager::FindRoot();
    UIWindowLobby* lobby = nullptr;
    // Without a root there is nothing to wait on, so the answer is null at once. Otherwise the
    // lobby window alone is not enough: the scene change and the scene's own loading must be over
    // too.
    const bool reached = root && RunUntil([&] {
                             lobby = dynamic_cast<UIWindowLobby*>(
                                 UIManager::Instance().FindUIWindow(UIWindowLobby::kWindowName, true));
                             return lobby && root->GetCurSceneType() == GameSceneType::LobbyScene &&
                                    !root->IsChangingScene() && !root->GetCurScene()->IsLoading();
                         });
    if (!reached) {
        return nullptr;
    }
    mRunFrames(kLobbySettleFrames);
    // The topmost window is looked up afresh each round, since closing one popup can uncover
    // another. The cap ends the loop if a window stays on top after its click.
    for (int popups = 0; popups < kDayPopupsAtMost && Topmost() && Topmost() != lobby; ++popups) {
        if (!Click(*Topmost(), "Close")) {
            break;
        }
        mRunFrames(10);
    }
    return lobby;
}

}  // namespace engine::testing
