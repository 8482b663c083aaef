/*
 * Stores named floats, colours, vectors and texture slots over an optional shader. Reading an
 * unset name gives a default and adds nothing, while setting one creates it. The name and the
 * render queue fall back on the shader, and the stencil state is worked out from two of the floats
 * on each request.
 */
#include "engine/core/Material.h"

#include <cmath>

namespace engine {
namespace {

template <class Map, class T>
T Lookup(const Map& map, std::string_view name, T fallback) {
    const auto found = map.find(name);
    return found != map.end() ? found->second : fallback;
}

template <class Map, class T>
void Store(Map& map, std::string_view name, T value) {
    // Searches first, so a string is built only for a new name.
    if (const auto found = map.find(name); found != map.end()) {
        found->second = value;
    } else {
        map.emplace(std::string(name), value);
    }
}

}  // namespace

// The shader's name is copied here once; without a shader the name keeps its initial value.
Material::Material(std::shared_ptr<const Shader> shader) : mShader(std::move(shader)) {
    if (mShader) {
        mName = mShader->GetName();
    }
}

Material::Material(std::string_view shaderName) : Material(Shader::Find(shaderName)) {}

const std::string& Material::GetShaderName() const {
    // Static, so that the returned reference stays valid when there is no shader.
    static const std::string kNone;
    return mShader ? mShader->GetName() : kNone;
}

int Material::GetRenderQueue() const {
    // A queue set on the material wins over the shader's. With neither, the material counts as
    // transparent.
    if (mRenderQueue != kQueueFromShader) {
        return mRenderQueue;
    }
    return mShader ? mShader->GetRenderQueue() : Shader::kTransparentQueue;
}

float Material::GetFloat(std::string_view name) const {
    return Lookup(mFloats, name, 0.0f);
}

void Material::SetFloat(std::string_view name, float value) {
    Store(mFloats, name, value);
}

// No reference means no stencil. A reference alone writes the mask, and a reference with a valid
// comparison tests against it.
std::optional<StencilState> Material::GetStencil() const {
    const auto reference = mFloats.find("_StencilRef");
    if (reference == mFloats.end()) {
        return std::nullopt;
    }
    // The reference is rounded, then wrapped to its low byte: 256 becomes 0 and -1 becomes 255.
    StencilState state;
    // The buffer holds 8 bits, as a hardware stencil does.
    state.reference = static_cast<std::uint8_t>(static_cast<int>(std::lround(reference->second)) & 0xFF);
    const auto compare = mFloats.find("_StencilComp");
    if (compare == mFloats.end()) {
        state.writesMask = true;
        return state;
    }
    const long value = std::lround(compare->second);
    // Checked before the cast, so only values above Disabled and up to Always become a comparison.
    // Anything else turns the stencil off, even with a reference set.
    if (value <= static_cast<long>(StencilCompare::Disabled) ||
        value > static_cast<long>(StencilCompare::Always)) {
        return std::nullopt;
    }
    state.compare = static_cast<StencilCompare>(value);
    return state;
}

Color Material::GetColor(std::string_view name) const {
    return Lookup(mColors, name, Color::White());
}

void Material::SetColor(std::string_view name, Color value) {
    Store(mColors, name, value);
}

Vector4 Material::GetVector(std::string_view name) const {
    return Lookup(mVectors, name, Vector4{});
}

void Material::SetVector(std::string_view name, Vector4 value) {
    Store(mVectors, name, value);
}

// Creates the slot on first use, so texture, offset and scale can be set in any order without
// losing one another.
Material::TextureSlot& Material::Slot(std::string_view name) {
    if (const auto found = mTextures.find(name); found != mTextures.end()) {
        return found->second;
    }
    return mTextures.emplace(std::string(name), TextureSlot{}).first->second;
}

// The reading counterpart of Slot: it leaves the map unchanged and returns null for an unknown
// name.
const Material::TextureSlot* Material::FindSlot(std::string_view name) const {
    const auto found = mTextures.find(name);
    return found != mTextures.end() ? &found->second : nullptr;
}

std::shared_ptr<const Texture> Material::GetTexture(std::string_view name) const {
    const TextureSlot* slot = FindSlot(name);
    // Null both for an unknown name and for a slot that has only a placement so far.
    return slot ? slot->texture : nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
    // Only the texture is replaced; the slot's offset and scale stay, also when the new texture is
    // null.
    Slot(name).texture = std::move(texture);
}

TexturePlacement Material::GetTexturePlacement(std::string_view name) const {
    const TextureSlot* slot = FindSlot(name);
    return slot ? slot->placement : TexturePlacement{};
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    return GetTexturePlacement(name).offset;
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    Slot(name).placement.offset = offset;
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    return GetTexturePlacement(name).scale;
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    Slot(name).placement.scale = scale;
}

}  // namespace engine
