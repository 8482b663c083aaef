#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class BattleFeedbackView;
class BattleHud;
class IBattleFeedback;
class BoardUnitBase;
class RuntimeCard;
struct TutorialBETable;
class BattleSideFactory;
class GameCameraManager;
class GamePositionManager;
class BattleSideView;
class BattleStageManager;
class BattleTouchInput;
class HandZoneView;
class IPlayerView;
class UICardInfoTooltipManager;
namespace engine {
class Camera;
class Transform;
}  // namespace engine
namespace Duelframe {
class Player;
}

// The battle screen of the battle stage scene: the board camera, the board and its slots, the HUD, the touch
// surfaces and the touch input, each drawn at the board layout's world points. Build installs its views in
// the driver; every rule stays the driver's.
class BattleScreen : public engine::Behaviour {
public:
    // Makes the screen under a new root object and installs its views in the driver; the sides' turn logic
    // comes from turnLogic.
    static BattleScreen& Build(BattleStageManager& driver, std::unique_ptr<BattleSideFactory> turnLogic);
    // The card views' templates and the chip template of every unit card of the card table.
    static void RegisterChipTemplates();

    // Draws a side on the side's object and answers the view that the side's rules call.
    std::unique_ptr<IPlayerView> AttachSide(Duelframe::Player& player, bool bIsMyteam);
    // One touch surface per board slot, in the registry's order; once per battle.
    void BuildSurfaces();
    void HideSurfaces();
    // Puts the tutorial pointer's panel at the point of the step: its position zero, its local position on
    // the UI root (zero for a step that points nowhere).
    void UpdateTutorialTransformPoint(const TutorialBETable& table, const RuntimeCard* runtimeCard,
                                      const engine::Transform* runtimeTransform,
                                      engine::Transform& rootPanel) const;
    // The range marks of an attacking unit on the other team's slots it can reach.
    void ShowAttackRangePanel(const BoardUnitBase& attacker, bool bShow);

    BattleSideView* SideView(bool bMyteam) const;
    HandZoneView* HandView(bool bMyteam) const;
    BattleHud& GetHud() const { return *mHud; }
    BattleTouchInput& GetTouchInput() const { return *mTouchInput; }
    engine::Camera& GetCamera() const;
    GameCameraManager& GetCameraManager() const { return *mCameraManager; }
    GamePositionManager& GetPositions() const { return *mPositions; }

    void OnDestroy() override;

private:
    struct SideViews {
        engine::Ref<BattleSideView> side;
        engine::Ref<HandZoneView> hand;
    };

    void BuildBoard();
    UICardInfoTooltipManager& BuildTooltips();
    // The floating texts and the damage flash; the texts' feedback is installed for the rules.
    void BuildFeedback();
    // The step's point in the battle camera's viewport; (0, 0) when it finds nothing.
    engine::Vector2 TutorialViewportPoint(const TutorialBETable& table, const RuntimeCard* runtimeCard,
                                          const engine::Transform* runtimeTransform) const;

    engine::Ref<BattleStageManager> mDriver;
    GameCameraManager* mCameraManager = nullptr;
    GamePositionManager* mPositions = nullptr;
    BattleHud* mHud = nullptr;
    BattleTouchInput* mTouchInput = nullptr;
    SideViews mSides[2];
    bool mSurfacesBuilt = false;
    std::unique_ptr<BattleFeedbackView> mFeedback;
    IBattleFeedback* mPreviousFeedback = nullptr;
};
