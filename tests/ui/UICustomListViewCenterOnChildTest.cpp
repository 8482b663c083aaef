#include "ui/UICustomListViewCenterOnChild.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/BoxCollider2D.h"
#include "engine/core/Resources.h"
#include "engine/ui/DragScrollView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/UIInputFixture.h"
#include "ui/UIListView.h"

namespace {

constexpr const char* kPageTemplate = "test/list_page";
constexpr int kPages = 8;

// A horizontal recycling list of eight 300-wide pages seen one at a time through a pool of three, centred
// on the page nearest the middle; a swipe longer than 50 pixels pages by data index.
class UICustomListViewCenterOnChildTest : public engine::ui::testing::UIInputFixture {
protected:
    void SetUp() override {
        UIInputFixture::SetUp();
        engine::Resources::RegisterTemplate(kPageTemplate, [](engine::GameObject& root) {
            root.AddComponent<engine::ui::Widget>().SetSize({300, 200});
            root.AddComponent<engine::BoxCollider2D>().SetSize({300, 200});
            root.AddComponent<engine::ui::DragScrollView>();
        });
        engine::GameObject& object = engine::GameObject::Create("list");
        auto& panel = object.AddComponent<engine::ui::Panel>();
        panel.SetClipping(engine::ui::Panel::Clipping::Hard);
        panel.SetClipRegion({0, 0}, {300, 200});
        auto& scrollView = object.AddComponent<engine::ui::ScrollView>();
        scrollView.SetMovement(engine::ui::ScrollView::Movement::Horizontal);
        list = &object.AddComponent<UIListView>();
        list->SetScrollView(&scrollView);
        list->SetItemTemplate(kPageTemplate);
        list->Init(0, 0, 2);
        list->SetItemCount(kPages, false, true);
        center = &object.AddComponent<UICustomListViewCenterOnChild>();
        center->SetListView(list);
        center->SetNextPageThreshold(50);
        StepFrames(1);
    }

    std::string Centred() const {
        return center->GetCenteredObject() ? center->GetCenteredObject()->GetName() : "none";
    }
    int ChildIndexOf(const std::string& name) const {
        for (const ListViewItem& item : list->GetItems()) {
            if (item.mObject->GetName() == name) {
                return item.mObject->GetTransform().GetSiblingIndex();
            }
        }
        return -1;
    }

    UIListView* list = nullptr;
    UICustomListViewCenterOnChild* center = nullptr;
};

// Past the pool's end the next data index lives in a recycled child earlier in the child order; the swipe
// still reaches it, and at the last page the swipe leaves the last page centred.
TEST_F(UICustomListViewCenterOnChildTest, ASwipePagesByDataIndexThroughRecycledChildren) {
    ASSERT_EQ(list->GetItems().size(), 3u);
    EXPECT_EQ(Centred(), "0");
    bool pagedToAnEarlierChild = false;
    for (int page = 1; page < kPages; ++page) {
        const int before = ChildIndexOf(Centred());
        Swipe(-60);
        ASSERT_EQ(Centred(), std::to_string(page));
        pagedToAnEarlierChild = pagedToAnEarlierChild || ChildIndexOf(Centred()) < before;
        EXPECT_NEAR(list->GetGameObject().GetTransform().GetLocalPosition().x, -300.0f * page, 1e-3);
    }
    EXPECT_TRUE(pagedToAnEarlierChild) << "the pool recycled its children";

    Swipe(-60);
    EXPECT_EQ(Centred(), std::to_string(kPages - 1)) << "no page after the last";
    Swipe(60);
    EXPECT_EQ(Centred(), std::to_string(kPages - 2));
    Swipe(20);
    EXPECT_EQ(Centred(), std::to_string(kPages - 2)) << "under the threshold: the nearest stays";
}

TEST_F(UICustomListViewCenterOnChildTest, WithoutAListViewItCentresAsTheToolkitDoes) {
    center->SetListView(nullptr);
    Swipe(-200);
    EXPECT_EQ(Centred(), "1");
    EXPECT_NEAR(list->GetGameObject().GetTransform().GetLocalPosition().x, -300, 1e-3);
}

}  // namespace
