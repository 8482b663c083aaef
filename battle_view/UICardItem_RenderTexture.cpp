/*
 * Sets up the offscreen picture of one card: moves the contents to a far-off place, makes a
 * texture for them, and hands that texture to both the camera and the picture on the card.
 * UICardItem3D calls DrawUI last, after its art is placed.
 */
#include "battle_view/UICardItem_RenderTexture.h"

#include "battle_view/CardArtDrawing.h"
#include "battle_view/CardMaskReference.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/RenderTexture.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"

void UICardItem_RenderTexture::DrawUI() {
    const float slot = CardMaskReference::ExpedirRanderTextureOffID();
    if (engine::GameObject* contents = contentsPanel.Get()) {
        // The spacing keeps the contents of different rigs apart, so cameras do not see each
        // other's cards: slot 3 stands at x 6000, y 4000.
        contents->GetTransform().SetLocalPosition({slot * kSlotSpacing, kSlotHeight, 0});
    }
    if (mContentsTexture) {
        engine::RenderTextureDescriptor descriptor = mContentsTexture->GetDescriptor();
        // Size and other settings follow the template's texture; this format stores no alpha.
        descriptor.format = engine::RenderTextureFormat::RGB111110Float;
        mNewContentsTexture = engine::RenderTexture::Create(kTextureName, descriptor);
        if (engine::SpriteRenderer* shown = mTexture.Get()) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = kTextureName;
            // The sprite covers the whole texture, whatever size the template gives it.
            sprite->rect = {0, 0, static_cast<float>(descriptor.width),
                            static_cast<float>(descriptor.height)};
            sprite->texture = mNewContentsTexture;
            shown->SetSprite(std::move(sprite));
        }
        if (engine::Camera* camera = sRenderCamera.Get()) {
            camera->SetTargetTexture(mNewContentsTexture);
        }
    }
    CardArtDrawing mask(CardMaskMeshRenderer.Get(), CardMaskMaterial);
    if (mask.HasMask()) {
        mask.TakeReference(CardMaskReference::ExpedirReferenceID());
    }
}
