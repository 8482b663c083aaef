/*
 * Checks where a grid puts its children, with one table row per arrangement and pivot. For each
 * row the test builds a new grid of six cells, hides one, calls Reposition and compares the local
 * positions with the expected ones. Reposition comes after the settings and the hiding, so the
 * layout it makes must reflect both.
 */
#include "engine/ui/Grid.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace engine::ui {
namespace {

using GridTest = engine::testing::EngineFixture;

struct GridCase {
    Grid::Arrangement arrangement;
    Pivot pivot;
    std::vector<Vector2> positions;  // of the five active cells, in child order
};

TEST_F(GridTest, PlacesActiveCellsByLineAndPivot) {
    using A = Grid::Arrangement;
    // With 10 x 20 cells and two to a line, five cells laid out in rows have positions from x 0 to
    // 10 and y 0 to -40. The pivot shifts them all together: Center by (-5, 20), BottomRight by
    // (-10, 40).
    const GridCase cases[] = {
        {A::Horizontal, Pivot::TopLeft, {{0, 0}, {10, 0}, {0, -20}, {10, -20}, {0, -40}}},
        {A::Vertical, Pivot::TopLeft, {{0, 0}, {0, -20}, {10, 0}, {10, -20}, {20, 0}}},
        {A::Horizontal, Pivot::Center, {{-5, 20}, {5, 20}, {-5, 0}, {5, 0}, {-5, -20}}},
        {A::Horizontal, Pivot::BottomRight, {{-10, 40}, {0, 40}, {-10, 20}, {0, 20}, {-10, 0}}},
    };
    for (const GridCase& c : cases) {
        GameObject& object = GameObject::Create("grid");
        auto& grid = object.AddComponent<Grid>();
        grid.SetArrangement(c.arrangement);
        grid.SetPivot(c.pivot);
        grid.SetCellSize(10, 20);
        grid.SetMaxPerLine(2);
        std::vector<GameObject*> cells;
        for (int i = 0; i < 6; ++i) {
            cells.push_back(&GameObject::Create("cell", &object));
        }
        cells[2]->SetActive(false);  // hidden cells take no place
        grid.Reposition();
        // Drops the hidden cell so that the indices match the five expected positions.
        cells.erase(cells.begin() + 2);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Vector3 position = cells[i]->GetTransform().GetLocalPosition();
            EXPECT_EQ((Vector2{position.x, position.y}), c.positions[i])
                << "arrangement " << static_cast<int>(c.arrangement) << " pivot " << static_cast<int>(c.pivot)
                << " cell " << i;
        }
    }
}

}  // namespace
}  // namespace engine::ui
