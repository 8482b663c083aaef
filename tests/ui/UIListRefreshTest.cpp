/*
 * Tests filling a recycling list through a coroutine, and the check that tells open features from
 * closed ones. The refresh runs on the owning window, waits a frame or two, then builds or rebinds
 * the row pool and shows or hides the empty text; NeedsInit tells whether the pool has still to be
 * built. The feature check reads a table prepared for one domain type and raises a toast when the
 * feature is closed.
 */
#include "ui/UIListRefresh.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "tests/support/UIFixture.h"
#include "ui/UIContentsSwitch.h"
#include "ui/UIManager.h"
#include "ui/UIWindowToastBase.h"

namespace {

constexpr const char* kRowTemplate = "test/refresh_row";

// The window that owns the refresh, as a screen does.
class ListOwner : public engine::Behaviour {
public:
    // Kept by the owner and not by the list, so its state carries over from one fill to the next
    // and can still be read after the list is destroyed.
    UIListRefresh mRefresh;
};

class UIListRefreshTest : public engine::testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        engine::Resources::RegisterTemplate(kRowTemplate, [](engine::GameObject& root) {
            root.AddComponent<engine::ui::Widget>().SetSize({600, 100});
        });
        engine::GameObject& object = engine::GameObject::Create("List");
        auto& panel = object.AddComponent<engine::ui::Panel>();
        panel.SetClipping(engine::ui::Panel::Clipping::Hard);
        // A height of 500 over rows of 100 gives the five visible rows behind the pool size of
        // seven checked below.
        panel.SetClipRegion({0, 0}, {600, 500});
        auto& scroll = object.AddComponent<engine::ui::ScrollView>();
        scroll.SetMovement(UIListView::Movement::Vertical);
        mList = &object.AddComponent<UIListView>();
        mList->SetScrollView(&scroll);
        mList->SetItemTemplate(kRowTemplate);
        // Counting the bindings shows that a fill reached the list even when the pool itself does
        // not change.
        mList->OnUpdateItem = [this](int, engine::GameObject&) { ++mBound; };
        mEmpty = &engine::GameObject::Create("EmptyText");
        mOwner = &engine::GameObject::Create("Window").AddComponent<ListOwner>();
    }

    // The coroutine belongs to the owner, so destroying the list does not stop it. The list must
    // be alive at the call, since the pointer is dereferenced here.
    void Fill(int count) { mOwner->StartCoroutine(mOwner->mRefresh.Run(*mList, count, mEmpty)); }

    UIListView* mList = nullptr;
    engine::GameObject* mEmpty = nullptr;
    ListOwner* mOwner = nullptr;
    int mBound = 0;
};

TEST_F(UIListRefreshTest, TheFirstFillBuildsThePoolOnTheSecondFrameAndLaterFillsWaitOne) {
    Fill(20);
    EXPECT_TRUE(mList->GetItems().empty()) << "nothing happens at the call";
    StepFrames(1);
    EXPECT_TRUE(mList->GetItems().empty()) << "the first fill waits a second frame for the layout";
    StepFrames(1);
    // Five rows fit the clip region; two spare rows ride along.
    EXPECT_EQ(mList->GetItems().size(), 7u);
    EXPECT_GT(mBound, 0);
    EXPECT_FALSE(mEmpty->IsActiveSelf());

    // Cleared so that bindings from the first fill cannot satisfy the check on the second.
    mBound = 0;
    Fill(3);
    EXPECT_EQ(mBound, 0);
    StepFrames(1);
    EXPECT_GT(mBound, 0) << "a later fill binds after one frame";
    EXPECT_FALSE(mOwner->mRefresh.NeedsInit());
}

TEST_F(UIListRefreshTest, AScreenSizeChangeBuildsThePoolAgainAndAnEmptyListShowsItsText) {
    Fill(20);
    StepFrames(3);
    ASSERT_FALSE(mOwner->mRefresh.NeedsInit());
    // The size change makes NeedsInit true at once, with no frame in between. The next fill then
    // takes the two-frame path again, even for a count of 0.
    engine::Screen::SetSize(720, 1280);
    EXPECT_TRUE(mOwner->mRefresh.NeedsInit());
    Fill(0);
    StepFrames(1);
    EXPECT_TRUE(mOwner->mRefresh.NeedsInit()) << "the new pool waits a second frame";
    StepFrames(1);
    EXPECT_FALSE(mOwner->mRefresh.NeedsInit());
    EXPECT_TRUE(mEmpty->IsActiveSelf());
}

TEST_F(UIListRefreshTest, AListDestroyedWhileTheFillWaitsIsLeftAlone) {
    Fill(20);
    // No frame has been stepped since the fill began, so the coroutine finds the list gone when it
    // resumes. It must end without building anything, which leaves NeedsInit true.
    engine::Destroy(&mList->GetGameObject());
    // Four frames are more than the two a first fill takes, so the fill has had its chance to run.
    StepFrames(4);
    EXPECT_TRUE(mOwner->mRefresh.NeedsInit());
}

using UIContentsSwitchTest = engine::testing::UIFixture;

TEST_F(UIContentsSwitchTest, AClosedFeatureShowsTheClosedToastAndAnOpenOneNothing) {
    // The production column closes the total-value page and leaves achievements open.
    GameTableManager::Instance().SetConnectDomainType(ContentsSwitchIndex::Domain::Production);
    GameTableManager::Instance().ContentsTableWrapping();

    // The open feature goes first, while no toast exists; after the closed one, its toast would
    // still be up and fail the null check.
    EXPECT_TRUE(UIContentsSwitch::CheckOpen(ContentsType::achievement));
    EXPECT_EQ(UIManager::Instance().FindUIWindow<UIWindowToast>(true), nullptr);

    EXPECT_FALSE(UIContentsSwitch::CheckOpen(ContentsType::totalValue));
    const UIWindowToast* toast = UIManager::Instance().FindUIWindow<UIWindowToast>(true);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->GetLabel()->GetText(), GameTableManager::GetText(UIContentsSwitch::kClosedToastText));
}

}  // namespace
