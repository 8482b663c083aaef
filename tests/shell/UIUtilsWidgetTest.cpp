/*
 * Checks the UIUtils helpers that build widgets: the standard item, made from a registered
 * template and attached to a parent, and the top bar, opened through UIManager. Templates are
 * registered inside each test, since the cases differ in what the template holds or whether it
 * exists.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "shell/UIUtils.h"
#include "tests/support/UIFixture.h"
#include "ui/UIManager.h"
#include "ui/UIStandardItem.h"
#include "ui/UIWindowTopWidget.h"

namespace {

using GameCore::Utils::UIUtils;

constexpr const char* kStandardItem = "ui/prefabs/support/standard_item.prefab";

using UIUtilsWidgetTest = engine::testing::UIFixture;

TEST_F(UIUtilsWidgetTest, CreateItemPlacesTheStandardItemAtItsParentsOrigin) {
    engine::GameObject& parent = engine::GameObject::Create("slot");
    EXPECT_EQ(UIUtils::CreateItem(&parent.GetTransform()), nullptr) << "no template";

    // The template has an offset and a double scale on purpose. The item must end at position 0
    // and scale 1 under its parent, so values left over from the prefab would show.
    engine::Resources::RegisterTemplate(kStandardItem, [](engine::GameObject& root) {
        root.AddComponent<UIStandardItem>();
        root.GetTransform().SetLocalPosition({7, 7, 0});
        root.GetTransform().SetLocalScale({2, 2, 2});
    });
    UIStandardItem* item = UIUtils::CreateItem(&parent.GetTransform());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetGameObject().GetParent(), &parent);
    EXPECT_FLOAT_EQ(item->GetTransform().GetLocalPosition().x, 0);
    EXPECT_FLOAT_EQ(item->GetTransform().GetLocalScale().x, 1);
}

TEST_F(UIUtilsWidgetTest, CreateItemLeavesNothingBehindWhenTheTemplateLacksTheItem) {
    engine::Resources::RegisterTemplate(kStandardItem, [](engine::GameObject&) {});
    engine::GameObject& parent = engine::GameObject::Create("slot");
    EXPECT_EQ(UIUtils::CreateItem(&parent.GetTransform()), nullptr);
    // A frame is stepped before looking, so an object whose removal waits for the end of the frame
    // is gone by then. Both the name and the parent's child count are checked, because a leftover
    // could sit outside the parent.
    StepFrames(1);
    EXPECT_EQ(engine::GameObject::Find("standard_item.prefab"), nullptr);
    EXPECT_EQ(parent.GetChildCount(), 0);
}

TEST_F(UIUtilsWidgetTest, CreateTopWidgetUIOpensTheTopBarOnceAndThenUpdatesIt) {
    UIUtils::CreateTopWidgetUI({1, 2});
    auto* bar = UIManager::Instance().FindUIWindow<UIWindowTopWidget>(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetTopWidgetType(), (std::vector<int32_t>{1, 2}));

    // The second call must find the open bar and replace its types: {1, 2} becomes {3}, not {1, 2,
    // 3}. The same pointer proves that no second bar was made.
    UIUtils::CreateTopWidgetUI({3});
    EXPECT_EQ(UIManager::Instance().FindUIWindow<UIWindowTopWidget>(true), bar);
    EXPECT_EQ(bar->GetTopWidgetType(), (std::vector<int32_t>{3}));
}

}  // namespace
