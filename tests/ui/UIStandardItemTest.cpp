/*
 * Checks what item views show for an item id: a single view given a known and an unknown id, and a
 * whole item whose views all stay hidden. Views are built by hand with an icon and a collider,
 * since SetInfo writes to both.
 */
#include "ui/UIStandardItem.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/UIFixture.h"
#include "ui/UIWindowTemplate.h"

namespace {

class UIStandardItemTest : public engine::testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // SetInfo looks up its row in this table, so it has to be loaded before a test sets an id.
        GameTableManager::Instance().LoadItemTable();
    }

    static UIStandardItemBase& MakeView(engine::GameObject& parent) {
        engine::GameObject& object = engine::GameObject::Create("View", &parent);
        auto& view = object.AddComponent<UIStandardItemBase>();
        view.mIcon = &UIWindowTemplate::AddSprite(object, "Icon", "frame", {96, 96});
        view.mTouch = &object.AddComponent<engine::BoxCollider2D>();
        return view;
    }
};

TEST_F(UIStandardItemTest, AViewShowsTheItemsIconOrAnEmptyUntouchableOneWithoutARow) {
    engine::GameObject& root = engine::GameObject::Create("Item");
    UIStandardItemBase& view = MakeView(root);
    view.SetInfo(6);
    EXPECT_EQ(view.mIcon->GetSpriteName(), "icon_diamond");
    EXPECT_TRUE(view.mTouch->IsEnabled());
    // The same view is used again, so this also proves that the earlier icon and the enabled
    // collider do not linger.
    view.SetInfo(424242);
    EXPECT_EQ(view.mIcon->GetSpriteName(), "");
    EXPECT_FALSE(view.mTouch->IsEnabled());
}

TEST_F(UIStandardItemTest, ItemsHaveNoTypeSoNoViewIsShown) {
    engine::GameObject& root = engine::GameObject::Create("Item");
    auto& item = root.AddComponent<UIStandardItem>();
    // Every slot gets a real view, so the checks below can tell a hidden view from an empty slot.
    for (auto& view : item.mItemViews)
        view = &MakeView(root);
    item.SetInfo(6);
    for (const auto& view : item.mItemViews)
        EXPECT_FALSE(view->GetGameObject().IsActiveSelf());
    EXPECT_EQ(item.mItemViews[0]->mIcon->GetSpriteName(), "frame") << "a hidden view is left as it was";
}

}  // namespace
