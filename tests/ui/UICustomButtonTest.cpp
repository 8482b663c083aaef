/*
 * Drives a plain button and a badge button with simulated clicks, then compares listener runs,
 * recorded sounds and badge visibility. The pointer fixture supplies the touchable objects, the
 * click, the sound record and a host whose sign-in and internet flags the badge tests change.
 * Those tests build an inactive button, put the host and the badges into the wanted state and only
 * then activate it. From there, broadcast events or a fresh enable move the button between its
 * online and offline looks.
 */
#include "ui/UICustomButton.h"

#include <gtest/gtest.h>

#include "tests/ui/UIPointerFixture.h"
#include "ui/UICustomBadgeButton.h"
#include "ui/UIEvent.h"
#include "ui/UINetworkErrorPopup.h"

namespace {

using UICustomButtonTest = uitest::UIPointerFixture;

TEST_F(UICustomButtonTest, OnlyALeftClickRunsTheListenersAndThenPlaysTheSoundWhenItHasOne) {
    struct Case {
        int mouseButton;
        int32_t sound;
        int clicks;
        std::vector<int32_t> sounds;
    };
    // A sound of -1 means none: the left click still runs the listener once and the record stays
    // empty. Buttons 1 and 2 run neither, even with sound 7 set.
    const Case cases[] = {{0, 7, 1, {7}}, {0, -1, 1, {}}, {1, 7, 0, {}}, {2, 7, 0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mouse button " << c.mouseButton << ", sound " << c.sound);
        auto& button = MakeTouchable<UICustomButton>("button");
        button.mSoundIndex = c.sound;
        int clicks = 0;
        button.GetOnClick().push_back([&] {
            ++clicks;
            EXPECT_TRUE(mSounds.empty()) << "the sound follows the listeners";
        });
        // The listener expects an empty record when it runs, so the 7 left by the first case would
        // fail the second one.
        mSounds.clear();
        ClickCentre(c.mouseButton);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(mSounds, c.sounds);
        // The old button has to be gone before the next pass, or it could still take the click
        // meant for the new one.
        engine::Destroy(&button.GetGameObject());
        StepFrames(1);
    }
}

class UICustomBadgeButtonTest : public uitest::UIPointerFixture {
protected:
    // A badge button, inactive until Enable, with both badges shown as the template left them.
    UICustomBadgeButton& MakeBadgeButton(bool withOfflineBadge) {
        auto& button = MakeTouchable<UICustomBadgeButton>("badge button");
        // Badges are chosen on enabling, so the object sleeps while its fields are filled; the
        // caller's SetActive(true) then works from the complete setup.
        button.GetGameObject().SetActive(false);
        button.isAlarm = true;
        button.mAlarmBadge = &engine::GameObject::Create("alarm");
        if (withOfflineBadge)
            button.mOfflineBadge = &engine::GameObject::Create("offline");
        button.GetOnClick().push_back([this] { ++mClicks; });
        return button;
    }

    // The pair is alarm first, offline second. A badge that was not assigned counts as hidden, so
    // a button without an offline badge compares in the same way.
    static std::pair<bool, bool> Badges(const UICustomBadgeButton& button) {
        const auto shown = [](const engine::GameObject* badge) { return badge && badge->IsActiveSelf(); };
        return {shown(button.mAlarmBadge.Get()), shown(button.mOfflineBadge.Get())};
    }

    int mClicks = 0;
};

TEST_F(UICustomBadgeButtonTest, SignedOutItShowsOnlyTheOfflineBadgeAndAClickOpensTheErrorPopupOnce) {
    mHost->signedIn = false;
    UICustomBadgeButton& button = MakeBadgeButton(true);
    button.GetGameObject().SetActive(true);
    EXPECT_EQ(Badges(button), std::make_pair(false, true));

    ClickCentre();
    auto* popup = UIManager::Instance().FindUIWindow<UINetworkErrorPopup>(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetDescriptionTextId(), UICustomBadgeButton::kOfflineMessageText);
    EXPECT_EQ(mClicks, 0);
    // The popup is up: a second click opens nothing more.
    EXPECT_EQ(UINetworkErrorPopup::OpenModal(1, 2, 3, nullptr), nullptr);
    // Calls the handler directly, so the click reaches the button whatever the popup covers on
    // screen.
    button.OnClick();
    EXPECT_EQ(popup->GetDescriptionTextId(), UICustomBadgeButton::kOfflineMessageText);
    EXPECT_EQ(mClicks, 0);
}

TEST_F(UICustomBadgeButtonTest, OfflineComesByLocalModeOrLostInternetAndLeavesOnlyByEnablingSignedIn) {
    UICustomBadgeButton& button = MakeBadgeButton(true);
    button.GetGameObject().SetActive(true);
    EXPECT_EQ(Badges(button), std::make_pair(true, false));

    UIEvent::Invoke<EventInternet>();  // reachable: nothing changes
    EXPECT_EQ(Badges(button), std::make_pair(true, false));
    mHost->internet = false;
    UIEvent::Invoke<EventInternet>();
    EXPECT_EQ(Badges(button), std::make_pair(false, true));
    mHost->internet = true;
    UIEvent::Invoke<EventInternet>();
    EXPECT_EQ(Badges(button), std::make_pair(false, true)) << "regaining the internet is not enough";

    // The offline state lasts until the next enable, which looks at the host again. The host still
    // reports signed in, so the alarm badge returns and the click reaches the listener.
    button.GetGameObject().SetActive(false);
    button.GetGameObject().SetActive(true);
    EXPECT_EQ(Badges(button), std::make_pair(true, false));
    ClickCentre();
    EXPECT_EQ(mClicks, 1);

    UIEvent::Invoke<EventLocalMode>();
    EXPECT_EQ(Badges(button), std::make_pair(false, true));
    button.GetGameObject().SetActive(false);
    EXPECT_EQ(UIEvent::ListenerCount<EventLocalMode>(), 0) << "a disabled button listens to nothing";
}

TEST_F(UICustomBadgeButtonTest, WithoutAnOfflineBadgeItIsAPlainButtonWithAStaticAlarmBadge) {
    mHost->signedIn = false;
    UICustomBadgeButton& button = MakeBadgeButton(false);
    // Hidden beforehand to show that enabling leaves it alone: isAlarm is true, yet the badge must
    // stay hidden.
    button.mAlarmBadge->SetActive(false);
    button.GetGameObject().SetActive(true);
    UIEvent::Invoke<EventLocalMode>();
    EXPECT_FALSE(button.isOffline);
    EXPECT_EQ(Badges(button), std::make_pair(false, false)) << "the template's state";
    ClickCentre();
    EXPECT_EQ(mClicks, 1);
}

}  // namespace
