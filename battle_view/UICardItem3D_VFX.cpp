/*
 * Draws a runtime card's background, frame and art for a card effect, with no texts or stat
 * labels. Init does all the work and may be called again with another card; null hides the object
 * until a card comes.
 */
#include "battle_view/UICardItem3D_VFX.h"

#include "battle/BattleTables.h"
#include "battle_view/CardArtDrawing.h"
#include "battle_view/UICardImage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

void UICardItem3D_VFX::Init(const RuntimeCardPtr& card) {
    mRuntimeCard = card;
    if (!card) {
        CardArtDrawing::DestroyArt(contentsPanel.Get());
        GetGameObject().SetActive(false);
        return;
    }
    GetGameObject().SetActive(true);
    const CardWappingTable* row = BattleTables::FindCard(card->cardIndex);
    if (!row) {
        return;
    }
    // A player card skips background and frame and goes straight to its art.
    if (row->table.type != CardType::player) {
        const std::string background = CardArtDrawing::CardGrade(row->table.imgBG);
        // Checked before anything is destroyed, so a missing background leaves the earlier frame
        // in place.
        if (!engine::Resources::HasTemplate(background)) {
            return;
        }
        // The frame has a panel of its own here, which is emptied before the new one goes in.
        CardArtDrawing::DestroyChildren(renderTextureRootPanel.Get());
        if (!CardArtDrawing::ReplaceUnder(bgPanel.Get(), background, true) ||
            !CardArtDrawing::ReplaceUnder(renderTextureRootPanel.Get(),
                                          CardArtDrawing::CardGrade(row->table.frameUi), false)) {
            return;
        }
    }
    CardArtDrawing drawing(CardMaskMeshRenderer.Get(), CardMaskMaterial);
    if (drawing.HasMask()) {
        drawing.TakeReference(CardMaskReference::ExpedirReferenceID());
    }
    if (UICardImage* image =
            drawing.PlaceArt(contentsPanel.Get(), CardArtDrawing::Contests(row->table.img), true)) {
        mImage = image;
        image->SetSkeletonTimeScale(1);
    }
}
