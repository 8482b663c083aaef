#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class BattleFeedbackView;
class BattleHud;
class IBattleFeedback;
class BattleSideFactory;
class BattleSideView;
class BattleStageManager;
class BattleTouchInput;
class HandZoneView;
class IPlayerView;
class UICardInfoTooltipManager;
namespace engine {
class Camera;
}
namespace Duelframe {
class Player;
}

// The battle screen of the battle stage scene: the board camera, the board and its slots, the HUD, the touch
// surfaces and the touch input, each drawn at the board layout's world points. Build installs its views in
// the driver; every rule stays the driver's.
class BattleScreen : public engine::Behaviour {
public:
    // The board's design area: the camera always shows all of it, whatever the window's shape.
    static constexpr float kBoardWidth = 1920;
    static constexpr float kBoardHeight = 1080;
    static constexpr float kCameraDistance = 1000;
    static constexpr float kCameraDepth = -1;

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

    BattleSideView* SideView(bool bMyteam) const;
    HandZoneView* HandView(bool bMyteam) const;
    BattleHud& GetHud() const { return *mHud; }
    BattleTouchInput& GetTouchInput() const { return *mTouchInput; }
    engine::Camera& GetCamera() const { return *mCamera; }

    void LateUpdate() override;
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
    void FitCamera();

    engine::Ref<BattleStageManager> mDriver;
    engine::Camera* mCamera = nullptr;
    BattleHud* mHud = nullptr;
    BattleTouchInput* mTouchInput = nullptr;
    SideViews mSides[2];
    bool mSurfacesBuilt = false;
    std::unique_ptr<BattleFeedbackView> mFeedback;
    IBattleFeedback* mPreviousFeedback = nullptr;
};
