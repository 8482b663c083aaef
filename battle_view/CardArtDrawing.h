#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "battle_view/CardMaskReference.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
}  // namespace engine
class UICardImage;

// The steps every card view draws with: its stencil mask takes a number, templates are loaded by their
// asset paths and instantiated under the view's panels, and the art gets the mask's number so that it shows
// only inside its own card. A template that is not registered stops the draw without an error.
class CardArtDrawing {
public:
    static constexpr const char* kPrefabs = "VK_Prefabs";

    static std::string CardGrade(std::string_view name);
    static std::string ChipGrade(std::string_view name);
    static std::string Contests(std::string_view name);
    static std::string ContestsPlayer(std::string_view name);
    // A commander's full figure, as the result screen shows it beside its hit points.
    static std::string PlayerSprite(std::string_view name);
    static std::string Chip(std::string_view name);

    // The mask material becomes the renderer's own first material, when it has one.
    CardArtDrawing(engine::MeshRenderer* maskRenderer, std::shared_ptr<engine::Material>& maskMaterial);

    bool HasMask() const { return mMaskMaterial != nullptr; }
    // The mask writes that number from now on (when there is a mask).
    void TakeReference(float reference);
    float GetReference() const;

    // The template built under the panel, on the panel's layer and in its sorting band; null when the
    // template is missing.
    static engine::GameObject* InstantiateUnder(engine::GameObject& panel, std::string_view path);
    // Whether the template exists; when it does and the panel is there, the panel's children go first
    // (clearFirst) and the template is instantiated under it.
    static bool ReplaceUnder(engine::GameObject* panel, const std::string& path, bool clearFirst);
    // The art under the panel (the previous art objects destroyed when replacePrevious), given the mask's
    // number; null when the template is missing or carries no art component.
    UICardImage* PlaceArt(engine::GameObject* panel, const std::string& path, bool replacePrevious);
    // Every child of the panel goes at the end of the frame.
    static void DestroyChildren(engine::GameObject* panel);
    // Destroys the art objects under the panel: hidden at once, gone 0.1 s later.
    static void DestroyArt(engine::GameObject* panel);

private:
    std::shared_ptr<engine::Material> mMaskMaterial;
};
