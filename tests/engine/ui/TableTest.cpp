/*
 * Checks a two-column table whose children differ in size. Each child's expected position follows
 * from the widest child in its column, the highest in its row and the padding, which is applied on
 * both sides of a cell.
 */
#include "engine/ui/Table.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineFixture.h"

namespace engine::ui {
namespace {

using TableTest = engine::testing::EngineFixture;

TEST_F(TableTest, ColumnsTakeTheirWidestChildAndRowsTheirHighest) {
    GameObject& object = GameObject::Create("table");
    auto& table = object.AddComponent<Table>();
    table.SetColumns(2);
    table.SetPadding({1, 2});
    const Vector2 sizes[] = {{10, 10}, {30, 20}, {20, 5}, {4, 4}};
    std::vector<Transform*> cells;
    for (const Vector2 size : sizes) {
        GameObject& cell = GameObject::Create("cell", &object);
        auto& widget = cell.AddComponent<Widget>();
        // With a centre pivot a cell's position includes half its own size. The first child is at
        // x 1 + 5 = 6 and y -(2 + 5) = -7; the last is at x 22 + 1 + 2 = 25 and y -(24 + 2 + 2) =
        // -28.
        widget.SetPivot(Pivot::Center);
        widget.SetSize(size);
        cells.push_back(&cell.GetTransform());
    }
    table.Reposition();
    // Column 0 is 20 wide, column 1 starts at 20 + 2 padding; row 0 is 20 high, row 1 starts 24 down.
    const Vector2 expected[] = {{6, -7}, {38, -12}, {11, -28.5f}, {25, -28}};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Vector3 position = cells[i]->GetLocalPosition();
        EXPECT_EQ((Vector2{position.x, position.y}), expected[i]) << i;
    }
}

}  // namespace
}  // namespace engine::ui
