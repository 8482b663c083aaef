#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace engine::ui {
namespace {

using WidgetTest = engine::testing::EngineFixture;

TEST_F(WidgetTest, LaterWidgetsComeLaterInCreationOrder) {
    GameObject& object = GameObject::Create("widgets");
    auto& first = object.AddComponent<Widget>();
    auto& second = GameObject::Create("second").AddComponent<Widget>();
    EXPECT_LT(first.GetCreationOrder(), second.GetCreationOrder());
}

}  // namespace
}  // namespace engine::ui
