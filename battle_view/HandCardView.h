#pragma once

#include <cstdint>

#include "battle/RuntimeCard.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}
class SortingBand;
class UICardItem;

// One card in a hand: its face (the hand-card view of its type) or, for the far side, its back, and its
// moves. A move plays in the seconds it is given (0: at once), on the scaled clock, so replay speed and pause
// reach it. A lifted card remembers its place and tilt and returns to them exactly.
class HandCardView : public engine::Behaviour {
public:
    static constexpr float kWidth = 150;
    static constexpr float kHeight = 210;
    static constexpr float kLiftSeconds = 0.3f;
    static constexpr std::int32_t kLiftSound = 10006;
    static constexpr std::int32_t kResetSound = 10002;

    struct Pose {
        engine::Vector3 position;
        float tiltDegrees = 0;
    };

    void SetInfo(const RuntimeCardPtr& card, bool faceUp);
    const RuntimeCardPtr& GetCard() const { return mCard; }
    // The card's face; null for a card drawn face down or without its template.
    UICardItem* GetCardItem() const { return mItem.Get(); }
    // The draw band of its hand place; a lifted card draws over the whole hand until it returns.
    void SetHandPlace(std::size_t place);
    int GetSortingBase() const;

    void MoveTo(Pose pose, float seconds);
    Pose GetPose() const;
    // The card's place in the hand after every move it was given.
    Pose GetTargetPose() const { return mTarget; }
    void SetHighlighted(bool highlighted);
    bool IsHighlighted() const { return mHighlighted; }

    // Saves the place and tilt, then moves up and straight to movePos.
    void Lift(engine::Vector3 movePos);
    void ResetToInitialPosition();
    bool IsLifted() const { return mLifted; }

    // Whether the world point lies on the card, tilt included.
    bool Contains(engine::Vector3 world) const;

    void Awake() override;
    void Update() override;

private:
    static void PlayOneSound(std::int32_t soundId);
    void ApplyPose(Pose pose);

    RuntimeCardPtr mCard;
    engine::Ref<UICardItem> mItem;
    SortingBand* mBand = nullptr;
    int mPlaceBase = 0;
    engine::SpriteRenderer* mGlow = nullptr;
    engine::SpriteRenderer* mFace = nullptr;
    Pose mFrom;
    Pose mTarget;
    float mMoveSeconds = 0;
    float mMoveElapsed = 0;
    Pose mInitial;
    bool mLifted = false;
    bool mHighlighted = false;
};
