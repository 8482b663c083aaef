#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/WakeChanges.h"

namespace engine {

// Injected input, moved into view at the start of each frame.
class InputState {
public:
    static constexpr int kMouseButtons = 3;

    // Inline: with nothing injected for two frames, the pending and the delivered state are already idle.
    void BeginFrame() {
        if (mDelivery != 0) {
            Deliver();
        }
    }
    // Input injected since the frame began, which the next frame delivers. Inline: most frames have none.
    bool HasPendingInput() const { return (mDelivery & kInjected) != 0 && HasInjectedChanges(); }

    bool IsKeyDown(KeyCode key) const { return mKeysDown[Index(key)]; }
    const std::vector<Touch>& GetTouches() const { return mTouches; }
    bool IsMouseButtonHeld(int button) const { return ValidButton(button) && mMouseHeld[Index(button)]; }
    bool IsMouseButtonPressed(int button) const {
        return ValidButton(button) && mMousePressed[Index(button)];
    }
    bool IsMouseButtonReleased(int button) const {
        return ValidButton(button) && mMouseReleased[Index(button)];
    }
    Vector2 GetMousePosition() const { return mMousePosition; }
    Vector2 GetScrollDelta() const { return mScrollDelta; }
    // The text typed during the frame (UTF-8), as the platform composed it.
    const std::string& GetInputString() const { return mInputString; }

    void InjectKeyDown(KeyCode key) {
        mPendingKeys[Index(key)] = true;
        NoteInjected();
    }
    void InjectTouch(const Touch& touch) {
        mPendingTouches.push_back(touch);
        NoteInjected();
    }
    void InjectMouseButton(int button, bool pressed);
    void InjectMousePosition(Vector2 position) {
        mPendingMousePosition = position;
        NoteInjected();
    }
    void InjectMouseScroll(Vector2 delta) {
        mPendingScroll += delta;
        NoteInjected();
    }
    void InjectText(std::string_view utf8) {
        mPendingInputString.append(utf8);
        NoteInjected();
    }

private:
    // Input for the next frame is work that no idle plan foresees.
    void NoteInjected() {
        mDelivery |= kInjected;
        WakeChanges::Note();
    }

    void Deliver();
    bool HasInjectedChanges() const;

    static constexpr int kKeys = static_cast<int>(KeyCode::Count);
    static bool ValidButton(int button) { return button >= 0 && button < kMouseButtons; }
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    static std::size_t Index(int button) { return static_cast<std::size_t>(button); }

    std::array<bool, kKeys> mKeysDown{};
    std::array<bool, kKeys> mPendingKeys{};
    std::vector<Touch> mTouches;
    std::vector<Touch> mPendingTouches;
    std::array<bool, kMouseButtons> mMouseHeld{};
    std::array<bool, kMouseButtons> mMousePressed{};
    std::array<bool, kMouseButtons> mMouseReleased{};
    std::array<bool, kMouseButtons> mPendingHeld{};
    std::array<bool, kMouseButtons> mPendingPressed{};
    std::array<bool, kMouseButtons> mPendingReleased{};
    Vector2 mMousePosition;
    Vector2 mPendingMousePosition;
    Vector2 mScrollDelta;
    Vector2 mPendingScroll;
    std::string mInputString;
    std::string mPendingInputString;
    // Something was injected since the frame began (kInjected); the running frame delivers what was
    // (kDelivering). One byte, so that every frame and every skip asks one test.
    static constexpr std::uint8_t kInjected = 1;
    static constexpr std::uint8_t kDelivering = 2;
    std::uint8_t mDelivery = 0;
};

}  // namespace engine
