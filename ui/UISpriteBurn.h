#pragma once

#include <memory>
#include <string>

#include "engine/core/Material.h"
#include "engine/ui/AtlasSprite.h"

// An atlas sprite that burns away: while its burn amount is not zero it draws with a burn-dissolve material
// of its own, out of its atlas's batch; at zero it batches with the atlas again.
class UISpriteBurn : public engine::ui::AtlasSprite {
public:
    static constexpr const char* kBurnShader = "Unlit/Transparent Colored Burn";
    static constexpr const char* kIntensityProperty = "_Intensity";
    // The shader's intensity is the burn amount over this.
    static constexpr float kIntensityScale = 5;

    float GetBurnIntensity() const { return burn_intensity_; }
    // The sprite's panel rebuilds its draw calls when the burn starts or stops, which changes the material.
    void SetBurnIntensity(float value);
    // Made on first use: the atlas's picture under the burn shader.
    engine::Material& GetSpriteMaterialBurn();

    const std::string& GetMaterialName() const override;
    const std::string& GetShaderName() const override;

private:
    std::unique_ptr<engine::Material> materialBurn;
    std::string mBurnMaterialName;
    float burn_intensity_ = 0;
};
