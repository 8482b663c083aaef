/*
 * Opens network error popups and checks how they close: that confirming runs the callback a single
 * time, how the error number joins the description, and that a modal popup blocks another until it
 * is closed. The first three tests drive the popup directly, through OnConfirm or the escape
 * event. The last one goes through the pointer fixture, whose camera turns the button's world
 * position into the screen point for an injected click.
 */
#include "ui/UINetworkErrorPopup.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/ui/UIPointerFixture.h"

namespace {

using UINetworkErrorPopupTest = engine::testing::UIFixture;

TEST_F(UINetworkErrorPopupTest, ConfirmClosesThePopupBeforeItsCallbackRunsOnce) {
    int calls = 0;
    bool closedFirst = false;
    // Declared before the Open call because the callback captures this variable by reference. The
    // callback reads it only once OnConfirm runs, and by then it holds the popup that Open
    // returned.
    UINetworkErrorPopup* popup = nullptr;
    popup = UINetworkErrorPopup::Open(
        100000146, 100000076, 100000145,
        [&] {
            ++calls;
            closedFirst = !popup->GetGameObject().IsActiveSelf();
        },
        UINetworkErrorPopup::kNoErrorNumber);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetErrorNumber(), -1);
    EXPECT_EQ(popup->GetCurrentLayer(), SortingLayerType::Top);
    EXPECT_EQ(UIManager::Instance().GetTopUI(), nullptr) << "it takes the back key but is no top window";

    popup->OnConfirm();
    // The second confirm reaches a popup that is already closed and must not run the callback
    // again.
    popup->OnConfirm();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(closedFirst);
}

TEST_F(UINetworkErrorPopupTest, TheErrorNumberFollowsTheDescriptionInBrackets) {
    const std::string description = GameTableManager::GetText(100000094);
    struct Case {
        int32_t number;
        std::string shown;
    };
    // Zero is a real error number and gets its brackets. Only -1, the value behind kNoErrorNumber,
    // leaves the description bare.
    for (const Case& c :
         {Case{0, description + "[0]"}, Case{-1, description}, Case{404, description + "[404]"}}) {
        UINetworkErrorPopup* popup = UINetworkErrorPopup::Open(100000099, 100000094, 100000079, {}, c.number);
        EXPECT_EQ(popup->GetDescription(), c.shown);
        popup->OnConfirm();
    }
}

TEST_F(UINetworkErrorPopupTest, OpenModalRefusesASecondPopupWhileOneShows) {
    // The two callbacks add 1 and 10, so a total of 1 proves that the first ran once and the
    // refused one did not run.
    int calls = 0;
    UINetworkErrorPopup* first =
        UINetworkErrorPopup::OpenModal(100000099, 100000094, 100000079, [&calls] { ++calls; });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(UINetworkErrorPopup::OpenModal(100000099, 100000076, 100000079, [&calls] { calls += 10; }),
              nullptr);
    EXPECT_EQ(first->GetDescriptionTextId(), 100000094);
    UIEvent::Invoke<EventEscape>();  // the back key closes it
    EXPECT_EQ(calls, 1);
    EXPECT_NE(UINetworkErrorPopup::OpenModal(100000099, 100000076, 100000079, {}), nullptr);
}

using UINetworkErrorPopupTouchTest = uitest::UIPointerFixture;

// A paused game (time scale 0) still answers a popup opened while it is paused.
TEST_F(UINetworkErrorPopupTouchTest, APopupOpenedAtTimeScaleZeroTakesAClickOnItsButton) {
    engine::Time::SetTimeScale(0);
    int confirms = 0;
    UINetworkErrorPopup* popup = UINetworkErrorPopup::Open(
        100000146, 100000076, 100000145, [&] { ++confirms; }, UINetworkErrorPopup::kNoErrorNumber);
    ASSERT_NE(popup, nullptr);
    StepFrames(1);
    const engine::Transform* button = popup->GetGameObject().GetTransform().Find("Confirm");
    ASSERT_NE(button, nullptr);
    const std::vector<engine::Camera*> cameras = engine::Camera::GetAllCameras();
    ASSERT_FALSE(cameras.empty());
    const engine::Vector3 point = cameras.front()->WorldToScreenPoint(button->GetPosition());
    engine::Input::InjectMousePosition({point.x, point.y});
    engine::Input::InjectMouseButton(0, true);
    StepFrames(1);
    // The release comes a frame after the press, so the UI sees the button go down and then up as
    // two separate states.
    engine::Input::InjectMouseButton(0, false);
    StepFrames(1);
    EXPECT_EQ(confirms, 1);
    engine::Time::SetTimeScale(1);
}

}  // namespace
