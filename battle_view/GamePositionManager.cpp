/*
 * Init creates the point objects and fills four lists, and the getters turn a type into an index
 * into one of them, answering null when it does not fit. The order of each list is therefore part
 * of the contract with its enum. Init appends without clearing, so it should run once, and before
 * it the fixed points are all answered with null.
 */
#include "battle_view/GamePositionManager.h"

#include "battle/BattleBoardLayout.h"
#include "battle/Player.h"
#include "battle_view/BattleHud.h"
#include "battle_view/BattleSideView.h"
#include "battle_view/BoardShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tables/TableEnums.h"

namespace {

// Anchor types run up to BOARD_CENTER; entry 0 stands for NONE and is never answered.
constexpr std::int32_t kAnchorCount =
    static_cast<std::int32_t>(InGameVFXTransformPointType::BOARD_CENTER) + 1;

// Lets a lookup answer null when the object behind the Ref is gone.
engine::Transform* TransformOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* found = object.Get();
    return found ? &found->GetTransform() : nullptr;
}

}  // namespace

void GamePositionManager::Init() {
    // Every type gets an object, even one the layout has no position for, which stands at the
    // origin. Skipping one would shift all later anchors, since the type itself is the index.
    for (std::int32_t type = 0; type < kAnchorCount; ++type) {
        engine::GameObject& anchor =
            BoardShapes::AddObject("VFXPoint_" + std::to_string(type), &GetGameObject());
        anchor.GetTransform().SetPosition(
            BattleBoardLayout::AnchorPosition(type).value_or(engine::Vector3{}));
        mVFXTransformPoints.emplace_back(&anchor);
    }
    // The camera point type is used directly as the index, so this order must match the enum: the
    // centre, the point leaning down, the point leaning up.
    const engine::Vector3 points[] = {
        {0, 0, -kCameraDistance}, {0, -kCameraLean, -kCameraDistance}, {0, kCameraLean, -kCameraDistance}};
    for (const engine::Vector3 point : points) {
        engine::GameObject& object = BoardShapes::AddObject("CameraPoint", &GetGameObject());
        object.GetTransform().SetPosition(point);
        mCameraTransformPoints.emplace_back(&object);
    }
    using T = InGameVFXTransformPointType;
    const auto anchor = [](T type) {
        return BattleBoardLayout::AnchorPosition(static_cast<std::int32_t>(type)).value_or(engine::Vector3{});
    };
    // In the order of tutorial types 1 to 5, as the lookup subtracts 1 to get the index.
    const engine::Vector3 hudPoints[] = {anchor(T::MY_PLAYER_MANA_AREA), anchor(T::OTHER_PLAYER_MANA_AREA),
                                         anchor(T::MY_PLAYER_AREA), anchor(T::OTHER_PLAYER_AREA),
                                         BattleHud::kEndTurnButton};
    // In the order of tutorial types 11 to 14; the lookup uses the last digit minus 1.
    const engine::Vector3 boardPoints[] = {BattleSideView::DeckPosition(true),
                                           BattleSideView::DeckPosition(false),
                                           anchor(T::MY_PLAYER_HAND_AREA), anchor(T::OTHER_PLAYER_HAND_AREA)};
    const auto add = [this](std::vector<engine::Ref<engine::GameObject>>& list, engine::Vector3 point) {
        engine::GameObject& object = BoardShapes::AddObject("TutorialPoint", &GetGameObject());
        object.GetTransform().SetPosition(point);
        list.emplace_back(&object);
    };
    for (const engine::Vector3 point : hudPoints) {
        add(lNUITutorialTransform, point);
    }
    for (const engine::Vector3 point : boardPoints) {
        add(l3DTutorialTransform, point);
    }
}

engine::Transform* GamePositionManager::GetTutorialTransformPoint(std::int32_t type) const {
    using T = InGameTutorialTransformPointType;
    const auto in = [type](T first, T last) {
        return type >= static_cast<std::int32_t>(first) && type <= static_cast<std::int32_t>(last);
    };
    const std::vector<engine::Ref<engine::GameObject>>* list = nullptr;
    std::int32_t index = 0;
    if (in(T::MY_PLAYER_MANA, T::PASS_TURN)) {
        list = &lNUITutorialTransform;
        index = type - 1;
    } else if (in(T::MY_PLAYER_DECK_AREA, T::OTHER_PLAYER_HAND_AREA)) {
        list = &l3DTutorialTransform;
        // Type 12, for example, gives 12 % 10 - 1 = 1, the second board point, which is the other
        // side's deck.
        index = type % 10 - 1;
    }
    // Also covers a call before Init, when the lists are still empty.
    if (!list || static_cast<std::size_t>(index) >= list->size()) {
        return nullptr;
    }
    return TransformOf((*list)[static_cast<std::size_t>(index)]);
}

engine::Transform* GamePositionManager::GetVFXTransformPoint(const PointObjects& objects,
                                                             std::int32_t type) const {
    // These types name objects that change with each presentation, so the caller supplies them and
    // they may be null. The remaining types are fixed anchors and go on to the list.
    switch (static_cast<InGameVFXTransformPointType>(type)) {
        case InGameVFXTransformPointType::NONE:
            return nullptr;
        case InGameVFXTransformPointType::CARD_POINT:
            return objects.card;
        case InGameVFXTransformPointType::SUMMON_UNIT_POINT:
            return objects.summonUnit;
        case InGameVFXTransformPointType::TARGET:
            return objects.target;
        default:
            break;
    }
    // Anchor types are written from the card owner's point of view; the layout turns them to the
    // matching board side before the lookup.
    const std::int32_t index = BattleBoardLayout::MirroredForOwner(type, objects.cardOfLocalTeam);
    if (index < 0 || static_cast<std::size_t>(index) >= mVFXTransformPoints.size()) {
        return nullptr;
    }
    return TransformOf(mVFXTransformPoints[static_cast<std::size_t>(index)]);
}

engine::Transform* GamePositionManager::GetCameraTransformPoint(InGameCameraTransformPointType type) const {
    // A negative value would wrap to a huge index and fail the size test as well.
    const auto index = static_cast<std::size_t>(type);
    return index < mCameraTransformPoints.size() ? TransformOf(mCameraTransformPoints[index]) : nullptr;
}

engine::Transform* GamePositionManager::GetCameraTransformPoint(const UnitBase* turnUnit) const {
    using Point = InGameCameraTransformPointType;
    // The cast tells a side from a board unit. It also gives null for a null turnUnit, so both
    // cases end at the centre.
    const auto* side = dynamic_cast<const Duelframe::Player*>(turnUnit);
    if (!side) {
        return GetCameraTransformPoint(Point::CENTER);
    }
    return GetCameraTransformPoint(side->isMyteam ? Point::MY_PLAYER_AREA : Point::OTHER_PLAYER_AREA);
}

void GamePositionManager::OnExitScene() {
    // Drops just the references: fixed anchors are answered with null from here on, while camera
    // and tutorial points still resolve. The objects are not destroyed here.
    mVFXTransformPoints.clear();
}
