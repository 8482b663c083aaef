/*
 * Checks that a scroll view can take its bounds from one designated part of its content, and that
 * scrolling respects that limit. The fixture builds the content once for each test; the test reads
 * the bounds before and after naming the part, then scrolls to a target outside it.
 */
#include "ui/UIScrollViewCustom.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "foundation/UIExtension.h"
#include "tests/support/EngineFixture.h"

namespace {

engine::GameObject& MakeWidget(const char* name, engine::Vector2 centre, engine::Vector2 size,
                               engine::GameObject& parent) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.GetTransform().SetLocalPosition({centre.x, centre.y, 0});
    object.AddComponent<engine::ui::Widget>().SetSize(size);
    return object;
}

// A 200-high view over a 600-high map part, with a banner far below it that must not widen the scrolling.
class UIScrollViewCustomTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::GameObject& object = engine::GameObject::Create("view");
        object.AddComponent<engine::ui::Panel>().SetClipRegion({0, 0}, {300, 200});
        view = &object.AddComponent<UIScrollViewCustom>();
        view->SetMovement(engine::ui::ScrollView::Movement::Vertical);
        engine::GameObject& map = engine::GameObject::Create("map", &object);
        // Centred at y -200 and 600 high, the tiles reach from -500 to 100, and their width of 300
        // gives -150 to 150. The map object adds no offset of its own.
        MakeWidget("tiles", {0, -200}, {300, 600}, map);
        // The banner hangs on the view itself, not on the map, and its lower edge is at -2000 - 50
        // = -2050.
        MakeWidget("banner", {0, -2000}, {300, 100}, object);
        mapPart = &map.GetTransform();
    }

    UIScrollViewCustom* view = nullptr;
    engine::Transform* mapPart = nullptr;
};

TEST_F(UIScrollViewCustomTest, TheBoundsAreThoseOfTheDesignatedPartAlone) {
    const engine::ui::Bounds whole = view->GetBounds();
    EXPECT_FLOAT_EQ(whole.min.y, -2050) << "without a part, all of the content";

    view->SetBoundsRoot(mapPart);
    const engine::ui::Bounds part = view->GetBounds();
    EXPECT_FLOAT_EQ(part.min.y, -500);
    EXPECT_FLOAT_EQ(part.max.y, 100);
    EXPECT_FLOAT_EQ(part.min.x, -150);
    EXPECT_FLOAT_EQ(part.max.x, 150);

    // Scrolling to the banner stops where the map part ends.
    GameCore::Utils::UIExtension::ScrollToTarget(view, {0, -2000, 0}, true, nullptr);
    // The view shows y -100 to 100. Moving the content up by 400 brings the map's lower edge from
    // -500 to -100, the bottom of the view, so the scroll ends there.
    EXPECT_FLOAT_EQ(view->GetTransform().GetLocalPosition().y, 400);
}

}  // namespace
