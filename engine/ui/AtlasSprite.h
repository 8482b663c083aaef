#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Atlas.h"
#include "engine/ui/BasicSprite.h"

namespace engine::ui {

// A sprite picked by name out of an atlas; an empty name picks the atlas's first sprite. A name the atlas
// does not hold draws nothing.
class AtlasSprite : public BasicSprite {
public:
    const std::shared_ptr<const Atlas>& GetAtlas() const { return mAtlas; }
    void SetAtlas(std::shared_ptr<const Atlas> atlas);
    // The registered atlas of that name (none, warned once, when unknown).
    void SetAtlasName(std::string_view name);

    const std::string& GetSpriteName() const { return mSpriteName; }
    void SetSpriteName(std::string_view name);
    // The atlas entry drawn; null without an atlas or for a name it does not hold.
    const AtlasSpriteData* GetAtlasSprite() const;
    bool IsValid() const { return GetAtlasSprite() != nullptr; }

    // Simple and filled sprites take their picture's size; a sliced one with a border keeps its size.
    void MakePixelPerfect() override;

    const std::shared_ptr<const Texture>& GetMainTexture() const override;

protected:
    void OnFill(WidgetGeometry& geometry) override;

private:
    // The border in local units, kept wide enough for the atlas's lines to show on the current screen.
    static SpriteBorder LinesKeptVisible(SpriteBorder border);

    std::shared_ptr<const Atlas> mAtlas;
    std::string mSpriteName;
};

}  // namespace engine::ui
