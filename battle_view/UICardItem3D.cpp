/*
 * Draws the full card for an owned card record, in a fixed order: texts and stars, background and
 * frame, stencil number, art, and last the render-texture rig if the card has one. Init finds the
 * rig before drawing, because its presence decides the stencil number. The flags bIsClickInfo and
 * mInGameCardInfoReferenceID are read during Init and must be set before it. SetCostText and
 * SetStatText then overwrite the labels only, until the next Init draws the record again.
 */
#include "battle_view/UICardItem3D.h"

#include <string>

#include "battle/BattleTables.h"
#include "battle_view/CardArtDrawing.h"
#include "battle_view/CardShapes.h"
#include "battle_view/CardSpriteBook.h"
#include "battle_view/TemplateParts.h"
#include "battle_view/UICardImage.h"
#include "battle_view/UICardItem_RenderTexture.h"
#include "battle_view/WorldText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SpriteRenderer.h"
#include "foundation/UIExtension.h"
#include "shell/UILobbyReplyView.h"

namespace {

using TemplateParts::SetShown;
using TemplateParts::SetText;

// A picture that cannot be loaded leaves the one already shown.
void SetSprite(const engine::Ref<engine::SpriteRenderer>& image, const std::string& name) {
    const auto sprite = CardSpriteBook::Load(name);
    if (engine::SpriteRenderer* shown = image.Get(); shown && sprite) {
        shown->SetSprite(sprite);
    }
}

}  // namespace

void UICardItem3D::Init(const std::optional<CardData>& card) {
    mCardData = card;
    GameCore::Utils::UIExtension::SetButtonEnable(InfoBtn.Get(), bIsClickInfo, nullptr, true);
    mRenderTexture = GetGameObject().GetComponentInChildren<UICardItem_RenderTexture>(true);
    DrawUI();
}

void UICardItem3D::DrawUI() {
    // Without a record the object goes inactive; the next Init with a card activates it again
    // below.
    if (!mCardData) {
        CardArtDrawing::DestroyArt(contentsPanel.Get());
        GetGameObject().SetActive(false);
        return;
    }
    GetGameObject().SetActive(true);
    const CardWappingTable* row = BattleTables::FindCard(mCardData->mIndex);
    if (!row || !DrawStatUI(*row)) {
        return;
    }
    CardArtDrawing drawing(CardMaskMeshRenderer.Get(), CardMaskMaterial);
    if (drawing.HasMask()) {
        // Only the chosen range gives out a number, so battle tooltips and other cards do not use
        // up each other's.
        const float reference = mInGameCardInfoReferenceID
                                    ? CardMaskReference::ExpedirInGameCardInfoReferenceID()
                                    : CardMaskReference::ExpedirReferenceID();
        drawing.TakeReference(bUseRenderTexture() ? 0 : reference);
    }
    const bool player = row->table.type == CardType::player;
    const std::string art =
        player ? CardArtDrawing::ContestsPlayer(row->table.img) : CardArtDrawing::Contests(row->table.img);
    // Tested before PlaceArt, so a missing template leaves the earlier art standing; the rig is
    // not drawn either.
    if (!engine::Resources::HasTemplate(art)) {
        return;
    }
    if (UICardImage* image = drawing.PlaceArt(contentsPanel.Get(), art, true)) {
        mImage = image;
        image->SetSkeletonTimeScale(1);
    }
    if (UICardItem_RenderTexture* rig = mRenderTexture.Get()) {
        rig->DrawUI();
    }
}

// Reads mCardData unchecked, so it may run only after DrawUI has found a record there.
bool UICardItem3D::DrawStatUI(const CardWappingTable& row) {
    const CardTable& card = row.table;
    // A player card has no cost or stats to show. Returning true lets DrawUI go on to its art.
    if (card.type == CardType::player) {
        SetShown(commonPanel, false);
        SetShown(unitStatPanel, false);
        return true;
    }
    SetText(cardNameText, BattleTables::GetText(card.name));
    mManaCost = card.cost;
    SetText(manaCostText, std::to_string(mManaCost));
    // The two rows lie together: a card of grade 3 with a maximum of 5 loads star_off_5 and
    // star_on_3.
    SetSprite(starBG, "star_off_" + std::to_string(card.gradeMax));
    SetSprite(starIcon, "star_on_" + std::to_string(card.grade));
    const bool unit = card.type == CardType::unit;
    // Set both ways, so a view that showed a unit hides the panel for a magic card.
    SetShown(unitStatPanel, unit);
    if (unit) {
        SetText(atkText, std::to_string(mCardData->mAtk));
        SetText(hpText, std::to_string(mCardData->mHP));
    }
    // A card without a background panel passes; only a failed replacement stops the draw.
    if (bgPanel &&
        !CardArtDrawing::ReplaceUnder(bgPanel.Get(), CardArtDrawing::CardGrade(card.imgBG + "_UI"), true)) {
        return false;
    }
    if (engine::GameObject* frames = renderTextureRootPanel.Get()) {
        CardArtDrawing::DestroyChildren(frames);
        // The result is not tested: a card whose frame is missing still gets its art.
        CardArtDrawing::ReplaceUnder(frames, CardArtDrawing::CardGrade(card.frameUi + "_UI"), false);
    }
    return true;
}

// Changes the label only; manaCost() keeps the table's cost.
void UICardItem3D::SetCostText(std::int32_t nMana) {
    SetText(manaCostText, std::to_string(nMana));
}

void UICardItem3D::SetStatText(const StatManager& statManager) {
    SetText(manaCostText, std::to_string(statManager.GetCost()));
    SetText(atkText, std::to_string(statManager.GetAtk()));
    SetText(hpText, std::to_string(statManager.GetHp()));
}

void UICardItem3D::OnClickCardInfo() {
    if (mCardData) {
        UILobbyReplyView({}).ShowCardInfo(*mCardData);
    }
}

// Drawing a unit shows the panel again, so call this after Init.
void UICardItem3D::DisableUnitStatPanel() {
    SetShown(unitStatPanel, false);
}
