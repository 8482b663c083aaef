/*
 * Checks that the data tables and the templates built in code agree with each other. Prefab rows
 * supply paths, each path is instantiated, and the result must carry the right window class and a
 * panel. Further tests compare icon names in the sample tables with the common atlas, and confirm
 * that one row has no template behind it.
 */
#include "ui/UIWindowTemplate.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Atlas.h"
#include "tables/GameTableManager.h"
#include "tests/support/SampleTables.h"
#include "tests/support/UIFixture.h"
#include "ui/UIIndicator.h"
#include "ui/UINetworkErrorPopup.h"
#include "ui/UIResource.h"
#include "ui/UIWebviewWindow.h"
#include "ui/UIWindowDialogCommon.h"
#include "ui/UIWindowDialogPay.h"
#include "ui/UIWindowDialogUpdate.h"
#include "ui/UIWindowFade.h"
#include "ui/UIWindowLoading.h"
#include "ui/UIWindowSceneLoading.h"
#include "ui/UIWindowToastBase.h"
#include "ui/UIWindowTopWidget.h"

namespace {

using UIWindowTemplateTest = engine::testing::UIFixture;

template <class T>
bool Builds(const engine::GameObject& object) {
    // The lookup goes through the base class and the cast then tests the concrete type, so another
    // window class at the path fails. A window without a panel fails too.
    const auto* window = object.GetComponent<UIBaseWindow>();
    return window && dynamic_cast<const T*>(window) && window->GetPanel();
}

TEST_F(UIWindowTemplateTest, EachTemplateOfTheFrameworkBuildsItsWindowClassUnderItsRowsPath) {
    struct Case {
        int32_t id;
        // Every instantiation of Builds has the same signature, so one plain function pointer can
        // stand for a different window class in each row.
        bool (*builds)(const engine::GameObject&);
    };
    const Case cases[] = {
        {10000, &Builds<UIWindowFade>},         {10001, &Builds<UIWindowDialogCommon>},
        {10002, &Builds<UIWindowToast>},        {10006, &Builds<UINetworkErrorPopup>},
        {20003, &Builds<UIWindowLoading>},      {20004, &Builds<UIWindowDialogUpdate>},
        {20005, &Builds<UIWindowSceneLoading>}, {30001, &Builds<UIWindowTopWidget>},
        {30018, &Builds<UIWebviewWindow>},      {30043, &Builds<UIWindowSystemToast>},
        {40030, &Builds<UIWindowDialogPay>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto row = GameTableManager::Instance().GetPrefabData(c.id);
        ASSERT_NE(row, nullptr);
        // The row's path and the resource map are separate sources. Equality here shows that both
        // name the same window, for instance "UI/" followed by the type name.
        EXPECT_EQ(row->GetPath(), "UI/" + std::string(*UIResource::GetResourceType(c.id)));
        engine::GameObject* instance = engine::Instantiate(row->GetPath());
        ASSERT_NE(instance, nullptr);
        EXPECT_TRUE(c.builds(*instance));
        EXPECT_EQ(instance->GetName(), *UIResource::GetResourceType(c.id)) << "named after the template";
    }
    // The indicator is not looked up through a prefab row; its path is a constant of its class.
    engine::GameObject* indicator = engine::Instantiate(UIIndicator::kTemplatePath);
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->GetChild(0)->GetName(), UIIndicator::kDelayChild);
}

TEST_F(UIWindowTemplateTest, EveryIconTheSampleItemsAndTiersNameIsASpriteOfTheCommonAtlas) {
    GameTableManager& tables = engine::testing::LoadSampleBundleTables();
    // The atlas has to be registered before Find can return it.
    UIWindowTemplate::RegisterAtlas();
    const std::shared_ptr<const engine::ui::Atlas> atlas = engine::ui::Atlas::Find(UIWindowTemplate::kAtlas);
    ASSERT_NE(atlas, nullptr);
    const auto* items = tables.FindTable<ItemTable>();
    const auto* tiers = tables.FindTable<TierTable>();
    ASSERT_TRUE(items && tiers);
    // An empty item table would let the loop below pass without checking anything.
    ASSERT_GT(items->Size(), 0u);
    for (const auto& [index, item] : *items)
        EXPECT_NE(atlas->GetSprite(item.icon), nullptr) << "item " << index << ": " << item.icon;
    for (const auto& [index, tier] : *tiers)
        EXPECT_NE(atlas->GetSprite(tier.icon), nullptr) << "tier " << index << ": " << tier.icon;
}

TEST_F(UIWindowTemplateTest, TheReviewDialogStaysAMapEntryWithoutATemplate) {
    const auto row = UIResource::GetPrefabData("UIWindowDialogReview");
    ASSERT_NE(row, nullptr);
    // Having a row does not imply having a template: the path is known, yet nothing is registered
    // under it. Its preload state is None to match.
    EXPECT_FALSE(engine::Resources::HasTemplate(row->GetPath()));
    EXPECT_EQ(row->GetPreloadState(), PreLoadType::None);
}

}  // namespace
