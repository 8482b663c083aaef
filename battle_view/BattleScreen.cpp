#include "battle_view/BattleScreen.h"

#include <algorithm>

#include "battle/BattleBoardLayout.h"
#include "battle/BattleStageManager.h"
#include "battle/BattleTables.h"
#include "battle/BoardSlotRegistry.h"
#include "battle/IBattleFeedback.h"
#include "battle/Player.h"
#include "battle_view/BattleEffects.h"
#include "battle_view/BattleFeedbackView.h"
#include "battle_view/BattleHud.h"
#include "battle_view/BattlePlayerView.h"
#include "battle_view/BattlePresenter.h"
#include "battle_view/BattleSideView.h"
#include "battle_view/BattleStageView.h"
#include "battle_view/BattleTouchInput.h"
#include "battle_view/BattleViewColors.h"
#include "battle_view/BattleViewSideFactory.h"
#include "battle_view/BoardShapes.h"
#include "battle_view/BoardUnitChip.h"
#include "battle_view/CardTemplates.h"
#include "battle_view/CardTooltipTemplates.h"
#include "battle_view/HandZoneView.h"
#include "battle_view/ScreenDamageAnimation.h"
#include "battle_view/TargetArrow.h"
#include "battle_view/TouchSurfaceView.h"
#include "battle_view/UICardInfoTooltipManager.h"
#include "battle_view/UIFXStageTextManager.h"
#include "engine/core/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "tables/CardTable.h"
#include "tables/GameTableManager.h"
#include "tables/TableEnums.h"

namespace {

constexpr engine::Vector2 kUnitSurface{BoardUnitChip::kWidth + 24, BoardUnitChip::kHeight + 24};
constexpr engine::Vector2 kPlayerSurface{220, 160};
constexpr engine::Vector2 kFieldSurface{1400, 700};
constexpr float kBoardZoneHeight = 250;

engine::Vector3 Anchor(InGameVFXTransformPointType type) {
    return BattleBoardLayout::AnchorPosition(static_cast<std::int32_t>(type)).value_or(engine::Vector3{});
}

}  // namespace

BattleScreen& BattleScreen::Build(BattleStageManager& driver, std::unique_ptr<BattleSideFactory> turnLogic) {
    RegisterChipTemplates();
    engine::GameObject& root = BoardShapes::AddObject("BattleScreen", nullptr);
    BattleScreen& screen = root.AddComponent<BattleScreen>();
    screen.mDriver = engine::Ref<BattleStageManager>(&driver);

    engine::GameObject& cameraObject = BoardShapes::AddObject("BoardCamera", &root);
    cameraObject.GetTransform().SetPosition({0, 0, -kCameraDistance});
    screen.mCamera = &cameraObject.AddComponent<engine::Camera>();
    screen.mCamera->SetOrthographic(true);
    screen.mCamera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    screen.mCamera->SetBackgroundColor(BattleViewColors::kBoard);
    screen.mCamera->SetFarClipPlane(kCameraDistance * 2);
    // Under the UI's camera, which draws the windows over the board.
    screen.mCamera->SetDepth(kCameraDepth);
    screen.mCamera->SetCullingMask(1u << BoardShapes::kBattleLayer);
    screen.FitCamera();
    screen.BuildBoard();

    screen.mHud = &BoardShapes::AddObject("GameUI", &root).AddComponent<BattleHud>();
    screen.mHud->Init(BattleTables::GetSystemConf().turnOver, screen.mDriver);
    TargetArrow& arrow = BoardShapes::AddObject("TargetArrow", &root).AddComponent<TargetArrow>();
    screen.mTouchInput = &BoardShapes::AddObject("TouchInput", &root).AddComponent<BattleTouchInput>();
    screen.mTouchInput->Init({screen.mDriver,
                              engine::Ref<engine::Camera>(screen.mCamera),
                              {},
                              {},
                              engine::Ref<BattleHud>(screen.mHud),
                              engine::Ref<TargetArrow>(&arrow),
                              engine::Ref<UICardInfoTooltipManager>(&screen.BuildTooltips())});

    screen.BuildFeedback();
    driver.SetStageView(std::make_unique<BattleStageView>(screen, *screen.mHud, screen.mDriver));
    driver.SetPresenter(std::make_unique<BattlePresenter>(screen));
    driver.SetSideFactory(std::make_unique<BattleViewSideFactory>(screen, std::move(turnLogic)));
    return screen;
}

void BattleScreen::RegisterChipTemplates() {
    CardTemplates::RegisterAll();
    BattleEffects::RegisterTemplates();
    const Table<CardTable>* cards = GameTableManager::Instance().FindTable<CardTable>();
    if (!cards) {
        return;
    }
    for (const auto& [key, card] : *cards) {
        if (card.type == CardType::unit && !card.chip.empty()) {
            BoardUnitChip::RegisterTemplate(card.chip);
        }
    }
}

UICardInfoTooltipManager& BattleScreen::BuildTooltips() {
    const std::int32_t slotMax = BattleTables::GetSystemConf().slotMax;
    const BattleBoardLayout layout(slotMax);
    // Each unit's tooltip opens over the middle of the board beside its slot.
    UICardInfoTooltipManager& tooltips =
        CardTooltipTemplates::AddManager(GetGameObject(), slotMax, [&layout](bool myTeam, std::int32_t slot) {
            const engine::Vector3 unit = layout.UnitSlotPosition(myTeam, slot);
            return engine::Vector3{unit.x, 0, unit.z};
        });
    tooltips.Init(UICardInfoTooltipManager::SlotsOf(mDriver), engine::Ref<engine::Camera>(mCamera));
    return tooltips;
}

void BattleScreen::BuildFeedback() {
    UIFXStageTextManager& texts =
        BoardShapes::AddObject("StageTexts", &GetGameObject()).AddComponent<UIFXStageTextManager>();
    mFeedback = std::make_unique<BattleFeedbackView>(*this, texts);
    mPreviousFeedback = IBattleFeedback::Install(mFeedback.get());
    engine::GameObject& flash = BoardShapes::AddObject("ScreenDamage", &GetGameObject());
    ScreenDamageAnimation& damage = flash.AddComponent<ScreenDamageAnimation>();
    damage.animator = &flash.AddComponent<engine::Animator>();
    damage.overlay =
        &BoardShapes::AddBox(flash, "Overlay", {}, {kBoardWidth, kBoardHeight},
                             BattleViewColors::kDamageFlash, BattleViewColors::kTooltipOrder - 1);
    damage.boardCamera = mCamera;
}

void BattleScreen::OnDestroy() {
    if (mFeedback) {
        IBattleFeedback::Install(mPreviousFeedback);
        mFeedback.reset();
    }
}

void BattleScreen::BuildBoard() {
    using namespace BattleViewColors;
    engine::GameObject& board = BoardShapes::AddObject("Board", &GetGameObject());
    const std::int32_t slotMax = BattleTables::GetSystemConf().slotMax;
    const BattleBoardLayout layout(slotMax);
    for (const bool team : {true, false}) {
        for (std::int32_t slot = 1; slot <= slotMax; ++slot) {
            BoardShapes::AddBox(board, "Slot", layout.UnitSlotPosition(team, slot),
                                {BoardUnitChip::kWidth, BoardUnitChip::kHeight}, kSlot, kSlotOrder);
        }
    }
}

std::unique_ptr<IPlayerView> BattleScreen::AttachSide(Duelframe::Player& player, bool bIsMyteam) {
    engine::GameObject& object = player.GetGameObject();
    // The side's units are made under its object and take its layer.
    object.SetLayer(BoardShapes::kBattleLayer);
    BattleSideView& side = object.AddComponent<BattleSideView>();
    side.Init(bIsMyteam, BattleTables::GetSystemConf().maxMana);
    HandZoneView& hand = BoardShapes::AddObject("HandZone", &object).AddComponent<HandZoneView>();
    hand.Init(bIsMyteam);
    mSides[bIsMyteam ? 0 : 1] = {engine::Ref<BattleSideView>(&side), engine::Ref<HandZoneView>(&hand)};
    if (bIsMyteam) {
        BattleTouchInput::Scene scene = mTouchInput->GetScene();
        scene.hand = engine::Ref<HandZoneView>(&hand);
        scene.side = engine::Ref<BattleSideView>(&side);
        mTouchInput->Init(std::move(scene));
    }
    return std::make_unique<BattlePlayerView>(side, hand, engine::Ref<BattleHud>(mHud));
}

void BattleScreen::BuildSurfaces() {
    BattleStageManager* driver = mDriver.Get();
    if (mSurfacesBuilt || !driver) {
        return;
    }
    mSurfacesBuilt = true;
    const std::int32_t slotMax = BattleTables::GetSystemConf().slotMax;
    const BattleBoardLayout layout(slotMax);
    BoardSlotRegistry& registry = driver->GetTouchPointManager();
    const auto add = [this](BoardSlot& slot, engine::Vector3 position, engine::Vector2 size) {
        TouchSurfaceView& surface =
            BoardShapes::AddObject("TouchPoint", &GetGameObject()).AddComponent<TouchSurfaceView>();
        surface.Init(slot, position, size);
        mTouchInput->AddSurface(surface);
    };
    using Point = InGameVFXTransformPointType;
    for (BoardSlot& slot : registry.GetUnitTouchPoints()) {
        if (slot.eTouchPointAreaType == InGameTouchPointAreaType::Unit_Slot) {
            add(slot, layout.UnitSlotPosition(slot.bIsMyTeam, slot.unitSlot), kUnitSurface);
        } else {
            add(slot, Anchor(slot.bIsMyTeam ? Point::MY_PLAYER_AREA : Point::OTHER_PLAYER_AREA),
                kPlayerSurface);
        }
    }
    const float zoneWidth = static_cast<float>(slotMax) * BoardUnitChip::kWidth * 1.25f;
    for (BoardSlot& slot : registry.GetFieldTouchPoints()) {
        if (slot.eTouchPointAreaType == InGameTouchPointAreaType::Board_Zone) {
            add(slot, Anchor(slot.bIsMyTeam ? Point::MY_BOARD_AREA : Point::OTHER_BOARD_AREA),
                {zoneWidth, kBoardZoneHeight});
        } else {
            add(slot, Anchor(Point::BOARD_CENTER), kFieldSurface);
        }
    }
}

void BattleScreen::HideSurfaces() {
    mTouchInput->HideSurfaces();
}

BattleSideView* BattleScreen::SideView(bool bMyteam) const {
    return mSides[bMyteam ? 0 : 1].side.Get();
}

HandZoneView* BattleScreen::HandView(bool bMyteam) const {
    return mSides[bMyteam ? 0 : 1].hand.Get();
}

void BattleScreen::LateUpdate() {
    FitCamera();
}

void BattleScreen::FitCamera() {
    // The whole board shows: a window narrower than the board's shape shows more height around it.
    const float aspect = std::max(mCamera->GetAspect(), 0.01f);
    mCamera->SetOrthographicSize(std::max(kBoardHeight / 2, kBoardWidth / 2 / aspect));
}
