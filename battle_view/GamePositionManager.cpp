#include "battle_view/GamePositionManager.h"

#include "battle/BattleBoardLayout.h"
#include "battle/Player.h"
#include "battle_view/BoardShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tables/TableEnums.h"

namespace {

// Anchor types run up to BOARD_CENTER; entry 0 stands for NONE and is never answered.
constexpr std::int32_t kAnchorCount = static_cast<std::int32_t>(InGameVFXTransformPointType::BOARD_CENTER) + 1;

engine::Transform* TransformOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* found = object.Get();
    return found ? &found->GetTransform() : nullptr;
}

}  // namespace

void GamePositionManager::Init() {
    for (std::int32_t type = 0; type < kAnchorCount; ++type) {
        engine::GameObject& anchor = BoardShapes::AddObject("VFXPoint_" + std::to_string(type), &GetGameObject());
        anchor.GetTransform().SetPosition(BattleBoardLayout::AnchorPosition(type).value_or(engine::Vector3{}));
        mVFXTransformPoints.emplace_back(&anchor);
    }
    const engine::Vector3 points[] = {{0, 0, -kCameraDistance},
                                      {0, -kCameraLean, -kCameraDistance},
                                      {0, kCameraLean, -kCameraDistance}};
    for (const engine::Vector3 point : points) {
        engine::GameObject& object = BoardShapes::AddObject("CameraPoint", &GetGameObject());
        object.GetTransform().SetPosition(point);
        mCameraTransformPoints.emplace_back(&object);
    }
}

engine::Transform* GamePositionManager::GetVFXTransformPoint(const PointObjects& objects,
                                                             std::int32_t type) const {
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
    const std::int32_t index = BattleBoardLayout::MirroredForOwner(type, objects.cardOfLocalTeam);
    if (index < 0 || static_cast<std::size_t>(index) >= mVFXTransformPoints.size()) {
        return nullptr;
    }
    return TransformOf(mVFXTransformPoints[static_cast<std::size_t>(index)]);
}

engine::Transform* GamePositionManager::GetCameraTransformPoint(InGameCameraTransformPointType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < mCameraTransformPoints.size() ? TransformOf(mCameraTransformPoints[index]) : nullptr;
}

engine::Transform* GamePositionManager::GetCameraTransformPoint(const UnitBase* turnUnit) const {
    using Point = InGameCameraTransformPointType;
    const auto* side = dynamic_cast<const Duelframe::Player*>(turnUnit);
    if (!side) {
        return GetCameraTransformPoint(Point::CENTER);
    }
    return GetCameraTransformPoint(side->isMyteam ? Point::MY_PLAYER_AREA : Point::OTHER_PLAYER_AREA);
}

void GamePositionManager::OnExitScene() {
    mVFXTransformPoints.clear();
}
