/*
 * Draws a battle hand card from its table row and keeps its numbers live while the stats behind
 * them change. Init stores the runtime card and redraws; a background, frame or art that cannot be
 * placed ends the draw early. StatSubscription members tie the stat handlers to the view's
 * lifetime, and the handlers end in UpdateStatText, which rewrites a label and punches it. A
 * unit's Init runs the base one first, then adds ATK and HP.
 */
#include "battle_view/UICardItem.h"

#include <cstdio>
#include <string>

#include "battle/BattleTables.h"
#include "battle/Player.h"
#include "battle/PlayerInfo.h"
#include "battle_view/CardArtDrawing.h"
#include "battle_view/CardSpriteBook.h"
#include "battle_view/UICardImage.h"
#include "battle_view/WorldText.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

// A null stat makes an empty subscription: the handler is dropped and Release later does nothing.
StatSubscription::StatSubscription(Duelframe::StatPtr stat,
                                   Duelframe::Stat::ValueChangedEvent::Handler handler)
    : mStat(std::move(stat)) {
    if (mStat) {
        mToken = mStat->onValueChanged.Subscribe(std::move(handler));
    }
}

StatSubscription::~StatSubscription() {
    Release();
}

// The source gives up its stat, so its destructor has nothing to unsubscribe; the token left in it
// is not read, because Release tests mStat first.
StatSubscription::StatSubscription(StatSubscription&& other) noexcept
    : mStat(std::move(other.mStat)), mToken(other.mToken) {
    other.mStat.reset();
}

StatSubscription& StatSubscription::operator=(StatSubscription&& other) noexcept {
    if (this != &other) {
        // The old handler must go before mStat and mToken are overwritten, or nothing could
        // unsubscribe it any more. On a redraw the new handler is already subscribed by now, since
        // the right-hand side is built first.
        Release();
        mStat = std::move(other.mStat);
        mToken = other.mToken;
        other.mStat.reset();
    }
    return *this;
}

void StatSubscription::Release() {
    if (mStat) {
        mStat->onValueChanged.Unsubscribe(mToken);
        mStat.reset();
    }
}

// A player card has no hand template and gets null, so callers must test the result.
const char* UICardItem::TemplateFor(CardType type) {
    switch (type) {
        case CardType::unit:
            return kUnitTemplate;
        case CardType::magic:
            return kMagicTemplate;
        default:
            return nullptr;
    }
}

void UICardItem::Init(const RuntimeCardPtr& card) {
    mRuntimeCard = card;
    // A view that is given another card can light up again after UseCard.
    mUsed = false;
    DrawUI();
}

void UICardItem::DrawUI() {
    const CardWappingTable* row = mRuntimeCard ? BattleTables::FindCard(mRuntimeCard->cardIndex) : nullptr;
    if (row) {
        const StatManager& stats = mRuntimeCard->GetStatManager();
        if (WorldText* cost = manaCostText.Get()) {
            cost->SetText(std::to_string(stats.GetCost()));
        }
        if (auto costStat = stats.GetStat(StatType::MANA_COST)) {
            // The handler captures the stat as a raw pointer: the subscription's own StatPtr keeps
            // it alive, while a captured StatPtr would let the stat hold itself through its
            // handler. Capturing this is bounded by the member, which unsubscribes when the card
            // is destroyed.
            onCostStatChangedDelegate =
                StatSubscription(costStat, [this, stat = costStat.get()](std::int32_t, std::int32_t) {
                    UpdateStatText(manaCostText.Get(), *stat);
                });
        }
        const std::string star = "VK_Images/VKCard/star_on_" + std::to_string(row->table.grade) + ".png";
        for (engine::SpriteRenderer* image : {starBG.Get(), starIcon.Get()}) {
            if (const auto sprite = CardSpriteBook::Load(star); sprite && image) {
                image->SetSprite(sprite);
            }
        }
        CardArtDrawing drawing(CardMaskMeshRenderer.Get(), CardMaskMaterial);
        if (drawing.HasMask()) {
            drawing.TakeReference(CardMaskReference::ExpedirReferenceID());
        }
        // Background and frame go under the same panel, background first. The first failure skips
        // the rest, so no art is placed.
        if (!drawing.ReplaceUnder(bgPanel.Get(), CardArtDrawing::CardGrade(row->table.imgBG), true) ||
            !drawing.ReplaceUnder(bgPanel.Get(), CardArtDrawing::CardGrade(row->table.frameUi), false)) {
            return;
        }
        UICardImage* art =
            drawing.PlaceArt(contentsPanel.Get(), CardArtDrawing::Contests(row->table.img), false);
        if (!art) {
            return;
        }
        mImage = art;
    }
    // A freshly drawn card starts unlit; SetHighlightingEnabled has to be called after Init.
    for (engine::GameObject* panel : {glowPanel.Get(), disibleglowPanel.Get()}) {
        if (panel) {
            panel->SetActive(false);
        }
    }
}

// Equal mana is enough: 3 mana plays a card of cost 3, 2 mana does not.
bool UICardItem::CanBePlayed(const Duelframe::Player& owner) const {
    if (!owner.isActivePlayer || !owner.playerInfo || !mRuntimeCard) {
        return false;
    }
    return owner.playerInfo->statManager.GetCost() >= mRuntimeCard->GetStatManager().GetCost();
}

// At most one of the two panels is lit: the glow for a playable card, the dim glow for one the
// active player cannot play now. A used card or an inactive player turns both off.
void UICardItem::SetHighlightingEnabled(bool bPlayerActive, bool enabled) {
    const bool lit = !mUsed && bPlayerActive;
    if (engine::GameObject* glow = glowPanel.Get()) {
        glow->SetActive(lit && enabled);
    }
    if (engine::GameObject* dim = disibleglowPanel.Get()) {
        dim->SetActive(lit && !enabled);
    }
}

bool UICardItem::IsHighlighted() const {
    const engine::GameObject* glow = glowPanel.Get();
    return glow && glow->IsActiveSelf();
}

void UICardItem::UseCard() {
    // Set first, so that later highlight calls keep the card dark until the next Init.
    mUsed = true;
    SetHighlightingEnabled(false, false);
}

void UICardItem::SetPlayAnimation(std::string_view animationName) {
    const auto owner = mRuntimeCard ? mRuntimeCard->GetOwnerPlayer() : nullptr;
    // A card without an owner animates as one of the player's own side.
    SetPlayAnimation(animationName, owner && !owner->isMyteam);
}

void UICardItem::SetPlayAnimation(std::string_view animationName, bool bCheckOther) {
    if (engine::Animator* animator = cardAnimator.Get()) {
        // The side is set before the trigger, so the transition it starts already sees the right
        // value.
        animator->SetBool("_other", bCheckOther);
        animator->SetTrigger(animationName);
    }
}

// Rewrites the cost at once, without the punch of UpdateStatText.
void UICardItem::ReDrawCostUI() {
    if (WorldText* cost = manaCostText.Get(); cost && mRuntimeCard) {
        cost->SetText(std::to_string(mRuntimeCard->GetStatManager().GetCost()));
    }
}

void UICardItem::SetPriorityText(float nPoint) {
    if (WorldText* text = priorityText.Get()) {
        char buffer[32];
        // 3.14 shows as 3.1; a number too long for the buffer is cut off, not written past its
        // end.
        std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(nPoint));
        text->SetText(buffer);
    }
}

UICardImage* UICardItem::uiCardImageData() const {
    return mImage.Get();
}

void UICardItem::UpdateStatText(WorldText* text, const Duelframe::Stat& stat) {
    if (!text) {
        return;
    }
    text->SetText(std::to_string(stat.GetEffectiveValue()));
    engine::Transform& transform = text->GetTransform();
    // A second change during the 0.6 s punch would leave two sequences fighting over the scale.
    // The old one is killed and the scale reset, so each punch starts from 1.
    engine::Tweens::Kill(text->GetGameObject());
    transform.SetLocalScale({1, 1, 1});
    engine::Tweens::CreateSequence()
        .Append(engine::Tweens::LocalScale(transform, {2.4f, 2.4f, 2.0f}, 0.4f))
        .Append(engine::Tweens::LocalScale(transform, {1, 1, 1}, 0.2f));
}

void UIUnitCardItem::Init(const RuntimeCardPtr& card) {
    UICardItem::Init(card);
    // The base Init reports no failure, so the same lookup is repeated before the unit's labels
    // are touched.
    if (!card || !BattleTables::FindCard(card->cardIndex)) {
        return;
    }
    const StatManager& stats = card->GetStatManager();
    if (WorldText* atk = attackText.Get()) {
        atk->SetText(std::to_string(stats.GetAtk()));
    }
    if (WorldText* hp = lifeText.Get()) {
        hp->SetText(std::to_string(stats.GetHp()));
    }
    const auto watch = [](const Duelframe::StatPtr& stat, engine::Ref<WorldText> label) {
        // With a null stat the pointer here is null too, but then nothing is subscribed and the
        // handler never runs. The label is looked up at each change, and UpdateStatText ignores a
        // null one.
        return StatSubscription(stat, [stat = stat.get(), label](std::int32_t, std::int32_t) {
            UpdateStatText(label.Get(), *stat);
        });
    };
    onAttackStatChangedDelegate = watch(stats.GetStat(StatType::ATK), attackText);
    onHPStatChangedDelegate = watch(stats.GetStat(StatType::HP), lifeText);
}
