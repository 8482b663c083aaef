#pragma once

#include <cstdint>
#include <vector>

#include "battle/RuntimeCard.h"
#include "battle_view/HandFan.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class HandCardView;

// A side's hand as drawn: one card view per card in the Hand zone, laid on the side's fan just beyond its
// hand anchor.
class HandZoneView : public engine::Behaviour {
public:
    static constexpr float kRearrangeSeconds = 0.5f;
    // World units per fan unit: the fan's radius of about 30 spans a hand of ten cards.
    static constexpr float kFanWorldScale = 40;
    static constexpr float kLiftHeight = 60;
    // The fan rests this far beyond the hand anchor, away from the board: the middle cards of any hand would
    // otherwise cover the side's avatar and its hit points.
    static constexpr float kFanClearance = 100;

    static HandFan::Settings FanSettings();

    void Init(bool bLocalTeam);
    bool IsLocalTeam() const { return mLocalTeam; }

    HandCardView& AddCard(const RuntimeCardPtr& card, std::int32_t layoutCount);
    void RemoveCard(const RuntimeCard& card);
    // Cards beyond the fan's places keep where they are.
    void Rearrange(const RuntimeCard* skipCard, std::int32_t layoutCount);
    HandCardView* Find(const RuntimeCard& card) const;
    std::vector<HandCardView*> Cards() const;
    // Where a card at that hand place is lifted to.
    engine::Vector3 LiftPosition(const HandCardView& card) const;
    engine::Vector3 AnchorPosition() const;
    // Where the fan is laid out: beyond the anchor, away from the board.
    engine::Vector3 FanPosition() const;

private:
    std::vector<engine::Ref<HandCardView>> mCards;
    HandFan mFan{FanSettings()};
    bool mLocalTeam = true;
};
