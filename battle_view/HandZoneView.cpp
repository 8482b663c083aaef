/*
 * Keeps the card views of one hand in hand order and lays them out along the fan. AddCard lays the
 * hand out again by itself, but RemoveCard does not: the gap stays until Rearrange is called. The
 * views are held as Refs, so one destroyed elsewhere turns null and is skipped or dropped.
 */
#include "battle_view/HandZoneView.h"

#include <algorithm>

#include "battle/BattleBoardLayout.h"
#include "battle_view/BoardShapes.h"
#include "battle_view/HandCardView.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "tables/TableEnums.h"

HandFan::Settings HandZoneView::FanSettings() {
    HandFan::Settings settings;
    settings.worldScale = kFanWorldScale;
    return settings;
}

void HandZoneView::Init(bool bLocalTeam) {
    mLocalTeam = bLocalTeam;
}

engine::Vector3 HandZoneView::AnchorPosition() const {
    const auto area = mLocalTeam ? InGameVFXTransformPointType::MY_PLAYER_HAND_AREA
                                 : InGameVFXTransformPointType::OTHER_PLAYER_HAND_AREA;
    return BattleBoardLayout::AnchorPosition(static_cast<std::int32_t>(area)).value_or(engine::Vector3{});
}

engine::Vector3 HandZoneView::FanPosition() const {
    // Shifts the fan away from the hand anchor, down for the local side and up for the other.
    return AnchorPosition() + engine::Vector3{0, mLocalTeam ? -kFanClearance : kFanClearance, 0};
}

HandCardView& HandZoneView::AddCard(const RuntimeCardPtr& card, std::int32_t layoutCount) {
    engine::GameObject& object = BoardShapes::AddObject("HandCard", &GetGameObject());
    HandCardView& view = object.AddComponent<HandCardView>();
    view.SetInfo(card, mLocalTeam);
    // Placed on the anchor at once, so that the Rearrange below moves the new card from there to
    // its place.
    view.MoveTo({AnchorPosition(), 0}, 0);
    mCards.emplace_back(&view);
    Rearrange(nullptr, layoutCount);
    return view;
}

void HandZoneView::RemoveCard(const RuntimeCard& card) {
    // Compares the card object itself, so two copies of the same card stay distinct.
    const auto found = std::find_if(
        mCards.begin(), mCards.end(),
        [&card](const engine::Ref<HandCardView>& view) { return view && view->GetCard().get() == &card; });
    if (found == mCards.end()) {
        return;
    }
    if (HandCardView* view = found->Get()) {
        engine::Destroy(&view->GetGameObject());
    }
    // Removed from the list right away, so the next layout no longer counts it.
    mCards.erase(found);
}

void HandZoneView::Rearrange(const RuntimeCard* skipCard, std::int32_t layoutCount) {
    // Must come first: the loop below dereferences each view, and dead ones would take up places.
    std::erase_if(mCards, [](const engine::Ref<HandCardView>& view) { return !view; });
    // The count the rules lay out for may trail the cards an effect added; every card keeps a place.
    const auto cardCount = static_cast<std::int32_t>(mCards.size());
    // If the rules count 4 cards but 5 views exist, the fan is laid out for 5. If they count 6,
    // the 5 views take the first places and the last stays open. The fan clamps the count, so
    // there may still be fewer places than cards.
    const std::vector<HandFan::Place> places = mFan.Layout(std::max(layoutCount, cardCount));
    const engine::Vector3 fan = FanPosition();
    for (std::size_t k = 0; k < mCards.size(); ++k) {
        HandCardView& view = *mCards[k];
        // Set before the skip, so the skipped card also learns its new draw order.
        view.SetHandPlace(k);
        // With a null skipCard this matches just a view that holds no card.
        if (view.GetCard().get() == skipCard) {
            continue;
        }
        if (k >= places.size()) {
            // More cards than places: the card has no anchor and stays where it is.
            continue;
        }
        view.MoveTo({fan + places[k].offset, places[k].tiltDegrees}, kRearrangeSeconds);
    }
}

HandCardView* HandZoneView::Find(const RuntimeCard& card) const {
    for (const auto& view : mCards) {
        if (view && view->GetCard().get() == &card) {
            return view.Get();
        }
    }
    return nullptr;
}

std::vector<HandCardView*> HandZoneView::Cards() const {
    std::vector<HandCardView*> cards;
    for (const auto& view : mCards) {
        if (view) {
            cards.push_back(view.Get());
        }
    }
    return cards;
}

engine::Vector3 HandZoneView::LiftPosition(const HandCardView& card) const {
    // Uses the place the card is heading for, so a card still moving lifts above its final place.
    const engine::Vector3 place = card.GetTargetPose().position;
    // Half the card's height is added because the position is its centre; the lower edge of the
    // upright card then lies kLiftHeight above the fan position.
    return {place.x, FanPosition().y + kLiftHeight + HandCardView::kHeight / 2, place.z};
}
