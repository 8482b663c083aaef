/*
 * Draws two small forms of a card. The 3D icon places the card's art through CardArtDrawing, with
 * a mask where there is one, and shows its empty panel whenever no art was placed. The 2D icon
 * loads thumbnail sprites by the names in the card's table row and colours frame and grade by the
 * card's grade; its SetMaterial swaps the thumbnail's material and can put the first one back.
 */
#include "battle_view/UICardIcons.h"

#include <string>

#include "battle/BattleTables.h"
#include "battle_view/CardArtDrawing.h"
#include "battle_view/CardSpriteBook.h"
#include "battle_view/UICardImage.h"
#include "battle_view/WorldText.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "shell/UIUtils.h"

void UICardItem3D_Icon::Init(const std::optional<CardData>& card) {
    mCardData = card;
    const bool drawn = card && DrawArt(*card);
    // Without a card DrawArt is not called, so art left from an earlier card is removed here.
    if (!card) {
        CardArtDrawing::DestroyArt(contentsPanel.Get());
    }
    if (engine::GameObject* empty = emptyPanel.Get()) {
        empty->SetActive(!drawn);
    }
}

bool UICardItem3D_Icon::DrawArt(const CardData& card) {
    const CardWappingTable* row = BattleTables::FindCard(card.mIndex);
    if (!row) {
        return false;
    }
    CardArtDrawing drawing(CardMaskMeshRenderer.Get(), CardMaskMaterial);
    if (drawing.HasMask()) {
        drawing.TakeReference(CardMaskReference::ExpedirReferenceID());
    }
    UICardImage* image =
        drawing.PlaceArt(contentsPanel.Get(), CardArtDrawing::Contests(row->table.img), true);
    if (!image) {
        return false;
    }
    mImage = image;
    // Time scale 0 holds the skeleton still, so the icon stays a fixed picture.
    image->SetSkeletonTimeScale(0);
    return true;
}

void UICardItem2D_Icon::Init(const CardData& sCardData) {
    mCard = sCardData;
    const CardWappingTable* row = BattleTables::FindCard(sCardData.mIndex);
    // Without a row the sprites, colours and label stay as they were, though mCard already holds
    // the new card.
    if (!row) {
        return;
    }
    const CardTable& card = row->table;
    const std::string folder = "VK_Images/VKUnit_Thumb/";
    if (const auto thumb = CardSpriteBook::Load(folder + card.img + "_thumb.png"); thumb && cardImage) {
        cardImage->SetSprite(thumb);
    }
    if (!card.thumbBG.empty() && card.thumbBG != "0") {
        if (const auto background = CardSpriteBook::Load(folder + card.thumbBG + ".png");
            background && cardBG) {
            cardBG->SetSprite(background);
        }
    }
    SetGradeColor(GameCore::Utils::UIUtils::GetCardGradeFrameColor(card.grade));
    if (WorldText* label = gradeLabel.Get()) {
        label->SetText(GameCore::Utils::UIUtils::GetCardGradeString(card.grade));
    }
}

void UICardItem2D_Icon::SetGradeColor(engine::Color sColor) {
    for (engine::SpriteRenderer* image : {frameImage.Get(), gradeImage.Get()}) {
        if (image) {
            image->SetColor(sColor);
        }
    }
}

void UICardItem2D_Icon::SetMaterial(std::shared_ptr<engine::Material> sMaterial) {
    engine::SpriteRenderer* image = cardImage.Get();
    if (!image) {
        return;
    }
    // The material found at the first call is kept once, before it is replaced; a later call would
    // otherwise take a replacement for the default. The separate flag is needed because the kept
    // material may itself be null.
    if (!mDefaultKept) {
        mDefaultMaterial = image->GetSharedMaterial();
        mDefaultKept = true;
    }
    // A null argument brings back the kept material.
    image->SetSharedMaterial(sMaterial ? std::move(sMaterial) : mDefaultMaterial);
}
