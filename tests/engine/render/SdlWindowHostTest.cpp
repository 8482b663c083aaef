#include "engine/render/SdlWindowHost.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// SDL's dummy video driver: a real window host without a display, so the suite stays headless.
class SdlWindowHostTest : public ::testing::Test {
protected:
    void TearDown() override { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }

    static void UseVideoDriver(const char* driver) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    }
};

class EscapeWatcher : public Behaviour {
public:
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape)) {
            ++escapes;
        }
    }
    int escapes = 0;
};

TEST_F(SdlWindowHostTest, RunsEngineFramesDeliversInputAndQuitsWhenClosed) {
    UseVideoDriver("dummy");
    std::string error;
    std::unique_ptr<SdlWindowHost> host = SdlWindowHost::Open(WindowOptions{"test", 320, 240}, error);
    ASSERT_TRUE(host) << error;
    EXPECT_EQ(host->GetVideoDriver(), "dummy");
    EXPECT_EQ(Screen::Width(), 320);
    EXPECT_EQ(Screen::Height(), 240);

    testing::TemporaryFolder dataFolder;
    EngineOptions options;
    options.headless = false;
    options.dataDir = dataFolder.Path();
    options.host = std::move(host);
    Engine engine(std::move(options));
    auto& watcher = GameObject::Create("watcher").AddComponent<EscapeWatcher>();
    EXPECT_EQ(engine.RunFrames(3), 3);

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    engine.RunFrames(2);
    EXPECT_EQ(watcher.escapes, 1);

    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 640;
    resized.window.data2 = 480;
    ASSERT_EQ(SDL_PushEvent(&resized), 1);
    engine.RunFrames(1);
    EXPECT_EQ(Screen::Width(), 640);
    EXPECT_EQ(Screen::Height(), 480);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_EQ(engine.RunFrames(10), 1);
    EXPECT_TRUE(engine.HasQuit());
}

TEST_F(SdlWindowHostTest, MissingVideoDriverFailsWithAClearReason) {
    UseVideoDriver("no-such-driver");
    std::string error;
    EXPECT_EQ(SdlWindowHost::Open(WindowOptions{}, error), nullptr);
    EXPECT_THAT(error, HasSubstr("cannot start the video system"));
    EXPECT_THAT(error, HasSubstr("no-such-driver"));
}

}  // namespace
}  // namespace engine
