#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// A side's deck box: a pile of card backs that shrinks as the deck empties, and its opening animation.
class UICardDeckZone : public engine::Behaviour {
public:
    static constexpr std::int32_t kStartSound = 15006;

    engine::Ref<engine::Animator> mDeckAction;
    // Bottom first.
    std::vector<engine::Ref<engine::GameObject>> mDeckCardList;

    void RunStartAni();
    // Pile card k shows while k < the count.
    void SetCardDeckCount(std::int32_t cardDeckCount);
};
