#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Shader.h"
#include "engine/core/Stencil.h"
#include "engine/core/Texture.h"

namespace engine {

// Where a material puts a texture on the coordinates it is drawn with: uv × scale + offset.
struct TexturePlacement {
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};

    Vector2 Apply(Vector2 uv) const { return {uv.x * scale.x + offset.x, uv.y * scale.y + offset.y}; }
};

// A shader with its named properties (floats, colours, vectors, textures with their offset and scale) and a
// render queue. Copying a material copies all of them; the copy is a material of its own.
class Material {
public:
    static constexpr int kQueueFromShader = -1;

    // A null shader (an unknown name) draws plainly.
    explicit Material(std::shared_ptr<const Shader> shader);
    // The shader found by name.
    explicit Material(std::string_view shaderName);

    const std::string& GetName() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const std::shared_ptr<const Shader>& GetShader() const { return mShader; }
    void SetShader(std::shared_ptr<const Shader> shader) { mShader = std::move(shader); }
    // The shader's name, or empty without a shader.
    const std::string& GetShaderName() const;

    // The queue set on the material, else its shader's, else the transparent queue.
    int GetRenderQueue() const;
    // kQueueFromShader goes back to the shader's queue.
    void SetRenderQueue(int queue) { mRenderQueue = queue; }

    bool HasFloat(std::string_view name) const { return mFloats.find(name) != mFloats.end(); }
    // Unset properties read as zero (colours as white, vectors as zero, textures as none).
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);
    std::shared_ptr<const Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);
    TexturePlacement GetTexturePlacement(std::string_view name) const;

    // The stencil state of the "_StencilRef" and "_StencilComp" floats: none without a reference or with the
    // comparison Disabled (or unknown); a reference without a comparison makes the material a mask that
    // writes it.
    std::optional<StencilState> GetStencil() const;

    // The "_Color" tint and "_MainTex" texture.
    Color GetColor() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }
    std::shared_ptr<const Texture> GetMainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<const Texture> texture) {
        SetTexture("_MainTex", std::move(texture));
    }
    TexturePlacement GetMainTexturePlacement() const { return GetTexturePlacement("_MainTex"); }

private:
    struct TextureSlot {
        std::shared_ptr<const Texture> texture;
        TexturePlacement placement;
    };

    template <class T>
    using Properties = std::map<std::string, T, std::less<>>;

    TextureSlot& Slot(std::string_view name);
    const TextureSlot* FindSlot(std::string_view name) const;

    std::string mName;
    std::shared_ptr<const Shader> mShader;
    int mRenderQueue = kQueueFromShader;
    Properties<float> mFloats;
    Properties<Color> mColors;
    Properties<Vector4> mVectors;
    Properties<TextureSlot> mTextures;
};

}  // namespace engine
