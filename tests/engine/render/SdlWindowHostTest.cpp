/*
 * A whole engine runs on a window host opened with SDL's dummy driver, and the tests check input,
 * resizing, pausing and presenting end to end. StartEngine opens the host, moves it into a new
 * Engine and returns a reference, which is good for as long as that engine lives. Tests then push
 * events into SDL's queue, run frames, and look at watcher components, Screen or the host's count
 * of presented frames. The driver hint and the screen size are global to the process, so they are
 * put back after each test.
 */
#include "engine/render/SdlWindowHost.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Texture.h"
#include "tests/support/QuadDrawSource.h"
#include "tests/support/SdlEvents.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// SDL's dummy video driver: a real window host without a display, so the suite stays headless.
class SdlWindowHostTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The engine owns the host, so both are gone before the hint and the screen size that they
        // ran with change.
        engine.reset();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    }

    static void UseVideoDriver(const char* driver) {
        // Override priority makes the hint win over an SDL_VIDEODRIVER environment variable, which
        // would beat a hint of normal priority.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    }

    // An engine running on a dummy-driver window of the given size; the host stays reachable.
    SdlWindowHost& StartEngine(int width, int height) {
        UseVideoDriver("dummy");
        std::string error;
        std::unique_ptr<SdlWindowHost> opened =
            SdlWindowHost::Open(WindowOptions{"test", width, height}, error);
        EXPECT_TRUE(opened) << error;
        // Taken before the pointer is moved away: the move empties the pointer, but the host
        // itself stays at its address.
        SdlWindowHost& host = *opened;
        EngineOptions options;
        options.headless = false;
        options.dataDir = dataFolder.Path();
        options.host = std::move(opened);
        engine = std::make_unique<Engine>(std::move(options));
        return host;
    }

    static SDL_Event WindowEvent(Uint8 windowEvent) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = windowEvent;
        return event;
    }

    testing::TemporaryFolder dataFolder;
    std::unique_ptr<Engine> engine;
};

class EscapeWatcher : public Behaviour {
public:
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape)) {
            // Counted once per frame, so a press that is reported for two frames shows up as 2.
            ++escapes;
        }
    }
    int escapes = 0;
};

TEST_F(SdlWindowHostTest, RunsEngineFramesDeliversInputAndQuitsWhenClosed) {
    SdlWindowHost& host = StartEngine(320, 240);
    EXPECT_EQ(host.GetVideoDriver(), "dummy");
    EXPECT_EQ(Screen::Width(), 320);
    EXPECT_EQ(Screen::Height(), 240);

    auto& watcher = GameObject::Create("watcher").AddComponent<EscapeWatcher>();
    EXPECT_EQ(engine->RunFrames(3), 3);

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    testing::PushSdlEvent(key);
    // The second frame is there to catch a press that lingers; the count has to stay at 1.
    engine->RunFrames(2);
    EXPECT_EQ(watcher.escapes, 1);

    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 640;
    resized.window.data2 = 480;
    testing::PushSdlEvent(resized);
    engine->RunFrames(1);
    EXPECT_EQ(Screen::Width(), 640);
    EXPECT_EQ(Screen::Height(), 480);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    testing::PushSdlEvent(quit);
    // Ten frames are asked for and one is run: the quit is noticed in the first frame, which still
    // counts, and ends the loop.
    EXPECT_EQ(engine->RunFrames(10), 1);
    EXPECT_TRUE(engine->HasQuit());
}

class PauseAndTextWatcher : public Behaviour {
public:
    // The calls are kept in order, so a repeated pause shows in the list as clearly as a missing
    // one.
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    void Update() override { typed += Input::InputString(); }
    std::vector<bool> pauses;
    std::string typed;
};

TEST_F(SdlWindowHostTest, MinimisingPausesRestoringResumesAndTypedTextReachesInput) {
    StartEngine(320, 240);
    auto& watcher = GameObject::Create("watcher").AddComponent<PauseAndTextWatcher>();
    engine->RunFrames(1);

    testing::PushSdlEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    engine->RunFrames(1);
    testing::PushSdlEvent(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    SDL_strlcpy(typed.text.text, "hi", sizeof(typed.text.text));
    testing::PushSdlEvent(typed);
    // The restore and the text wait in the queue together, so this single frame has to resume the
    // engine and still hand the text to Update.
    engine->RunFrames(1);

    EXPECT_EQ(watcher.pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(watcher.typed, "hi");
}

TEST_F(SdlWindowHostTest, AResizedWindowReachesScreenListeners) {
    StartEngine(320, 240);
    std::vector<std::pair<int, int>> sizes;
    const int listener =
        Screen::AddSizeListener([&sizes](int width, int height) { sizes.emplace_back(width, height); });
    SDL_Event resized = WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    resized.window.data1 = 400;
    resized.window.data2 = 300;
    testing::PushSdlEvent(resized);
    // Two frames run but one entry is expected: listeners hear of a change of size, not of the
    // size in each frame.
    engine->RunFrames(2);
    // The listener writes to a local vector, so it has to go before that vector does; TearDown
    // sets the screen size again.
    Screen::RemoveSizeListener(listener);
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{400, 300}}));
}

TEST_F(SdlWindowHostTest, EndFrameDrawsTheFramesDrawListIntoTheWindow) {
    SdlWindowHost& host = StartEngine(64, 48);
    auto& camera = GameObject::Create("camera").AddComponent<Camera>();
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(Color{0, 0, 1, 1});
    testing::QuadDrawSource source;
    source.AddRect({8, 8, 16, 16}, Color{1, 0, 0, 1}, DrawSortKey{});

    // The capture is requested before the frame runs and collected afterwards.
    host.CaptureNextFrame();
    engine->RunFrames(1);
    const auto picture = host.TakeCapture();
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->GetWidth(), 64);
    // The rectangle spans 8 to 24 both ways, so (16, 16) lies in it and (40, 40) shows the
    // camera's background.
    EXPECT_EQ(picture->GetPixel(16, 16), (Color{1, 0, 0, 1}));
    EXPECT_EQ(picture->GetPixel(40, 40), (Color{0, 0, 1, 1}));
    EXPECT_EQ(host.GetPresentedFrames(), 1);
}

TEST_F(SdlWindowHostTest, AnUnchangedFrameIsNotDrawnAgainUntilSomethingMoves) {
    SdlWindowHost& host = StartEngine(64, 48);
    GameObject::Create("camera").AddComponent<Camera>();
    testing::QuadDrawSource source;
    auto picture = std::make_shared<Texture>("picture", 2, 2);
    source.AddSprite({8, 8, 16, 16}, picture, Color::White(), DrawSortKey{});
    engine->RunFrames(5);
    EXPECT_EQ(host.GetPresentedFrames(), 1) << "the same frame four more times";

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // Each change reaches the picture by another way: the draw list, the content of a texture
    // whose quad stays the same, and the window itself, with nothing in the scene altered.
    const Change changes[] = {
        {"a new quad",
         [&] {
             source.AddRect({30, 30, 4, 4}, Color{1, 0, 0, 1}, DrawSortKey{});
         }},
        {"a texture's pixels", [&] { picture->MarkChanged(); }},
        {"the window uncovered", [] { testing::PushSdlEvent(WindowEvent(SDL_WINDOWEVENT_EXPOSED)); }},
    };
    std::int64_t presented = host.GetPresentedFrames();
    for (const Change& change : changes) {
        change.apply();
        // One frame presents the change; the two after it have to be recognised as unchanged, so
        // the count grows by exactly 1.
        engine->RunFrames(3);
        EXPECT_EQ(host.GetPresentedFrames(), presented + 1) << change.what;
        presented = host.GetPresentedFrames();
    }
}

TEST_F(SdlWindowHostTest, MissingVideoDriverFailsWithAClearReason) {
    UseVideoDriver("no-such-driver");
    std::string error;
    // Failure comes back as a null host plus a text in error that names the driver asked for.
    EXPECT_EQ(SdlWindowHost::Open(WindowOptions{}, error), nullptr);
    EXPECT_THAT(error, HasSubstr("cannot start the video system"));
    EXPECT_THAT(error, HasSubstr("no-such-driver"));
}

}  // namespace
}  // namespace engine
