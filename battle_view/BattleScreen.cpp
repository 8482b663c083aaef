/*
 * Puts the battle's scene together and connects it to the driver that runs the rules. Build makes
 * the camera, board, HUD, touch input and feedback, then gives the driver its stage view,
 * presenter and side factory. AttachSide later adds each player's views and passes the local
 * side's to the touch input, and BuildSurfaces lays touch areas over the driver's slots. The rest
 * finds views by side, points the tutorial at its target and marks attack ranges. OnDestroy takes
 * back what was installed outside the screen's own objects.
 */
#include "battle_view/BattleScreen.h"

#include <algorithm>

#include "battle/BattleBoardLayout.h"
#include "battle/BattleStageManager.h"
#include "battle/BattleTables.h"
#include "battle/BoardSlotRegistry.h"
#include "battle/IBattleFeedback.h"
#include "battle/Player.h"
#include "battle/PlayerInfo.h"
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
#include "battle_view/GameCameraManager.h"
#include "battle_view/GamePositionManager.h"
#include "battle_view/HandCardView.h"
#include "battle_view/HandZoneView.h"
#include "battle_view/ScreenDamageAnimation.h"
#include "battle_view/TargetArrow.h"
#include "battle_view/TouchPointHints.h"
#include "battle_view/TouchSurfaceView.h"
#include "battle_view/TutorialPointer.h"
#include "battle_view/UICardInfoTooltipManager.h"
#include "battle_view/UIFXStageTextManager.h"
#include "battle_view/UIPlayer.h"
#include "engine/core/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "services/EffectManager.h"
#include "tables/CardTable.h"
#include "tables/GameTableManager.h"
#include "tables/TableEnums.h"
#include "tables/TutorialBETable.h"

namespace {

constexpr engine::Vector2 kUnitSurface{BoardUnitChip::kWidth + 24, BoardUnitChip::kHeight + 24};
constexpr engine::Vector2 kPlayerSurface{220, 160};
constexpr engine::Vector2 kFieldSurface{1400, 700};
constexpr float kBoardZoneHeight = 250;
// The damage flash covers more than the board the camera shows, whatever the window's shape.
constexpr engine::Vector2 kFlashExtent{3840, 3840};

// Searches the local side's board first, so its unit is the one returned if both sides hold the
// same card index. Gives null when no unit on either side matches.
const BoardUnitBase* FindBoardUnitByCardIndex(const BattleStageManager& driver, std::int64_t cardIndex) {
    for (const bool team : {true, false}) {
        const Duelframe::Player* side = driver.GetPlayerByTeam(team);
        if (!side) {
            continue;
        }
        for (const auto& held : side->playerBoardCards) {
            const BoardUnitBase* unit = held.Get();
            // Both the unit and its card are checked before the index is read, as a board entry
            // can outlive its unit.
            if (unit && unit->runtimeCard && unit->runtimeCard->cardIndex == cardIndex) {
                return unit;
            }
        }
    }
    return nullptr;
}

engine::Vector3 Anchor(InGameVFXTransformPointType type) {
    // An anchor type the layout does not know falls back to the origin.
    return BattleBoardLayout::AnchorPosition(static_cast<std::int32_t>(type)).value_or(engine::Vector3{});
}

}  // namespace

// The order of the steps matters: templates come before the objects, the positions before the
// camera that is set up from them, and the camera before the touch input, tooltips and feedback
// that refer to it. The driver gets its views last, when the screen they draw on is complete.
BattleScreen& BattleScreen::Build(BattleStageManager& driver, std::unique_ptr<BattleSideFactory> turnLogic) {
    RegisterChipTemplates();
    engine::GameObject& root = BoardShapes::AddObject("BattleScreen", nullptr);
    BattleScreen& screen = root.AddComponent<BattleScreen>();
    // Set before anything else is built, because the HUD, touch input, tooltips and stage view are
    // all handed this Ref.
    screen.mDriver = engine::Ref<BattleStageManager>(&driver);

    screen.mPositions =
        &BoardShapes::AddObject("GamePositionManager", &root).AddComponent<GamePositionManager>();
    screen.mPositions->Init();
    screen.mCameraManager =
        &BoardShapes::AddObject("GameCameraManager", &root).AddComponent<GameCameraManager>();
    screen.mCameraManager->Init(*screen.mPositions);
    screen.BuildBoard();

    screen.mHud = &BoardShapes::AddObject("GameUI", &root).AddComponent<BattleHud>();
    screen.mHud->Init(BattleTables::GetSystemConf().turnOver, screen.mDriver);
    TargetArrow& arrow = BoardShapes::AddObject("TargetArrow", &root).AddComponent<TargetArrow>();
    screen.mTouchInput = &BoardShapes::AddObject("TouchInput", &root).AddComponent<BattleTouchInput>();
    // The two empty entries are the local hand and side. They do not exist yet, and AttachSide
    // fills them in when the local player is attached.
    screen.mTouchInput->Init({screen.mDriver,
                              engine::Ref<engine::Camera>(&screen.GetCamera()),
                              {},
                              {},
                              engine::Ref<BattleHud>(screen.mHud),
                              engine::Ref<TargetArrow>(&arrow),
                              engine::Ref<UICardInfoTooltipManager>(&screen.BuildTooltips())});

    screen.BuildFeedback();
    driver.SetStageView(std::make_unique<BattleStageView>(screen, *screen.mHud, screen.mDriver));
    driver.SetPresenter(std::make_unique<BattlePresenter>(screen));
    // The turn logic moves into the view factory, so the driver ends up owning both through one
    // pointer.
    driver.SetSideFactory(std::make_unique<BattleViewSideFactory>(screen, std::move(turnLogic)));
    return screen;
}

void BattleScreen::RegisterChipTemplates() {
    CardTemplates::RegisterAll();
    BattleEffects::RegisterTemplates();
    UIPlayer::RegisterTemplates();
    const Table<CardTable>* cards = GameTableManager::Instance().FindTable<CardTable>();
    // Without a card table the shared templates above stay registered, and only the chips named by
    // cards are left out.
    if (!cards) {
        return;
    }
    for (const auto& [key, card] : *cards) {
        // Only unit cards stand on the board as chips, and a card without a chip name has nothing
        // to register.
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
    // Refers to the stage camera, so the camera manager must be set up before the tooltips are
    // built.
    tooltips.Init(UICardInfoTooltipManager::SlotsOf(mDriver), engine::Ref<engine::Camera>(&GetCamera()));
    return tooltips;
}

void BattleScreen::BuildFeedback() {
    UIFXStageTextManager& texts =
        BoardShapes::AddObject("StageTexts", &GetGameObject()).AddComponent<UIFXStageTextManager>();
    mFeedback = std::make_unique<BattleFeedbackView>(*this, texts);
    // The sink holds the texts weakly: once the screen goes it draws nothing until the next screen's.
    EffectManager::Instance()->SetStageTextSink(
        [held = engine::Ref<UIFXStageTextManager>(&texts)](UIFXAnimationType type, const std::string& text,
                                                           engine::Vector3 position) {
            if (UIFXStageTextManager* shown = held.Get()) {
                shown->PlayTextAnimation(type, text, position);
            }
        });
    // Keeps the feedback that was installed before, so that OnDestroy can put it back.
    mPreviousFeedback = IBattleFeedback::Install(mFeedback.get());
    engine::GameObject& flash = BoardShapes::AddObject("ScreenDamage", &GetGameObject());
    ScreenDamageAnimation& damage = flash.AddComponent<ScreenDamageAnimation>();
    damage.animator = &flash.AddComponent<engine::Animator>();
    // Drawn one order below the tooltips, so the flash covers the board but not an open tooltip.
    damage.overlay = &BoardShapes::AddBox(flash, "Overlay", {}, kFlashExtent, BattleViewColors::kDamageFlash,
                                          BattleViewColors::kTooltipOrder - 1);
    damage.boardCamera = &GetCamera();
}

void BattleScreen::OnDestroy() {
    // The screen goes with the battle scene; the driver's own exit also runs at every battle entry, so the
    // anchors are dropped here and not there.
    if (mPositions) {
        mPositions->OnExitScene();
    }
    // Set only once BuildFeedback has run, so a screen that never installed its feedback does not
    // replace anyone else's.
    if (mFeedback) {
        // The previous feedback goes back in before ours is destroyed, since the installed pointer
        // does not own it and would otherwise be left pointing at a deleted object.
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
        // Slots count from 1 up to and including slotMax. With a slotMax of 5 this draws slots 1
        // to 5 for each team, ten boxes in all.
        for (std::int32_t slot = 1; slot <= slotMax; ++slot) {
            BoardShapes::AddBox(board, "Slot", layout.UnitSlotPosition(team, slot),
                                {BoardUnitChip::kWidth, BoardUnitChip::kHeight}, kSlot, kSlotOrder);
        }
    }
}

// Builds the side's views on the player's own object, so they belong to the player and not to the
// screen's tree. The screen keeps only Refs to them, and the returned view is the rules' way to
// reach them.
std::unique_ptr<IPlayerView> BattleScreen::AttachSide(Duelframe::Player& player, bool bIsMyteam) {
    engine::GameObject& object = player.GetGameObject();
    // The side's units are made under its object and take its layer.
    object.SetLayer(BoardShapes::kBattleLayer);
    BattleSideView& side = object.AddComponent<BattleSideView>();
    side.Init(bIsMyteam, BattleTables::GetSystemConf().maxMana);
    HandZoneView& hand = BoardShapes::AddObject("HandZone", &object).AddComponent<HandZoneView>();
    hand.Init(bIsMyteam);
    // Index 0 is the local side and 1 the other. SideView and HandView use the same mapping, so
    // all three must change together.
    mSides[bIsMyteam ? 0 : 1] = {engine::Ref<BattleSideView>(&side), engine::Ref<HandZoneView>(&hand)};
    // Only the local hand can be played from, so only it reaches the touch input. The scene is
    // copied, changed and set again to keep the driver, camera, HUD, arrow and tooltips given in
    // Build.
    if (bIsMyteam) {
        BattleTouchInput::Scene scene = mTouchInput->GetScene();
        scene.hand = engine::Ref<HandZoneView>(&hand);
        scene.side = engine::Ref<BattleSideView>(&side);
        mTouchInput->Init(std::move(scene));
    }
    return std::make_unique<BattlePlayerView>(player, side, hand, engine::Ref<BattleHud>(mHud),
                                              engine::Ref<BattleScreen>(this));
}

void BattleScreen::BuildSurfaces() {
    BattleStageManager* driver = mDriver.Get();
    // Surfaces are made once, however often this is called. With no driver the flag stays unset,
    // so a later call can still build them.
    if (mSurfacesBuilt || !driver) {
        return;
    }
    mSurfacesBuilt = true;
    const std::int32_t slotMax = BattleTables::GetSystemConf().slotMax;
    const BattleBoardLayout layout(slotMax);
    BoardSlotRegistry& registry = driver->GetTouchPointManager();
    // Each surface is tied to the registry's own slot by reference, not to a copy.
    // ShowAttackRangePanel relies on this when it compares slot addresses.
    const auto add = [this](BoardSlot& slot, engine::Vector3 position, engine::Vector2 size) {
        TouchSurfaceView& surface =
            BoardShapes::AddObject("TouchPoint", &GetGameObject()).AddComponent<TouchSurfaceView>();
        surface.Init(slot, position, size);
        mTouchInput->AddSurface(surface);
    };
    using Point = InGameVFXTransformPointType;
    for (BoardSlot& slot : registry.GetUnitTouchPoints()) {
        // The unit list also holds entries that are not unit slots; these stand for the players
        // themselves and are placed on the player areas.
        if (slot.eTouchPointAreaType == InGameTouchPointAreaType::Unit_Slot) {
            add(slot, layout.UnitSlotPosition(slot.bIsMyTeam, slot.unitSlot), kUnitSurface);
        } else {
            add(slot, Anchor(slot.bIsMyTeam ? Point::MY_PLAYER_AREA : Point::OTHER_PLAYER_AREA),
                kPlayerSurface);
        }
    }
    // A quarter wider than the chips side by side: with 4 slots the zone is 4 * 1.25 = 5 chip
    // widths across.
    const float zoneWidth = static_cast<float>(slotMax) * BoardUnitChip::kWidth * 1.25f;
    for (BoardSlot& slot : registry.GetFieldTouchPoints()) {
        if (slot.eTouchPointAreaType == InGameTouchPointAreaType::Board_Zone) {
            add(slot, Anchor(slot.bIsMyTeam ? Point::MY_BOARD_AREA : Point::OTHER_BOARD_AREA),
                {zoneWidth, kBoardZoneHeight});
        } else {
            // Any other field slot covers the middle of the board, whichever side it belongs to.
            add(slot, Anchor(Point::BOARD_CENTER), kFieldSurface);
        }
    }
}

void BattleScreen::HideSurfaces() {
    mTouchInput->HideSurfaces();
}

// The panel is reset first, so when no local position can be worked out it stays at its parent's
// origin and not where the last step left it.
void BattleScreen::UpdateTutorialTransformPoint(const TutorialBETable& table, const RuntimeCard* runtimeCard,
                                                const engine::Transform* runtimeTransform,
                                                engine::Transform& rootPanel) const {
    rootPanel.SetPosition({});
    rootPanel.SetLocalPosition({});
    const engine::Vector2 point = TutorialViewportPoint(table, runtimeCard, runtimeTransform);
    if (const auto local = TutorialPointer::LocalPosition(table.ballon, point, table.ballonOffset,
                                                          TutorialPointer::CurrentRoot())) {
        rootPanel.SetLocalPosition(*local);
    }
}

// Chooses what the tutorial points at, then projects it into the viewport. The hand and unit chip
// types look up a live object by ballonTarget; other types use the configured point, or the given
// card when there is none.
engine::Vector2 BattleScreen::TutorialViewportPoint(const TutorialBETable& table,
                                                    const RuntimeCard* runtimeCard,
                                                    const engine::Transform* runtimeTransform) const {
    using T = InGameTutorialTransformPointType;
    const BattleStageManager* driver = mDriver.Get();
    const engine::Transform* point = mPositions->GetTutorialTransformPoint(table.ballon);
    if (table.ballon == static_cast<std::int32_t>(T::FIND_MY_HAND)) {
        const Duelframe::Player* local = driver ? driver->GetPlayerByTeam(true) : nullptr;
        const RuntimeCardPtr card = local ? local->FindHandCardByIndex(table.ballonTarget) : nullptr;
        const HandCardView* view = card && HandView(true) ? HandView(true)->Find(*card) : nullptr;
        // Replaces any configured point, even with null: a card that is not in the hand gives the
        // (0, 0) below.
        point = view ? &view->GetTransform() : nullptr;
    } else if (table.ballon == static_cast<std::int32_t>(T::FIND_UNIT_CHIP)) {
        const BoardUnitBase* unit = driver ? FindBoardUnitByCardIndex(*driver, table.ballonTarget) : nullptr;
        point = unit ? &unit->GetTransform() : nullptr;
    } else if (!point && runtimeCard) {
        const auto owner = runtimeCard->GetOwnerPlayer();
        const Duelframe::Player* side = owner && driver ? driver->GetPlayer(owner->userKey) : nullptr;
        if (const BoardUnitBase* unit = runtimeCard->ownerUnit.Get()) {
            point = &unit->GetTransform();
        } else if (side) {
            point = &side->GetTransform();
        } else {
            point = runtimeTransform;
        }
    }
    if (!point) {
        return {0, 0};
    }
    const engine::Vector3 viewport = GetCamera().WorldToViewportPoint(point->GetPosition());
    // The depth is dropped, as the pointer is placed on a flat panel.
    return {viewport.x, viewport.y};
}

// Touches only the surfaces in the attacker's range and leaves the others as they are. Hiding
// therefore takes a call with the same attacker that was used to show them.
void BattleScreen::ShowAttackRangePanel(const BoardUnitBase& attacker, bool bShow) {
    BattleStageManager* driver = mDriver.Get();
    if (!driver) {
        return;
    }
    const std::vector<const BoardSlot*> marked =
        TouchPointHints::AttackRangeSlots(driver->GetTouchPointManager(), attacker);
    for (const auto& surface : mTouchInput->GetSurfaces()) {
        // Slots are matched by address, so two slots with equal contents are not confused. A
        // surface whose object is gone is skipped.
        if (surface && std::find(marked.begin(), marked.end(), &surface->GetSlot()) != marked.end()) {
            surface->SetEnableAttackRangePanel(bShow);
        }
    }
}

// The result can be null, so callers check it before drawing.
BattleSideView* BattleScreen::SideView(bool bMyteam) const {
    return mSides[bMyteam ? 0 : 1].side.Get();
}

HandZoneView* BattleScreen::HandView(bool bMyteam) const {
    return mSides[bMyteam ? 0 : 1].hand.Get();
}

// Usable only after Build has set up the camera manager, as it is not checked here.
engine::Camera& BattleScreen::GetCamera() const {
    return mCameraManager->GetInGameStageCamera();
}
