#include "tests/support/ClientWindowFixture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/ClientScenes.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "screens/cards/CardScreens.h"
#include "screens/lobby/LobbyScreens.h"
#include "screens/lobby/ShellLoginWindowHost.h"
#include "screens/lobby/UIWindowLobby.h"
#include "screens/lobby/UIWindowLogin.h"
#include "screens/progression/ProgressionScreens.h"
#include "shell/GameConfiguration.h"
#include "shell/GameSceneManager.h"
#include "shell/TutorialManager.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tests/support/SdlEvents.h"
#include "tests/support/net/ContentStandIn.h"
#include "ui/UIEvent.h"
#include "ui/UIManager.h"

namespace engine::testing {

// The resources an installed client reads: the packaged content, with the server's texts.
ClientWindowFixture::ClientWindowFixture()
    : mWalk([this](int frames) { RunPacedFrames(frames); },
            [](const SDL_Event& event) { PushSdlEvent(event); }, kStepDeadline) {
    windowOptions = {"client window test", 540, 960};
    resourcesDir = CLIENT_BUILT_DATA_DIR;
}

void ClientWindowFixture::SetUp() {
    WindowFixture::SetUp();
    if (HasFatalFailure())
        return;
    StartStandIns();
    // A failed ASSERT in StartStandIns leaves only that method, so without this test SetUp would
    // go on with no server address.
    if (HasFatalFailure())
        return;
    // Set before the first scene is loaded, so client code finds it however early it looks; the 1
    // replaces a value that is already there.
    setenv(GameConfiguration::kServerInfoUrlVariable, mServerInfoUrl.c_str(), 1);
    client::RegisterClientScenes();
    RegisterCardScreens();
    RegisterProgressionScreens();
    RegisterLobbyScreens();
    SceneManager::LoadSceneAsync(client::kFirstSceneName);
}

void ClientWindowFixture::StartStandIns() {
    mServer = NodeServer::Start("web_server.js");
    ASSERT_TRUE(mServer);
    // The address comes from the running server, so it is put into the served info afterwards. It
    // is pasted between the raw strings without escaping, so it must hold no quote or backslash.
    ASSERT_TRUE(mServer->Control(R"({"set":"serverInfo","fields":{"service":")" + mServer->WebSocketUrl("") +
                                 R"("}})"));
    mContent = StartContentStandIn(*mServer);
    mServerInfoUrl = mServer->HttpUrl("/serverinfo");
}

// The base fixture is torn down while the singletons and servers still exist, and the servers go
// last. Dropping the singletons and the variable keeps one test's state, such as its user data,
// out of the next.
void ClientWindowFixture::TearDown() {
    WindowFixture::TearDown();
    unsetenv(GameConfiguration::kServerInfoUrlVariable);
    ShellLoginWindowHost::DestroyInstanceForTests();
    TutorialManager::DestroyInstanceForTests();
    UserManager::DestroyInstanceForTests();
    UIManager::DestroyInstanceForTests();
    GameTableManager::DestroyInstanceForTests();
    UIEvent::ResetForTests();
    mServer.reset();
    mContent.reset();
}

Camera& ClientWindowFixture::UICamera() {
    Camera* camera = WindowPointer::ClientUICamera();
    EXPECT_NE(camera, nullptr);
    return *camera;
}

PixelRect ClientWindowFixture::RectOf(const ui::Widget& widget) {
    return WindowPointer::RectOf(widget, UICamera());
}

GameObject& ClientWindowFixture::Part(UIBaseWindow& window, const char* path) {
    Transform* found = window.GetGameObject().GetTransform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found->GetGameObject();
}

// The background is one sample taken two pixels up and left of the box, so the label needs a plain
// colour around it. The loops clip the box to the picture, and an empty box counts 0.
int ClientWindowFixture::GlyphPixels(const Texture& picture, const PixelRect& box) {
    const Color edge = picture.GetPixel(std::max(box.left - 2, 0), std::max(box.top - 2, 0));
    int pixels = 0;
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, picture.GetHeight()); ++y)
        for (int x = std::max(box.left, 0); x < std::min(box.right, picture.GetWidth()); ++x) {
            const Color c = picture.GetPixel(x, y);
            // The three channel differences are added: on white, a grey of 0.95 gives 0.15 and is
            // left out, while 0.8 gives 0.6 and counts.
            pixels += std::fabs(c.r - edge.r) + std::fabs(c.g - edge.g) + std::fabs(c.b - edge.b) > 0.3f;
        }
    return pixels;
}

int ClientWindowFixture::GlyphPixels(const Texture& picture, ui::Label& label) {
    return GlyphPixels(picture, RectOf(label));
}

void ClientWindowFixture::FillSignInForm(UIWindowLogin& login) {
    EXPECT_TRUE(mWalk.FillSignInForm(login, kTestId, kTestPassword));
}

std::string ClientWindowFixture::LogTail() {
    std::string tail;
    const auto& entries = Log().Entries();
    // With 20 entries this starts at index 5. The size is unsigned, so with fewer than 15 a plain
    // subtraction would wrap round; the test starts at 0 instead.
    for (std::size_t i = entries.size() > 15 ? entries.size() - 15 : 0; i < entries.size(); ++i)
        tail += "\n  " + entries[i].message;
    // Asked first so that the tail can also be built when a test fails before there is a UI
    // manager.
    if (UIManager::IsInstance())
        for (const Ref<UIBaseWindow>& shown : UIManager::Instance().GetBands().TopDown())
            if (const UIBaseWindow* window = shown.Get())
                tail += "\n  shown: " + window->GetWindowClass();
    return tail;
}

}  // namespace engine::testing
