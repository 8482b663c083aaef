#pragma once

#include <vector>

#include "battle_view/BattlePointer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class BattleHud;
class BoardUnitBase;
class BattleSideView;
class BattleStageManager;
class HandCardView;
class HandZoneView;
class TargetArrow;
class TouchSurfaceView;
class UICardInfoTooltipManager;
namespace engine {
class Camera;
}
namespace Duelframe {
class Player;
}

// The local player's hands on the battle: the left mouse button held is the single touch. Resting on an own
// hand card previews it (its cost lit on the mana bar); dragging an affordable previewed card up by more than
// kLiftPixels lifts and selects it, lighting the surfaces it may be released on; releasing it over shown
// surfaces clicks the leftmost one, and anywhere else puts it back. A click on the end-turn button ends the
// local turn. Every decision is the driver's and the side's; this only forwards.
class BattleTouchInput : public engine::Behaviour {
public:
    static constexpr float kLiftPixels = 15;

    struct Scene {
        engine::Ref<BattleStageManager> driver;
        engine::Ref<engine::Camera> camera;
        engine::Ref<HandZoneView> hand;
        engine::Ref<BattleSideView> side;
        engine::Ref<BattleHud> hud;
        engine::Ref<TargetArrow> arrow;
        engine::Ref<UICardInfoTooltipManager> tooltips;
    };

    void Init(Scene scene) { mScene = std::move(scene); }
    const Scene& GetScene() const { return mScene; }
    void AddSurface(TouchSurfaceView& surface) { mSurfaces.emplace_back(&surface); }
    const std::vector<engine::Ref<TouchSurfaceView>>& GetSurfaces() const { return mSurfaces; }
    void HideSurfaces();

    void Update() override;

private:
    Duelframe::Player* LocalSide() const;
    engine::Vector3 PointerInWorld(engine::Vector2 screen) const;
    void OnPress(engine::Vector3 world);
    void OnHold(engine::Vector2 screen, engine::Vector3 world);
    void OnRelease(engine::Vector3 world);
    HandCardView* HandCardAt(engine::Vector3 world) const;
    // Resting on a board unit, own or enemy, shows its tooltip.
    void PreviewBoardUnitAt(engine::Vector3 world);
    BoardUnitBase* BoardUnitAt(engine::Vector3 world) const;
    TouchSurfaceView* LeftmostSurfaceAt(engine::Vector3 world) const;
    void Select(HandCardView& view);
    void CancelSelection();
    void ShowSurfacesFor(const HandCardView& view);
    void ClosePreview();

    Scene mScene;
    std::vector<engine::Ref<TouchSurfaceView>> mSurfaces;
    BattlePointer mPointer;
    engine::Ref<HandCardView> mPreview;
    engine::Ref<BoardUnitBase> mPreviewUnit;
    engine::Ref<HandCardView> mLifted;
    float mPreviewStartY = 0;
};
