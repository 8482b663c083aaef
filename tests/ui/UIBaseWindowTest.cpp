/*
 * Opens windows through UIManager from registered templates and follows them through showing,
 * closing and reopening. A plain window is gone as soon as Close returns, while an animated one
 * stays active and in the manager's bands until its hide animation ends. The fixture listens for
 * UICloseEvent and notes which kind closed. The last test goes round the templates and places a
 * window straight in the scene.
 */
#include "ui/UIBaseWindow.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "tests/support/UIFixture.h"
#include "ui/UIResource.h"
#include "ui/UIWindowTemplate.h"

namespace {

class PlainWindow : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowLibrary";
};
class AnimatedWindow : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowMatching";
};

class UIBaseWindowTest : public engine::testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        Register<PlainWindow>(false);
        Register<AnimatedWindow>(true);
        mCloses = UIEvent::AddEvent<UICloseEvent>([this](const IEvent* payload) {
            const auto* closed = dynamic_cast<const UICloseData*>(payload);
            // A payload of another type casts to null and is noted as plain, as is any window type
            // other than AnimatedWindow.
            mClosed.push_back(closed && closed->mUIType == typeid(AnimatedWindow) ? "animated" : "plain");
        });
    }

    template <class Window>
    static void Register(bool animated) {
        // The lambda is kept and runs after Register has returned, so it holds its own copy of
        // animated.
        engine::Resources::RegisterTemplate(
            UIResource::GetPrefabData(Window::kWindowName)->GetPath(), [animated](engine::GameObject& root) {
                auto& window = UIWindowTemplate::AddWindow<Window>(root, SortingLayerType::Default);
                if (animated)
                    UIWindowTemplate::AddShowAnimator(window);
            });
    }

    std::vector<std::string> mClosed;
    // Declared after mClosed and so destroyed before it, as the handler writes to that list.
    UIEvent::Subscription mCloses;
};

TEST_F(UIBaseWindowTest, CloseWithAndWithoutTheShowAnimator) {
    struct Case {
        bool animated;
        bool activeInCallback;
        int framesUntilInactive;
    };
    // A plain window is already inactive when its callback runs and needs no further frame. An
    // animated one is still active in the callback and goes inactive one frame later.
    for (const Case c : {Case{false, false, 0}, Case{true, true, 1}}) {
        SCOPED_TRACE(c.animated ? "animated" : "plain");
        UIManager& ui = UIManager::Instance();
        // The two window types have no common pointer type of their own, so one branch is cast to
        // the base and the other converts to it.
        UIBaseWindow* window = c.animated ? static_cast<UIBaseWindow*>(ui.OpenModalWindow<AnimatedWindow>())
                                          : ui.OpenModalWindow<PlainWindow>();
        ASSERT_NE(window, nullptr);
        StepFrames(2);  // the show animation settles
        bool activeInCallback = false;
        window->SetCloseCallback([&] { activeInCallback = window->GetGameObject().IsActiveSelf(); });
        window->Close();
        EXPECT_EQ(activeInCallback, c.activeInCallback);
        // The close event has been raised by the time Close returns, even when the hide animation
        // is still to run.
        EXPECT_EQ(mClosed.back(), c.animated ? "animated" : "plain");
        EXPECT_EQ(ui.GetBands().Contains(*window), c.animated) << "the hide animation has not ended yet";
        StepFrames(c.framesUntilInactive);
        EXPECT_FALSE(window->GetGameObject().IsActiveSelf());
        EXPECT_FALSE(ui.GetBands().Contains(*window));

        bool again = false;
        // Set while the window is closed, so the callback has to survive the reopening. That
        // reopening must return the same window object, not a new one.
        window->SetCloseCallback([&again] { again = true; });
        EXPECT_EQ(c.animated ? static_cast<UIBaseWindow*>(ui.OpenModalWindow<AnimatedWindow>())
                             : ui.OpenModalWindow<PlainWindow>(),
                  window);
        window->Close();
        window->Close();
        EXPECT_TRUE(again) << "the callback runs once, at the next close";
        StepFrames(1);
        EXPECT_FALSE(window->GetGameObject().IsActiveSelf()) << "closed in the frame it opened";
        StepFrames(1);
    }
}

TEST_F(UIBaseWindowTest, ASecondRecordInOneShowingRaisesTheTutorialEventButRegistersOnce) {
    int tutorials = 0;
    const UIEvent::Subscription subscription =
        UIEvent::AddEvent<EventTutorial>([&tutorials](const IEvent*) { ++tutorials; });
    PlainWindow* window = UIManager::Instance().OpenModalWindow<PlainWindow>();
    window->SetInfo(std::make_unique<IUIInfoData>());
    // One event comes from the opening and one from SetInfo, so the subscription has to exist
    // before the window opens.
    EXPECT_EQ(tutorials, 2);
    EXPECT_NE(window->GetInfoData(), nullptr);
    EXPECT_EQ(UIManager::Instance()
                  .GetBands()
                  .GetWindows(SortingLayerType::Default, LayerInOrderType::Default)
                  .size(),
              1u);
}

TEST_F(UIBaseWindowTest, AWindowPlacedInTheSceneRegistersOnItsFirstFrame) {
    engine::GameObject& root = engine::GameObject::Create("ScenePlaced");
    auto& window = UIWindowTemplate::AddWindow<PlainWindow>(root, SortingLayerType::Middle);
    window.Awake();  // built outside a template: the panel came after the engine woke it
    StepFrames(1);
    EXPECT_TRUE(window.IsDepthSetting());
    EXPECT_EQ(window.GetCurrentLayer(), SortingLayerType::Middle);
    // Found by the name of its game object, not by the class's kWindowName.
    EXPECT_EQ(UIManager::Instance().FindUIWindow("ScenePlaced", true), &window);
}

}  // namespace
