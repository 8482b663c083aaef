/*
 * Drives the UI helpers against real widgets: click handlers, sprite changes, enabling of buttons,
 * and scrolling to a target. Widgets are created on engine objects, changed through a helper, and
 * then read back or clicked. ScrollToTargetTest adds a prepared list of rows, so its tests can
 * compute the exact end position. Null and destroyed widgets are passed as well, since the helpers
 * are expected to ignore them.
 */
#include "foundation/UIExtension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/BoxCollider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextureSprite.h"
#include "tests/support/EngineFixture.h"

namespace {

using GameCore::Utils::UIExtension;
using engine::ui::Button;

// The tint expected on disabled sprites. One half is exact in binary, so comparing colors for
// equality is reliable here.
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

class UIExtensionTest : public engine::testing::EngineFixture {};

TEST_F(UIExtensionTest, SetOnClickEventReplacesTheHandlerAndNamesTheStartButton) {
    engine::GameObject& go = engine::GameObject::Create("ui_startbutton");
    int first = 0;
    int second = 0;
    UIExtension::SetOnClickEvent(&go, [&] { ++first; });
    UIExtension::SetOnClickEvent(&go, [&] { ++second; });
    // The test adds no listener itself, so the component found here was put there by
    // SetOnClickEvent. It must exist before the click, as the pointer is used unchecked.
    go.GetComponent<engine::ui::EventListener>()->Click();

    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(Log().Contains("Event being set to startbutton"));

    // A null callback removes the handler: the next click leaves the count at 1.
    UIExtension::SetOnClickEvent(&go, nullptr);
    go.GetComponent<engine::ui::EventListener>()->Click();
    EXPECT_EQ(second, 1);
    UIExtension::SetOnClickEvent(nullptr, [] {});
}

TEST_F(UIExtensionTest, OnClickEventLeavesTheCallbackAsTheOnlyHandler) {
    Button& button = engine::GameObject::Create("button").AddComponent<Button>();
    int old = 0;
    int fresh = 0;
    // Placed in the list directly, so the test shows that the helper clears handlers it did not
    // add itself.
    button.GetOnClick().push_back([&] { ++old; });
    UIExtension::OnClickEvent(&button, [&] { ++fresh; });
    button.Click();
    EXPECT_EQ(old, 0);
    EXPECT_EQ(fresh, 1);
}

TEST_F(UIExtensionTest, SetSpriteNamesOnlyAtlasSpritesButSnapsEveryKind) {
    engine::GameObject& go = engine::GameObject::Create("sprites");
    auto& atlas = go.AddComponent<engine::ui::AtlasSprite>();
    auto& texture = go.AddComponent<engine::ui::TextureSprite>();

    UIExtension::SetSprite(&atlas, "icon_gold", false);
    // A texture sprite has no sprite name to set, but the last argument still makes it pixel
    // perfect. The atlas sprite above gets the name and, with false, is not snapped.
    UIExtension::SetSprite(&texture, "icon_gold", true);

    EXPECT_EQ(atlas.GetSpriteName(), "icon_gold");
    EXPECT_FALSE(atlas.IsPixelPerfect());
    EXPECT_TRUE(texture.IsPixelPerfect());
}

TEST_F(UIExtensionTest, SetButtonEnableTintsDisabledSpritesExceptListedOnes) {
    engine::GameObject& root = engine::GameObject::Create("button");
    Button& button = root.AddComponent<Button>();
    auto& collider = root.AddComponent<engine::BoxCollider2D>();
    auto& frame = root.AddComponent<engine::ui::AtlasSprite>();
    frame.SetSpriteName("frame");
    engine::GameObject& hiddenChild = engine::GameObject::Create("icon", &root);
    hiddenChild.SetActive(false);
    auto& icon = hiddenChild.AddComponent<engine::ui::AtlasSprite>();
    // The exception list is matched against this sprite name, not the object's name, which is
    // icon. The texture sprite on the same object is not covered by the list and turns grey.
    icon.SetSpriteName("keep_me");
    auto& art = hiddenChild.AddComponent<engine::ui::TextureSprite>();
    const std::vector<std::string> keep{"keep_me"};
    // The span only points into the vector, so the vector has to outlive the call.
    const std::span<const std::string> keepSpan(keep);

    UIExtension::SetButtonEnable(&button, false, &keepSpan, false);

    EXPECT_EQ(button.GetState(), Button::State::Disabled);
    // The state is applied at once, with no transition left to play in later frames.
    EXPECT_FALSE(button.IsTransitionPending());
    EXPECT_FALSE(collider.IsEnabled());
    EXPECT_EQ(frame.GetColor(), kGrey);
    EXPECT_EQ(art.GetColor(), kGrey);  // inactive descendants are tinted too
    EXPECT_EQ(icon.GetColor(), engine::Color::White());

    // Enabling brings the state and collider back but repaints nothing.
    UIExtension::SetButtonEnable(&button, true, nullptr, false);
    EXPECT_EQ(button.GetState(), Button::State::Normal);
    EXPECT_TRUE(collider.IsEnabled());
    EXPECT_EQ(frame.GetColor(), kGrey);
}

TEST_F(UIExtensionTest, SetButtonEnableOnlyColliderTintsNothing) {
    engine::GameObject& root = engine::GameObject::Create("button");
    Button& button = root.AddComponent<Button>();
    auto& collider = root.AddComponent<engine::BoxCollider2D>();
    auto& frame = root.AddComponent<engine::ui::AtlasSprite>();

    // With the last argument true, the state and the collider change as before, but the sprite
    // keeps its white color.
    UIExtension::SetButtonEnable(&button, false, nullptr, true);

    EXPECT_EQ(button.GetState(), Button::State::Disabled);
    EXPECT_FALSE(collider.IsEnabled());
    EXPECT_EQ(frame.GetColor(), engine::Color::White());
}

// A 100 x 100 clip region at the origin over a column of ten 50-high rows at y = 0, -50, ..., -450.
class ScrollToTargetTest : public UIExtensionTest {
protected:
    void SetUp() override {
        // The base setup runs first, because the objects below need the engine it prepares.
        UIExtensionTest::SetUp();
        engine::GameObject& root = engine::GameObject::Create("scroll");
        root.AddComponent<engine::ui::Panel>().SetClipRegion({0, 0}, {100, 100});
        mScrollView = &root.AddComponent<engine::ui::ScrollView>();
        for (int row = 0; row < 10; ++row) {
            engine::GameObject& item = engine::GameObject::Create("row", &root);
            item.GetTransform().SetLocalPosition({0, -50.0f * row, 0});
            item.AddComponent<engine::ui::AtlasSprite>().SetSize({100, 50});
            mRows.push_back(&item);
        }
    }
    // World height, because the clip region stays around the origin while the content scrolls past
    // it.
    float RowWorldY(int row) const { return mRows[static_cast<size_t>(row)]->GetTransform().GetPosition().y; }

    engine::ui::ScrollView* mScrollView = nullptr;
    // Plain pointers to objects the scene holds; the vector does not own them.
    std::vector<engine::GameObject*> mRows;
};

TEST_F(ScrollToTargetTest, ImmediateScrollCentresTheTargetAndCallsBackOnce) {
    int finished = 0;
    UIExtension::ScrollToTarget(mScrollView, mRows[4]->GetTransform().GetPosition(), true, [&] { ++finished; });

    EXPECT_FLOAT_EQ(RowWorldY(4), 0);
    // Row 4 starts at -200, so the content moves up by 200 to centre it. The clip offset moves by
    // the opposite amount, which keeps the visible window in place.
    EXPECT_FLOAT_EQ(mScrollView->GetPanel()->GetClipOffset().y, -200);
    // No frame was stepped, so the callback ran inside the call itself.
    EXPECT_EQ(finished, 1);
}

TEST_F(ScrollToTargetTest, TargetNearTheEndScrollsOnlyAsFarAsTheContentAllows) {
    UIExtension::ScrollToTarget(mScrollView, mRows[9]->GetTransform().GetPosition(), true, nullptr);

    // Centring row 9 would take a move of 450. The content ends at -450 - 25 = -475 and the clip
    // region at -50, so the move stops at 425 and the row rests at -450 + 425 = -25.
    EXPECT_FLOAT_EQ(RowWorldY(9), -25);  // the last row's bottom edge meets the clip region's
}

TEST_F(ScrollToTargetTest, SpringScrollArrivesOverFramesThenCallsBack) {
    int finished = 0;
    UIExtension::ScrollToTarget(mScrollView, mRows[4]->GetTransform().GetPosition(), false, [&] { ++finished; });
    EXPECT_EQ(finished, 0);
    StepFrames(1);
    // After one frame the row must be strictly between start and goal, which rules out both a jump
    // and a scroll that never began.
    EXPECT_GT(RowWorldY(4), -200);
    EXPECT_LT(RowWorldY(4), 0);

    StepSeconds(2);
    EXPECT_FLOAT_EQ(RowWorldY(4), 0);
    EXPECT_EQ(finished, 1);
}

TEST_F(ScrollToTargetTest, WithoutAPanelNothingMovesAndNothingIsCalled) {
    engine::GameObject& bare = engine::GameObject::Create("bare");
    auto& scrollView = bare.AddComponent<engine::ui::ScrollView>();
    int finished = 0;
    UIExtension::ScrollToTarget(&scrollView, {0, -100, 0}, true, [&] { ++finished; });
    UIExtension::ScrollToTarget(nullptr, {0, -100, 0}, true, [&] { ++finished; });
    // The callback is skipped when there is nothing to scroll, so callers cannot rely on it to
    // continue their work.
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(bare.GetTransform().GetLocalPosition(), engine::Vector3::Zero());
}

TEST_F(UIExtensionTest, DestroyedWidgetsAreIgnored) {
    engine::GameObject& go = engine::GameObject::Create("gone");
    engine::Ref<engine::ui::Label> label = go.AddComponent<engine::ui::Label>();
    engine::Ref<Button> button = go.AddComponent<Button>();
    engine::Destroy(&go);
    StepFrames(1);

    // The references read as null after the destroy, so these calls take the null path. Apart from
    // the last check, the test passes by not crashing.
    UIExtension::SetText(label.Get(), "text");
    UIExtension::SetButtonEnable(button.Get(), false, nullptr, false);
    UIExtension::OnClickEvent(button.Get(), [] {});
    UIExtension::SetSprite(nullptr, "x", true);
    UIExtension::SetColor(nullptr, kGrey);
    EXPECT_EQ(label, nullptr);
}

}  // namespace
