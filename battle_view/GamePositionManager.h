#pragma once

#include <cstdint>
#include <vector>

#include "battle_view/InGameCameraTransformPointType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
class UnitBase;

// The battle scene's fixed points: the effect anchors, indexed by anchor type, where presentations start and
// end, and the camera points the battle camera moves between. The anchors stand at the board layout's points.
class GamePositionManager : public engine::Behaviour {
public:
    // The camera's distance in front of the board: the board's design width fills the client's portrait
    // 9:16 window at the widest angle, so every shape of window shows the whole board and the HUD on it.
    static constexpr float kCameraDistance = 3925;
    // How far the camera leans toward the side whose turn it is.
    static constexpr float kCameraLean = 40;

    // What an anchor of a presentation may stand for besides the fixed points.
    struct PointObjects {
        // The owner of the played card is the local team; an enemy card's own anchors are the enemy's.
        bool cardOfLocalTeam = true;
        engine::Transform* card = nullptr;
        engine::Transform* summonUnit = nullptr;
        engine::Transform* target = nullptr;
    };

    // Builds the anchor and camera-point objects under this object.
    void Init();

    // None for NONE, for a missing object, and for an anchor that is not in the list.
    engine::Transform* GetVFXTransformPoint(const PointObjects& objects, std::int32_t type) const;
    engine::Transform* GetCameraTransformPoint(InGameCameraTransformPointType type) const;
    // The fixed points of the tutorial's pointer: the HUD's (types 1 to 5) and the board's (11 to 14).
    engine::Transform* GetTutorialTransformPoint(std::int32_t type) const;
    // The acting side's point, or the centre for a board unit or none.
    engine::Transform* GetCameraTransformPoint(const UnitBase* turnUnit) const;
    // The battle scene is left: the anchors go.
    void OnExitScene();

    std::size_t GetAnchorCount() const { return mVFXTransformPoints.size(); }

private:
    std::vector<engine::Ref<engine::GameObject>> mVFXTransformPoints;
    std::vector<engine::Ref<engine::GameObject>> mCameraTransformPoints;
    std::vector<engine::Ref<engine::GameObject>> lNUITutorialTransform;
    std::vector<engine::Ref<engine::GameObject>> l3DTutorialTransform;
};
