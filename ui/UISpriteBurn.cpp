#include "ui/UISpriteBurn.h"

#include "engine/ui/Atlas.h"
#include "engine/ui/Panel.h"

engine::Material& UISpriteBurn::GetSpriteMaterialBurn() {
    if (!materialBurn) {
        materialBurn = std::make_unique<engine::Material>(kBurnShader);
        if (const auto& atlas = GetAtlas())
            materialBurn->SetMainTexture(atlas->GetTexture());
        // A name of its own keeps the sprite out of the atlas's draw call.
        mBurnMaterialName = AtlasSprite::GetMaterialName() + " burn " + std::to_string(GetCreationOrder());
        materialBurn->SetName(mBurnMaterialName);
    }
    return *materialBurn;
}

void UISpriteBurn::SetBurnIntensity(float value) {
    const bool wasBurning = burn_intensity_ != 0;
    burn_intensity_ = value;
    if (value != 0)
        GetSpriteMaterialBurn().SetFloat(kIntensityProperty, value / kIntensityScale);
    // Only starting or stopping the burn changes the material; a tween sets the amount every frame.
    if (wasBurning == (value != 0))
        return;
    if (engine::ui::Panel* panel = GetPanel())
        panel->RebuildAllDrawCalls();
}

const std::string& UISpriteBurn::GetMaterialName() const {
    if (!GetAtlas() || burn_intensity_ == 0 || !materialBurn)
        return AtlasSprite::GetMaterialName();
    return mBurnMaterialName;
}

const std::string& UISpriteBurn::GetShaderName() const {
    static const std::string burn = kBurnShader;
    if (!GetAtlas() || burn_intensity_ == 0)
        return AtlasSprite::GetShaderName();
    return burn;
}
