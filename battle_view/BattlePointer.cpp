/*
 * Reduces touch and mouse input to one pointer with a phase and a screen position. Read picks the
 * source and hands touches to ReadFinger, which keeps the followed finger's id and last position
 * between calls.
 */
#include "battle_view/BattlePointer.h"

#include "engine/core/Input.h"

namespace {

constexpr int kLeftButton = 0;

}  // namespace

BattlePointer::State BattlePointer::Read() {
    // A followed finger counts even with no touches left, so that ReadFinger can still report its
    // Up.
    if (mFinger || engine::Input::TouchCount() > 0) {
        return ReadFinger();
    }
    const engine::Vector2 screen = engine::Input::MousePosition();
    if (engine::Input::GetMouseButtonDown(kLeftButton)) {
        return {Phase::Down, screen};
    }
    if (engine::Input::GetMouseButton(kLeftButton)) {
        return {Phase::Held, screen};
    }
    if (engine::Input::GetMouseButtonUp(kLeftButton)) {
        return {Phase::Up, screen};
    }
    return {Phase::None, screen};
}

BattlePointer::State BattlePointer::ReadFinger() {
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        if (!mFinger) {
            // A finger that was already down is not taken up: after the followed one lifts, a
            // second still resting gives None.
            if (touch.phase != engine::TouchPhase::Began) {
                continue;
            }
            mFinger = touch.fingerId;
            mLastScreen = touch.position;
            return {Phase::Down, touch.position};
        }
        if (touch.fingerId != *mFinger) {
            continue;
        }
        mLastScreen = touch.position;
        switch (touch.phase) {
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                mFinger.reset();
                return {Phase::Up, touch.position};
            default:
                return {Phase::Held, touch.position};
        }
    }
    // The finger's frame carried no event of it: it is gone without an end we saw.
    if (mFinger) {
        mFinger.reset();
        return {Phase::Up, mLastScreen};
    }
    return {};
}
