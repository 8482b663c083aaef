/*
 * Loads card templates by path and hangs them under a view's panels, tying each art to the stencil
 * number of its card's mask. Construction picks the mask material, TakeReference writes a number
 * into it, and PlaceArt copies the number held at that moment to the new art, so TakeReference has
 * to come first. The static helpers need no mask and work without an instance.
 */
#include "battle_view/CardArtDrawing.h"

#include "battle_view/CardShapes.h"
#include "battle_view/SortingBand.h"
#include "battle_view/UICardImage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"

namespace {

constexpr float kArtDestroySeconds = 0.1f;

std::string PrefabPath(std::string_view folder, std::string_view name) {
    return std::string(CardArtDrawing::kPrefabs) + "/" + std::string(folder) + "/" + std::string(name);
}

}  // namespace

engine::GameObject* CardArtDrawing::InstantiateUnder(engine::GameObject& panel, std::string_view path) {
    engine::GameObject* object = engine::Instantiate(path, &panel);
    if (object) {
        CardShapes::SetLayerRecursively(*object, panel.GetLayer());
        SortingBand::Join(*object);
    }
    return object;
}

std::string CardArtDrawing::CardGrade(std::string_view name) {
    return PrefabPath("Card/Grade", name);
}

std::string CardArtDrawing::ChipGrade(std::string_view name) {
    return PrefabPath("Chip/Grade", name);
}

std::string CardArtDrawing::Contests(std::string_view name) {
    return PrefabPath("Contests", name);
}

std::string CardArtDrawing::ContestsPlayer(std::string_view name) {
    return PrefabPath("Contests/Player", name);
}

// The suffix goes on the name before the path is joined: "Hero" gives
// "VK_Prefabs/Contests/Player_Sprite/Hero_Sprite".
std::string CardArtDrawing::PlayerSprite(std::string_view name) {
    return PrefabPath("Contests/Player_Sprite", std::string(name) + "_Sprite");
}

std::string CardArtDrawing::Chip(std::string_view name) {
    return PrefabPath("Chip", name);
}

// The maskMaterial argument is both input and output. When the renderer is null or has no
// material, the one the caller passed in stays in use, and that may be null.
CardArtDrawing::CardArtDrawing(engine::MeshRenderer* maskRenderer,
                               std::shared_ptr<engine::Material>& maskMaterial) {
    // The renderer's own copy, so the number marks this card only.
    if (maskRenderer && !maskRenderer->GetSharedMaterials().empty()) {
        maskMaterial = maskRenderer->GetMaterial();
    }
    mMaskMaterial = maskMaterial;
}

void CardArtDrawing::TakeReference(float reference) {
    if (mMaskMaterial) {
        mMaskMaterial->SetFloat("_StencilRef", reference);
    }
}

float CardArtDrawing::GetReference() const {
    return mMaskMaterial ? mMaskMaterial->GetFloat("_StencilRef") : 0;
}

bool CardArtDrawing::ReplaceUnder(engine::GameObject* panel, const std::string& path, bool clearFirst) {
    // Tested before anything is cleared, so a missing template leaves the panel's present children
    // in place.
    if (!engine::Resources::HasTemplate(path)) {
        return false;
    }
    // Without a panel the answer is still true, because it then reports only that the template
    // exists.
    if (!panel) {
        return true;
    }
    if (clearFirst) {
        DestroyChildren(panel);
    }
    return InstantiateUnder(*panel, path) != nullptr;
}

void CardArtDrawing::DestroyChildren(engine::GameObject* panel) {
    if (!panel) {
        return;
    }
    // Runs from the last child down, so the indices still to visit hold even if a child leaves the
    // list at once.
    for (int i = panel->GetChildCount() - 1; i >= 0; --i) {
        engine::Destroy(panel->GetChild(i));
    }
}

void CardArtDrawing::DestroyArt(engine::GameObject* panel) {
    if (!panel) {
        return;
    }
    for (UICardImage* art : panel->GetComponentsInChildren<UICardImage>(true)) {
        art->GetGameObject().SetActive(false);
        engine::Destroy(&art->GetGameObject(), kArtDestroySeconds);
    }
}

UICardImage* CardArtDrawing::PlaceArt(engine::GameObject* panel, const std::string& path,
                                      bool replacePrevious) {
    if (!engine::Resources::HasTemplate(path) || !panel) {
        return nullptr;
    }
    if (replacePrevious) {
        DestroyArt(panel);
    }
    engine::GameObject* object = InstantiateUnder(*panel, path);
    UICardImage* art = object ? object->GetComponent<UICardImage>() : nullptr;
    // Without a mask there is no number to pass on, and the art is left as it was instantiated.
    if (art && mMaskMaterial) {
        art->SetMaskStencilRefIndex(GetReference());
    }
    return art;
}
