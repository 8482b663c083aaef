/*
 * Fills a QuadDrawSource with a fixed picture and returns the rects and texture needed to check
 * its pixels. Stacking comes from the sort keys: each group has its own panel depth, and text sits
 * one depth above the shape behind it.
 */
#include "tests/support/SampleDrawScene.h"

#include <string>

namespace engine::testing {
namespace {

DrawSortKey PanelKey(int panelDepth, int depth, std::uint64_t creationOrder) {
    DrawSortKey key;
    key.panelDepth = panelDepth;
    key.depth = depth;
    key.creationOrder = creationOrder;
    return key;
}

std::shared_ptr<Texture> QuadrantTexture() {
    auto texture = Texture::Create("quadrants", 4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Integer division maps each 2 by 2 block to one colour: x 3, y 1 gives index 1, and x
            // 0, y 2 gives index 2.
            texture->SetPixel(x, y, SampleDrawScene::kQuadrants[(y / 2) * 2 + x / 2]);
        }
    }
    texture->MarkChanged();
    return texture;
}

}  // namespace

SampleDrawScene SampleDrawScene::Build(QuadDrawSource& source, std::string_view font) {
    SampleDrawScene scene;
    const Color white = Color::White();
    // Given upper first: only the key puts it over the lower one.
    source.AddRect(scene.upperPanel, kUpperPanel, PanelKey(2, 0, 1));
    source.AddRect(scene.lowerPanel, kLowerPanel, PanelKey(1, 0, 2));

    for (int row = 0; row < kRows; ++row) {
        const ScreenRect rect = scene.Row(row);
        // The clip spans x 80 to 640 and y 900 to 1320, so each row loses its right end, row 4
        // shows only its top 20 pixels, and rows 5 to 7 fall wholly outside.
        source.AddRect(rect, kRow, PanelKey(3, 0, 10 + row), scene.listClip);
        source.AddText(font, 40, {rect.x + 20, rect.y + 15}, "Row " + std::to_string(row), white,
                       PanelKey(3, 1, 10 + row), scene.listClip);
    }

    scene.spriteTexture = QuadrantTexture();
    source.AddSprite(scene.plainSprite, scene.spriteTexture, white, PanelKey(4, 0, 30));
    source.AddSprite(scene.tintedSprite, scene.spriteTexture, kTint, PanelKey(4, 0, 31));

    scene.label = source.AddText(font, 96, {80, 1600}, "Play", white, PanelKey(5, 0, 40));

    for (int tile = 0; tile < 12; ++tile) {
        // Tiles fill two columns, left to right and then down: tile 5 is in column 1, row 2, at x
        // 975, y 330.
        const ScreenRect rect{880 + 95.0f * static_cast<float>(tile % 2),
                              80 + 125.0f * static_cast<float>(tile / 2), 85, 115};
        source.AddRect(rect, {0.3f, 0.3f, 0.35f, 1}, PanelKey(6, 0, 50 + tile));
        source.AddText(font, 36, {rect.x + 10, rect.y + 30}, std::to_string(tile + 1), white,
                       PanelKey(6, 1, 50 + tile));
    }
    return scene;
}

}  // namespace engine::testing
