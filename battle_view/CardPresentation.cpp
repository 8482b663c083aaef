/*
 * Shows a played card's effects as its direction row describes them. Play chooses by s1type
 * between bullets, one effect object for all targets, and one effect laid at each target. The
 * first two resolve their board points through BattleBoardLayout from what PointsOf gathers. A
 * bullet carries its hit effect and sound in a callback, while an FxObject is handed the timing,
 * effect and sound when it is initialised. A missing start point, end point or effect object ends
 * the presentation with a warning.
 */
#include "battle_view/CardPresentation.h"

#include <optional>
#include <string>
#include <utility>

#include "battle/BattleBoardLayout.h"
#include "battle/BattleTables.h"
#include "battle/BoardUnitBase.h"
#include "battle/CardPlayTimings.h"
#include "battle/UnitBase.h"
#include "battle_view/BattleSideView.h"
#include "battle_view/FxObject.h"
#include "battle_view/LaunchObject.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "services/EffectManager.h"
#include "services/SoundManager.h"
#include "tables/EffectDirectionTable.h"

namespace {

// An id of zero or less means no sound, and without a SoundManager the call does nothing.
void PlaySound(std::int32_t soundId) {
    if (SoundManager* sounds = soundId > 0 ? SoundManager::Instance() : nullptr) {
        sounds->PlaySound(soundId, false);
    }
}

void Skip(const EffectDirectionTable& direction, const std::string& why) {
    engine::Debug::LogWarning("[CardPresentation] effect direction " + std::to_string(direction.index) +
                              ": " + why + "; not shown");
}

engine::GameObject* ShowAt(std::int32_t effectIndex, engine::Vector3 position) {
    EffectManager* effects = EffectManager::Instance();
    return effects ? effects->ShowEffect(effectIndex, position, nullptr) : nullptr;
}

}  // namespace

// The row is held by reference and the targets as plain pointers, so the row must outlive this
// object and each target must be non-null and alive when Play runs.
CardPresentation::CardPresentation(RuntimeCardPtr card, const EffectDirectionTable& direction,
                                   std::vector<UnitBase*> targets, bool cardOfLocalTeam)
    : mCard(std::move(card)),
      mDirection(direction),
      mTargets(std::move(targets)),
      mCardOfLocalTeam(cardOfLocalTeam) {}

void CardPresentation::Play(float secondsUntilHit) const {
    switch (mDirection.s1type) {
        case IngameVFXEffectOjbectType::bullet:
            LaunchBullets(secondsUntilHit);
            break;
        case IngameVFXEffectOjbectType::fx:
            ShowEffectObject();
            break;
        case IngameVFXEffectOjbectType::lay:
            LayAtTargets();
            break;
        default:
            // A row of another type shows nothing and leaves out the start sound too.
            return;
    }
    PlaySound(mDirection.s1Sound);
}

namespace {

// The board points a row may name, as the rules measure them.
BattleBoardLayout::PointObjects PointsOf(const RuntimeCard* card, const UnitBase* firstTarget, bool local) {
    BattleBoardLayout::PointObjects objects;
    objects.cardOfLocalTeam = local;
    // A card whose unit is on the board is measured from that unit, which also serves as the
    // summon point. Otherwise the card's point is the use-card area, mirrored for its owner, and
    // summonUnit keeps its default. With no first target, target keeps its default as well.
    if (const BoardUnitBase* unit = card ? card->ownerUnit.Get() : nullptr) {
        objects.card = unit->GetTransform().GetPosition();
        objects.summonUnit = objects.card;
    } else {
        const auto usePoint = static_cast<std::int32_t>(InGameVFXTransformPointType::MY_PLAYER_USECARD_AREA);
        objects.card =
            BattleBoardLayout::AnchorPosition(BattleBoardLayout::MirroredForOwner(usePoint, local));
    }
    if (firstTarget) {
        objects.target = BattleSideView::EffectAnchorOf(*firstTarget).GetPosition();
    }
    return objects;
}

}  // namespace

void CardPresentation::LaunchBullets(float secondsUntilHit) const {
    const BattleBoardLayout layout(BattleTables::GetSystemConf().slotMax);
    const auto objects =
        PointsOf(mCard.get(), mTargets.empty() ? nullptr : mTargets.front(), mCardOfLocalTeam);
    const std::optional<engine::Vector3> start = layout.GetVFXPoint(mDirection.s1startNode, objects);
    if (!start) {
        Skip(mDirection, "no start point " + std::to_string(mDirection.s1startNode));
        return;
    }
    struct Flight {
        engine::Vector3 to;
        std::vector<engine::Ref<UnitBase>> hits;
    };
    std::vector<Flight> flights;
    // With TARGET as the end node each target gets a bullet of its own: three targets make three
    // flights, and an empty list makes none. With another end node a single bullet flies to that
    // point and hits the whole list on arrival.
    if (mDirection.s1endNode == static_cast<std::int32_t>(InGameVFXTransformPointType::TARGET)) {
        for (UnitBase* target : mTargets) {
            flights.push_back(
                {BattleSideView::EffectAnchorOf(*target).GetPosition(), {engine::Ref<UnitBase>(target)}});
        }
    } else if (const auto end = layout.GetVFXPoint(mDirection.s1endNode, objects)) {
        flights.push_back({*end, {mTargets.begin(), mTargets.end()}});
    } else {
        Skip(mDirection, "no end point " + std::to_string(mDirection.s1endNode));
        return;
    }
    const std::int32_t hitEffect = mDirection.hitEffect;
    const std::int32_t hitSound = mDirection.hitSound;
    for (std::size_t i = 0; i < flights.size(); ++i) {
        engine::GameObject* bullet = ShowAt(mDirection.s1, *start);
        LaunchObject* launch = bullet ? bullet->GetComponent<LaunchObject>() : nullptr;
        if (!launch) {
            // All the bullets use the same effect s1, so the loop stops with one warning instead
            // of repeating it for each flight.
            Skip(mDirection, "effect " + std::to_string(mDirection.s1) + " is no bullet");
            return;
        }
        // The rules time the first hit; the others fly their own distances.
        const float seconds = i == 0
                                  ? secondsUntilHit
                                  : CardPlayTimings::BulletFlightSeconds(mDirection, *start, flights[i].to);
        launch->Init(seconds);
        // The callback may run after this object is gone, so it holds copies of the effect and
        // sound numbers and Refs to the targets, not this object or its row. Moving the hits out
        // is possible because each flight is launched once.
        launch->Launch(flights[i].to, seconds, [hits = std::move(flights[i].hits), hitEffect, hitSound] {
            for (const engine::Ref<UnitBase>& held : hits) {
                // A target whose Ref is empty when the bullet lands is passed over; the others
                // still get their effect and sound.
                if (const UnitBase* target = held.Get()) {
                    ShowAt(hitEffect, BattleSideView::EffectAnchorOf(*target).GetPosition());
                    PlaySound(hitSound);
                }
            }
        });
    }
}

void CardPresentation::ShowEffectObject() const {
    const BattleBoardLayout layout(BattleTables::GetSystemConf().slotMax);
    const auto objects =
        PointsOf(mCard.get(), mTargets.empty() ? nullptr : mTargets.front(), mCardOfLocalTeam);
    const std::optional<engine::Vector3> start = layout.GetVFXPoint(mDirection.s1startNode, objects);
    if (!start) {
        Skip(mDirection, "no start point " + std::to_string(mDirection.s1startNode));
        return;
    }
    engine::GameObject* effect = ShowAt(mDirection.s1, *start);
    FxObject* fx = effect ? effect->GetComponent<FxObject>() : nullptr;
    if (!fx) {
        Skip(mDirection, "effect " + std::to_string(mDirection.s1) + " is no effect object");
        return;
    }
    // One object takes the whole target list here, whereas LayAtTargets starts one object for each
    // target.
    fx->Init(mCard, mTargets, mDirection.hitTiming, mDirection.hitEffect, mDirection.hitSound);
}

void CardPresentation::LayAtTargets() const {
    for (UnitBase* target : mTargets) {
        engine::GameObject* effect =
            ShowAt(mDirection.s1, BattleSideView::EffectAnchorOf(*target).GetPosition());
        FxObject* fx = effect ? effect->GetComponent<FxObject>() : nullptr;
        if (!fx) {
            Skip(mDirection, "effect " + std::to_string(mDirection.s1) + " is no effect object");
            return;
        }
        fx->Init(mCard, *target, mDirection.hitTiming, mDirection.hitEffect, mDirection.hitSound);
    }
}
