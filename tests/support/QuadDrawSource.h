#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/DrawList.h"
#include "engine/core/RenderPipeline.h"

namespace engine::testing {

// A draw source of fixed quads for pictures of the renderers, built without widgets: filled rectangles,
// textured rectangles and text laid out with the installed font backend. Every camera draws all of it; it is
// in the render pipeline for its lifetime.
class QuadDrawSource final : public DrawSource {
public:
    QuadDrawSource();
    ~QuadDrawSource() override;
    QuadDrawSource(const QuadDrawSource&) = delete;
    QuadDrawSource& operator=(const QuadDrawSource&) = delete;

    void AddRect(const ScreenRect& rect, Color color, const DrawSortKey& key,
                 const std::optional<ScreenRect>& clip = std::nullopt);
    void AddSprite(const ScreenRect& rect, std::shared_ptr<const Texture> texture, Color tint,
                   const DrawSortKey& key, const std::optional<ScreenRect>& clip = std::nullopt);
    // One line of ASCII text from its top-left corner; answers its box: the advances wide, a line high.
    ScreenRect AddText(std::string_view font, int size, Vector2 origin, std::string_view text, Color color,
                       const DrawSortKey& key, const std::optional<ScreenRect>& clip = std::nullopt);

    void CollectDraws(const Camera& camera, DrawList& list) override;

private:
    struct Quad {
        DrawVertex corners[4];
        std::shared_ptr<const Texture> texture;
        std::optional<ScreenRect> clip;
        DrawSortKey key;
    };

    void AddQuad(const ScreenRect& rect, Vector2 uvMin, Vector2 uvMax, std::shared_ptr<const Texture> texture,
                 Color color, const DrawSortKey& key, const std::optional<ScreenRect>& clip);

    std::vector<Quad> mQuads;
};

}  // namespace engine::testing
