/*
 * Hand-built SDL events go through the mapper, and the tests check what lands in the InputState
 * and which WindowSignal comes back. A test feeds the events of a frame with Feed, closes the
 * frame with EndFrame, and then queries the input state. The window size given to the mapper
 * scales finger positions to pixels and turns SDL's downward y into the engine's upward one, so it
 * has to be known before an event with a position arrives.
 */
#include "engine/render/SdlInputMapper.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/InputState.h"

namespace engine {
namespace {

// Made-up SDL events into a bare input state: no window, no video driver.
class SdlInputMapperTest : public ::testing::Test {
protected:
    // The height turns y around: with 600, a click at SDL's y of 100 reads back as 600 - 100 =
    // 500.
    void SetUp() override { mapper.SetWindowSize(800, 600); }

    WindowSignal Feed(const SDL_Event& event) { return mapper.Handle(event, input); }
    // Queries answer for the frame opened here, so expectations stand after this call. Calling it
    // again with nothing fed shows what a quiet frame holds.
    void EndFrame() {
        mapper.EndEvents(input);
        input.BeginFrame();
    }

    // SDL sends further key-down events while a key is held, and marks them with a non-zero
    // repeat.
    static SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        return event;
    }
    static SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    // A finger at a point given as fractions of the window.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }
    // For a size change data1 and data2 carry the new width and height; the other window events
    // here leave them at 0.
    static SDL_Event Window(Uint8 windowEvent, int data1 = 0, int data2 = 0) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = windowEvent;
        event.window.data1 = data1;
        event.window.data2 = data2;
        return event;
    }

    SdlInputMapper mapper;
    InputState input;
};

TEST_F(SdlInputMapperTest, KeysMapToEngineKeyCodes) {
    struct KeyCase {
        SDL_Keycode sdl;
        std::optional<KeyCode> expected;
    };
    // Two SDL keys may share one engine key, as the back button does with Escape and keypad enter
    // with Return. A key without a counterpart gives nullopt, not some default code.
    const KeyCase cases[] = {
        {SDLK_ESCAPE, KeyCode::Escape},   {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, KeyCode::Return}, {SDLK_SPACE, KeyCode::Space},    {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_a, std::nullopt},           {SDLK_F1, std::nullopt},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(SdlInputMapper::MapKey(c.sdl), c.expected) << "SDL key " << c.sdl;
    }
}

TEST_F(SdlInputMapperTest, EscapeIsSeenOnceAndAutoRepeatIsIgnored) {
    Feed(Key(SDLK_ESCAPE));
    EndFrame();
    EXPECT_TRUE(input.IsKeyDown(KeyCode::Escape));
    // No key-up came in between, so the key is still held. Neither that nor the repeated event may
    // count as a new press.
    Feed(Key(SDLK_ESCAPE, 1));
    EndFrame();
    EXPECT_FALSE(input.IsKeyDown(KeyCode::Escape));
}

TEST_F(SdlInputMapperTest, MouseButtonsAndPositionsUseEngineConventions) {
    Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100));
    Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 100));
    Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 100, 100));
    EndFrame();
    EXPECT_TRUE(input.IsMouseButtonPressed(0));
    EXPECT_TRUE(input.IsMouseButtonHeld(1));
    // SDL numbers left 1, middle 2, right 3 and X1 4, while the engine has left at 0 and right at
    // 1. Merely subtracting one would put the right button here, at 2.
    EXPECT_FALSE(input.IsMouseButtonHeld(2));
    EXPECT_EQ(input.GetMousePosition(), (Vector2{100, 500}));  // from the bottom-left corner

    // A release carries a position of its own. SDL's y of 0 is the top edge, so it reads 600 - 0 =
    // 600.
    Feed(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 120, 0));
    EndFrame();
    EXPECT_TRUE(input.IsMouseButtonReleased(0));
    EXPECT_FALSE(input.IsMouseButtonHeld(0));
    EXPECT_EQ(input.GetMousePosition(), (Vector2{120, 600}));

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 400;
    motion.motion.y = 300;
    Feed(motion);
    EndFrame();
    EXPECT_EQ(input.GetMousePosition(), (Vector2{400, 300}));
}

TEST_F(SdlInputMapperTest, WheelScrollsAndHonoursFlippedDirection) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1;
    Feed(wheel);
    EndFrame();
    EXPECT_EQ(input.GetScrollDelta(), (Vector2{0, 1}));
    // Flipped means that SDL reports the opposite sign, so the same 1 becomes -1. It also shows
    // that scroll does not add up across frames, which would give 1 - 1 = 0.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Feed(wheel);
    EndFrame();
    EXPECT_EQ(input.GetScrollDelta(), (Vector2{0, -1}));
}

TEST_F(SdlInputMapperTest, FingersBecomeTouchesInWindowPixels) {
    SDL_Event finger = Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f);
    Feed(finger);
    EndFrame();
    ASSERT_EQ(input.GetTouches().size(), 1u);
    EXPECT_EQ(input.GetTouches()[0].phase, TouchPhase::Began);
    // Across, 0.25 * 800 = 200. Down, 0.25 * 600 = 150 from the top, which is 600 - 150 = 450 from
    // the bottom.
    EXPECT_EQ(input.GetTouches()[0].position, (Vector2{200, 450}));

    finger.type = SDL_FINGERMOTION;
    finger.tfinger.x = 0.5f;
    finger.tfinger.dx = 0.25f;
    finger.tfinger.dy = 0.1f;
    Feed(finger);
    EndFrame();
    ASSERT_EQ(input.GetTouches().size(), 1u);
    EXPECT_EQ(input.GetTouches()[0].phase, TouchPhase::Moved);
    // The movement is scaled like the position but has no origin to subtract: 0.25 * 800 = 200,
    // and 0.1 * 600 = 60 downwards becomes -60.
    EXPECT_EQ(input.GetTouches()[0].deltaPosition, (Vector2{200, -60}));

    finger.type = SDL_FINGERUP;
    Feed(finger);
    EndFrame();
    ASSERT_EQ(input.GetTouches().size(), 1u);
    EXPECT_EQ(input.GetTouches()[0].phase, TouchPhase::Ended);
    // A lifted finger is still listed for one frame, as Ended, and is gone in the next one.
    EndFrame();
    EXPECT_TRUE(input.GetTouches().empty());
}

// A finger arrives once, as a touch: SDL's copies of it as a mouse are dropped.
TEST_F(SdlInputMapperTest, MouseEventsSynthesisedFromTouchesAreDropped) {
    Feed(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    SDL_Event press = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 400, 300);
    // This id is how SDL marks mouse events that it made from a touch; without it the press would
    // be an ordinary left click.
    press.button.which = SDL_TOUCH_MOUSEID;
    Feed(press);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.which = SDL_TOUCH_MOUSEID;
    motion.motion.x = 400;
    motion.motion.y = 300;
    Feed(motion);
    EndFrame();
    EXPECT_EQ(input.GetTouches().size(), 1u);
    EXPECT_FALSE(input.IsMouseButtonHeld(0));
    // The position is still the initial zero: neither the dropped motion nor the finger itself
    // moves the mouse.
    EXPECT_EQ(input.GetMousePosition(), (Vector2{}));
}

TEST_F(SdlInputMapperTest, WindowEventsSignalTheHostAndResizeMovesTheOrigin) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(Feed(quit), WindowSignal::Close);
    struct WindowCase {
        Uint8 event;
        WindowSignal expected;
    };
    const WindowCase cases[] = {
        {SDL_WINDOWEVENT_CLOSE, WindowSignal::Close},
        {SDL_WINDOWEVENT_MINIMIZED, WindowSignal::Minimised},
        {SDL_WINDOWEVENT_RESTORED, WindowSignal::Restored},
        {SDL_WINDOWEVENT_FOCUS_LOST, WindowSignal::None},
        {SDL_WINDOWEVENT_MAXIMIZED, WindowSignal::None},
    };
    for (const WindowCase& c : cases) {
        EXPECT_EQ(Feed(Window(c.event)), c.expected) << "window event " << int{c.event};
    }

    // A resize gives the host no signal, yet the mapper takes the new height in: the click at y 0
    // below reads 768, where the old height would give 600.
    EXPECT_EQ(Feed(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 768)), WindowSignal::None);
    Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0));
    EndFrame();
    EXPECT_EQ(input.GetMousePosition(), (Vector2{0, 768}));
}

TEST_F(SdlInputMapperTest, TypedTextOfAFrameIsJoinedIntoTheInputString) {
    // The middle piece is one letter of two UTF-8 bytes, so the pieces have to be joined byte for
    // byte, in order of arrival.
    for (const char* text : {"pa", "\xC3\xA9", "s"}) {
        SDL_Event typed{};
        typed.type = SDL_TEXTINPUT;
        SDL_strlcpy(typed.text.text, text, sizeof(typed.text.text));
        Feed(typed);
    }
    EndFrame();
    EXPECT_EQ(input.GetInputString(), "pa\xC3\xA9s");
    // The text belongs to one frame; a frame without typing starts from an empty string.
    EndFrame();
    EXPECT_EQ(input.GetInputString(), "");
}

}  // namespace
}  // namespace engine
