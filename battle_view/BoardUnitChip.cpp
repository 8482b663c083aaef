/*
 * Draws one board unit as a chip of boxes, texts and card art, and moves it for attacks and
 * departures. The unit's rules reach it through ChipView, whose calls mostly change a part at
 * once, while PlayLunge only records a movement. Update then advances the flight, the lunge and
 * the damage flash by the frame's time. LateUpdate puts the chip back on its slot when no movement
 * is pending and works out the body colour afresh. Awake has to have built the parts before any of
 * the drawing methods run, since these use them without checking.
 */
#include "battle_view/BoardUnitChip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/BattleBoardLayout.h"
#include "battle/BattleTables.h"
#include "battle/BoardUnit.h"
#include "battle_view/BattleEffects.h"
#include "battle_view/BattleViewColors.h"
#include "battle_view/BoardShapes.h"
#include "battle_view/CardArtDrawing.h"
#include "battle_view/CardShapes.h"
#include "battle_view/CardSpriteBook.h"
#include "battle_view/CombatAnimation.h"
#include "battle_view/SortingBand.h"
#include "battle_view/TemplateParts.h"
#include "battle_view/UIBuffIconManager.h"
#include "battle_view/UICardBG.h"
#include "battle_view/UICardImage.h"
#include "battle_view/WorldText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "tables/TableEnums.h"

namespace {

using TemplateParts::SetShown;

// Orders relative to the chip's band, back to front.
constexpr int kGlowOrder = -2;
constexpr int kBodyOrder = -1;
constexpr int kMaskOrder = 1;
constexpr int kBadgeOrder = 4;
constexpr int kLabelOrder = 5;
constexpr int kMarkerOrder = 6;
constexpr int kBuffIconCount = 4;
constexpr float kArtY = 35;
constexpr engine::Vector2 kArtWindow{150, 110};
constexpr engine::Color kMarker{0.6f, 0.6f, 0.6f, 1};
constexpr const char* kPassiveIcons = "VK_Images/VKUI/VK_UI_buff_icon/";

// The adapter the unit owns as its view. It holds the chip by reference only, so either may go
// first.
class ChipView final : public IBoardUnitView {
public:
    explicit ChipView(BoardUnitChip& chip) : mChip(&chip) {}

    void ShowStats(std::int32_t atk, std::int32_t hp) override {
        With([&](BoardUnitChip& chip) { chip.ShowStats(atk, hp); });
    }
    void DrawBuffUI(const StatManager& stats) override {
        With([&](BoardUnitChip& chip) { chip.DrawBuffs(stats); });
    }
    void DrawPassiveUI(bool shown) override {
        With([&](BoardUnitChip& chip) { chip.DrawPassive(shown); });
    }
    void SetHighlightingEnabled(bool enabled) override {
        With([&](BoardUnitChip& chip) { chip.SetHighlighted(enabled); });
    }
    void SetSleepingEnabled(bool enabled) override {
        With([&](BoardUnitChip& chip) { chip.SetSleeping(enabled); });
    }
    void SetAfterAttackEffectEnable(bool enabled) override {
        With([&](BoardUnitChip& chip) { chip.SetAfterAttackMarker(enabled); });
    }
    void ShowEffect(std::int32_t effectId) override {
        With([&](BoardUnitChip& chip) { chip.ShowEffect(effectId); });
    }
    void PlayLunge(const UnitBase& target, std::string_view trigger, std::int32_t hitEffect) override {
        With([&](BoardUnitChip& chip) { chip.PlayLunge(target, trigger, hitEffect); });
    }
    void Hide() override {
        With([](BoardUnitChip& chip) { chip.GetGameObject().SetActive(false); });
    }

private:
    // Every call passes through here and does nothing when the reference no longer yields a chip.
    template <class Draw>
    void With(Draw draw) {
        if (BoardUnitChip* chip = mChip.Get()) {
            draw(*chip);
        }
    }

    engine::Ref<BoardUnitChip> mChip;
};

// Empty when the unit has no runtime card yet or its card has no row; PlaceOnSlot takes an empty
// name as a reason to ask again.
std::string CardName(const BoardUnit& unit) {
    if (!unit.runtimeCard) {
        return {};
    }
    const auto row = BattleTables::FindCard(unit.runtimeCard->cardIndex);
    return row ? BattleTables::GetText(row->table.name) : std::string();
}

// Stands in as the target point when the target is not a board unit; a layout without that anchor
// gives the origin.
engine::Vector3 SidePosition(bool myTeam) {
    const auto area =
        myTeam ? InGameVFXTransformPointType::MY_PLAYER_AREA : InGameVFXTransformPointType::OTHER_PLAYER_AREA;
    return BattleBoardLayout::AnchorPosition(static_cast<std::int32_t>(area)).value_or(engine::Vector3{});
}

// Slow start, fast end: halfway through the time only about 0.29 of the way is covered.
float EaseInSine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

// Fast start, slow end: halfway through the time about 0.71 of the way is covered.
float EaseOutSine(float t) {
    return std::sin(t * std::numbers::pi_v<float> / 2);
}

}  // namespace

// The caller owns the adapter; the chip keeps no pointer to it.
std::unique_ptr<IBoardUnitView> BoardUnitChip::MakeView() {
    return std::make_unique<ChipView>(*this);
}

void BoardUnitChip::RegisterTemplate(const std::string& chipName) {
    engine::Resources::RegisterTemplate(kTemplateFolder + chipName, [](engine::GameObject& root) {
        // Set before the chip is added, because the children built in Awake copy the root's layer.
        root.SetLayer(BoardShapes::kBattleLayer);
        BoardUnitChip& chip = root.AddComponent<BoardUnitChip>();
        // A BoardUnit already on the root is kept and only gets the view; otherwise one is added.
        root.GetOrAddComponent<BoardUnit>().SetView(chip.MakeView());
    });
}

void BoardUnitChip::Awake() {
    using namespace BattleViewColors;
    engine::GameObject& root = GetGameObject();
    // 16 larger than the body in both directions and drawn behind it, so only a rim of 8 shows on
    // each side.
    mGlow = &BoardShapes::AddBox(root, "Glow", {}, {kWidth + 16, kHeight + 16}, kPlayable, kGlowOrder);
    mGlow->SetEnabled(false);
    mBody = &BoardShapes::AddBox(root, "Body", {}, {kWidth, kHeight}, kSlot, kBodyOrder);
    mBgPanel = &BoardShapes::AddObject("BGPanel", &root);
    mMask = &CardShapes::AddMask(root, {0, kArtY, 0}, kArtWindow, kMaskOrder);
    mContentsPanel = &BoardShapes::AddObject("contentsPanel", &root);
    // The same centre as the mask window, so art placed in this panel lines up with it. The window
    // is 110 high around 35, covering y from -20 to 90, which leaves the name at -44 clear below
    // it.
    mContentsPanel->GetTransform().SetLocalPosition({0, kArtY, 0});
    mName = &BoardShapes::AddText(root, "Name", {0, -44, 0}, 18, kText, kLabelOrder);
    BuildBadges(root);
    BuildMarkers(root);
    BuildBuffRow(root);
    mBand = &root.AddComponent<SortingBand>();
    // kUnitOrder + 2 is 12, so the relative orders -2 to 6 come out as 10 to 18: above the
    // surfaces at 2 and below the hand at 20.
    mBand->SetBase(kUnitOrder + 2);
}

void BoardUnitChip::BuildBadges(engine::GameObject& root) {
    using namespace BattleViewColors;
    mAttackBadge = &BoardShapes::AddBox(root, "AttackBG", {-55, -72, 0}, {48, 40}, kBadge, kBadgeOrder);
    mHitPointBadge = &BoardShapes::AddBox(root, "HpBG", {55, -72, 0}, {48, 40}, kBadge, kBadgeOrder);
    // The numbers are children of their badges, so they move and scale along with them; Punch has
    // to allow for that.
    mAttack = &BoardShapes::AddText(mAttackBadge->GetGameObject(), "Atk", {}, 34, kAttack, kLabelOrder);
    mHitPoints = &BoardShapes::AddText(mHitPointBadge->GetGameObject(), "Hp", {}, 34, kText, kLabelOrder);
}

void BoardUnitChip::BuildMarkers(engine::GameObject& root) {
    using namespace BattleViewColors;
    mSleepMarker = &BoardShapes::AddObject("Sleep", &root);
    // The offset sits on the text and not on the group object, so showing or hiding the group is
    // all SetSleeping has to do.
    BoardShapes::AddText(*mSleepMarker, "Zz", {62, 78, 0}, 28, kManaLit, kMarkerOrder).SetText("Zz");
    mSleepMarker->SetActive(false);
    mAfterAttackMarker = &BoardShapes::AddObject("AfterAttack", &root);
    BoardShapes::AddBox(*mAfterAttackMarker, "Mark", {-72, 82, 0}, {18, 18}, kMarker, kMarkerOrder);
    mAfterAttackMarker->SetActive(false);
    mPassiveIcon =
        &BoardShapes::AddBox(root, "Passive", {0, -72, 0}, {26, 26}, engine::Color::White(), kMarkerOrder);
    mPassiveIcon->GetGameObject().SetActive(false);
}

void BoardUnitChip::BuildBuffRow(engine::GameObject& root) {
    using namespace BattleViewColors;
    engine::GameObject& manager = BoardShapes::AddObject("BuffIcons", &root);
    mBuffIcons = &manager.AddComponent<UIBuffIconManager>();
    engine::GameObject& row = BoardShapes::AddObject("BuffListPanel", &manager);
    // The frame is 36 high, so a centre 20 above the body's top edge leaves a gap of 2 between
    // them.
    row.GetTransform().SetLocalPosition({0, kHeight / 2 + 20, 0});
    mBuffIcons->BuffListPanel = &row;
    mBuffIcons->BuffFrame =
        &BoardShapes::AddBox(row, "Frame", {}, {mBuffIcons->MinFrameSize, 36}, kBadge, kBadgeOrder);
    for (int k = 0; k < kBuffIconCount; ++k) {
        engine::GameObject& place = BoardShapes::AddObject("Buff" + std::to_string(k), &row);
        // Four places 30 apart give x of -45, -15, 15 and 45, centred on the row. The list below
        // receives them in that order, left to right.
        place.GetTransform().SetLocalPosition({-45 + 30 * static_cast<float>(k), 0, 0});
        UIBuffIcon& icon = place.AddComponent<UIBuffIcon>();
        icon.icon = &BoardShapes::AddBox(place, "Icon", {}, {26, 26}, engine::Color::White(), kLabelOrder);
        icon.remainTurnText = &BoardShapes::AddText(place, "Turns", {8, -10, 0}, 14, kText, kMarkerOrder);
        mBuffIcons->lBuffPosList.emplace_back(&icon);
    }
    row.SetActive(false);
}

void BoardUnitChip::DrawCard(const BoardUnit& unit) {
    // Set before the lookup, so a card without a row is tried once and not again on every stat
    // change.
    mCardDrawn = true;
    const CardWappingTable* row =
        unit.runtimeCard ? BattleTables::FindCard(unit.runtimeCard->cardIndex) : nullptr;
    if (!row) {
        return;
    }
    mName->SetText(BattleTables::GetText(row->table.name));
    CardArtDrawing drawing(mMask, mMaskMaterial);
    if (drawing.HasMask()) {
        drawing.TakeReference(CardMaskReference::ExpedirReferenceID());
    }
    // A missing art or chip background draws less; the unit's rules run all the same.
    UICardImage* art =
        drawing.PlaceArt(mContentsPanel, CardArtDrawing::Contests(row->table.imgInGame), false);
    // Without art the chip background is not tried either; the name set above stays.
    if (!art) {
        return;
    }
    mArt = art;
    if (CardArtDrawing::ReplaceUnder(mBgPanel, CardArtDrawing::ChipGrade(row->table.imgInGameBG), false)) {
        mChipBackground = mBgPanel->GetComponentInChildren<UICardBG>();
    }
}

UICardImage* BoardUnitChip::GetArt() const {
    return mArt.Get();
}

UICardBG* BoardUnitChip::GetChipBackground() const {
    return mChipBackground.Get();
}

void BoardUnitChip::ShowStats(std::int32_t atk, std::int32_t hp) {
    // The card is drawn on the first stats that arrive once the unit has a runtime card; until
    // then each call checks again and still shows the numbers.
    if (!mCardDrawn) {
        if (const BoardUnit* unit = GetGameObject().GetComponent<BoardUnit>(); unit && unit->runtimeCard) {
            DrawCard(*unit);
        }
    }
    mAttack->SetText(std::to_string(atk));
    mHitPoints->SetText(std::to_string(hp));
    // The shown values start out empty, so the first stats appear without a punch. Going from 3/5
    // to 3/2 afterwards punches only the hit points, and repeating 3/2 punches nothing.
    if (mShownAtk && *mShownAtk != atk) {
        Punch(*mAttack, *mAttackBadge);
    }
    if (mShownHp && *mShownHp != hp) {
        Punch(*mHitPoints, *mHitPointBadge);
    }
    // Stored only after both comparisons, which need the previous values.
    mShownAtk = atk;
    mShownHp = hp;
    mStatsText = mAttack->GetText() + "/" + mHitPoints->GetText();
}

void BoardUnitChip::Punch(WorldText& text, engine::SpriteRenderer& badge) {
    const auto punch = [](engine::Transform& transform, engine::Vector3 peak) {
        // A punch may arrive while the last one is still running. Killing that one and returning
        // to scale 1 keeps two sequences from driving the same scale and starts each punch from
        // the same size.
        engine::Tweens::Kill(transform.GetGameObject());
        transform.SetLocalScale({1, 1, 1});
        engine::Tweens::CreateSequence()
            .Append(engine::Tweens::LocalScale(transform, peak, 0.4f))
            .Append(engine::Tweens::LocalScale(transform, {1, 1, 1}, 0.2f));
    };
    punch(badge.GetTransform(), {2, 2, 2});
    // The text scales inside its badge, so the two multiply: at the peak the number stands at 2 x
    // 2.4 = 4.8 times its normal width and height.
    punch(text.GetTransform(), {2.4f, 2.4f, 2});
}

void BoardUnitChip::SetHighlighted(bool highlighted) {
    mGlow->SetEnabled(highlighted);
}

void BoardUnitChip::SetSleeping(bool sleeping) {
    // Kept besides the marker because PlaceOnSlot reads it to dim the body on its next run.
    mSleeping = sleeping;
    mSleepMarker->SetActive(sleeping);
}

void BoardUnitChip::SetAfterAttackMarker(bool shown) {
    mAfterAttackMarker->SetActive(shown);
}

bool BoardUnitChip::IsSleepMarkerShown() const {
    return mSleepMarker->IsActiveSelf();
}

bool BoardUnitChip::IsAfterAttackMarkerShown() const {
    return mAfterAttackMarker->IsActiveSelf();
}

bool BoardUnitChip::IsPassiveIconShown() const {
    return mPassiveIcon->GetGameObject().IsActiveSelf();
}

void BoardUnitChip::DrawPassive(bool shown) {
    const BoardUnit* unit = GetGameObject().GetComponent<BoardUnit>();
    const CardWappingTable* row =
        unit && unit->runtimeCard ? BattleTables::FindCard(unit->runtimeCard->cardIndex) : nullptr;
    std::shared_ptr<const engine::Sprite> sprite;
    // Only the first system effect picks the icon: the death icon if its timing is Dead, the
    // common one for any other timing. Later entries have no say.
    if (shown && row && !row->lUnitSystemEffectData.empty()) {
        const bool onDeath = row->lUnitSystemEffectData.front().eSystemEffectTimingType ==
                             UnitRepeatPassiveSystemEffectTimingType::Dead;
        sprite = CardSpriteBook::Load(std::string(kPassiveIcons) +
                                      (onDeath ? "icon_passive_death" : "icon_passive") + ".png");
    }
    if (sprite) {
        mPassiveIcon->SetSprite(sprite);
    }
    // Visibility follows the loaded sprite and not the request, so an icon that fails to load is
    // hidden instead of leaving the previous one or a blank box.
    SetShown(&mPassiveIcon->GetGameObject(), sprite != nullptr);
}

void BoardUnitChip::DrawBuffs(const StatManager& stats) {
    mBuffIcons->DrawBuffUI(stats);
}

void BoardUnitChip::ShowEffect(std::int32_t effectId) {
    BattleEffects::Show(effectId, GetGameObject());
}

// Only fills in the lunge; the chip starts moving in AdvanceLunge from Update, after the delay
// that belongs to the trigger.
void BoardUnitChip::PlayLunge(const UnitBase& target, std::string_view trigger, std::int32_t hitEffect) {
    const BoardUnit* attacker = GetGameObject().GetComponent<BoardUnit>();
    if (!attacker) {
        return;
    }
    // A target that is not a board unit leaves the slot empty, aims at its side's player area and
    // has no chip to flash.
    const auto* targetUnit = dynamic_cast<const BoardUnit*>(&target);
    const BattleBoardLayout layout(BattleTables::GetSystemConf().slotMax);
    std::optional<std::int32_t> targetSlot;
    engine::Vector3 targetPosition = SidePosition(target.isMyteam);
    if (targetUnit) {
        targetSlot = targetUnit->fieldSlotIndex;
        targetPosition = layout.UnitSlotPosition(target.isMyteam, targetUnit->fieldSlotIndex);
    }
    const BEConfiguration& conf = BattleTables::GetSystemConf();
    Lunge lunge;
    lunge.from = GetTransform().GetPosition();
    lunge.to = CombatAnimation::LungePoint(attacker->isMyteam, attacker->fieldSlotIndex, target.isMyteam,
                                           targetSlot, targetPosition);
    lunge.delay = CombatAnimation::StartDelay(trigger);
    lunge.out = conf.unitAttackMoveTime;
    lunge.back = conf.unitAttackReturnTime;
    lunge.hitEffect = hitEffect;
    lunge.target = targetUnit ? targetUnit->GetGameObject().GetComponent<BoardUnitChip>() : nullptr;
    mLunge = lunge;
}

void BoardUnitChip::Strike(Lunge& lunge) {
    // Marks the lunge first, so the hit is shown once although AdvanceLunge passes this point on
    // every frame of the way back.
    lunge.struck = true;
    if (BoardUnitChip* struck = lunge.target.Get()) {
        struck->FlashDamage();
    }
    if (engine::Transform* parent = GetTransform().GetParent()) {
        // Shown on the parent, in its local space, so the effect stays at the point of impact
        // while the chip travels back. A chip without a parent shows none.
        BattleEffects::Show(lunge.hitEffect, parent->GetGameObject(),
                            parent->InverseTransformPoint(lunge.to));
    }
}

// Runs through waiting, going out, striking and returning on a single clock. With a delay of 0.2,
// 0.3 out and 0.2 back, an elapsed 0.1 still waits, 0.35 is halfway out, 0.5 strikes and 0.7 ends
// it.
void BoardUnitChip::AdvanceLunge(float deltaSeconds) {
    Lunge& lunge = *mLunge;
    lunge.elapsed += deltaSeconds;
    const float t = lunge.elapsed - lunge.delay;
    if (t < 0) {
        return;
    }
    // This test also keeps the division sound: with an out time of zero it is never true, and the
    // chip goes straight to the strike.
    if (t < lunge.out) {
        GetTransform().SetPosition(lunge.from + (lunge.to - lunge.from) * EaseInSine(t / lunge.out));
        return;
    }
    // Kept apart from the outward branch, so a long frame that skips the whole way out still lands
    // the hit.
    if (!lunge.struck) {
        Strike(lunge);
    }
    const float back = t - lunge.out;
    if (back < lunge.back) {
        GetTransform().SetPosition(lunge.to + (lunge.from - lunge.to) * EaseOutSine(back / lunge.back));
        return;
    }
    GetTransform().SetPosition(lunge.from);
    // Has to come last, since the local reference points into the optional that this empties. With
    // it empty, PlaceOnSlot takes over the position again.
    mLunge.reset();
}

void BoardUnitChip::FlashDamage() {
    // Zero or more means a flash is running and a negative value means none, so a new hit restarts
    // the flash from its beginning.
    mTintElapsed = 0;
}

void BoardUnitChip::FlyAway(engine::Vector3 to, float delay, float seconds) {
    // Drops any lunge under way, which would otherwise set the position after the flight in the
    // same Update.
    mLunge.reset();
    mFlight = Flight{GetTransform().GetPosition(), to, delay, seconds};
}

// Leaves the flight set after arrival: the clamp holds the chip at its destination, and
// PlaceOnSlot does not pull it back while a flight exists.
void BoardUnitChip::AdvanceFlight(float deltaSeconds) {
    Flight& flight = *mFlight;
    flight.elapsed += deltaSeconds;
    if (flight.elapsed < flight.delay) {
        return;
    }
    if (!flight.started) {
        // It leaves from wherever it stands when the move begins.
        flight.started = true;
        flight.from = GetTransform().GetPosition();
    }
    // A duration of zero or less jumps to the end as soon as the delay is over. With a delay of
    // 0.5 and 1 second of flight, an elapsed 1.0 gives t = 0.5 and about 0.71 of the way.
    const float t =
        flight.seconds > 0 ? engine::Mathf::Clamp01((flight.elapsed - flight.delay) / flight.seconds) : 1.0f;
    // Out-sine: fast away from the slot, slow into the point.
    const float eased = std::sin(t * std::numbers::pi_v<float> / 2);
    GetTransform().SetPosition(flight.from + (flight.to - flight.from) * eased);
}

void BoardUnitChip::Update() {
    const float delta = engine::Time::DeltaTime();
    if (mFlight) {
        AdvanceFlight(delta);
    }
    if (mLunge) {
        AdvanceLunge(delta);
    }
    if (mTintElapsed >= 0) {
        mTintElapsed += delta;
        // The flash rises for one kTintSeconds and fades for another, then -1 switches it off.
        if (mTintElapsed >= 2 * kTintSeconds) {
            mTintElapsed = -1;
        }
    }
}

engine::Color BoardUnitChip::GetBodyColor() const {
    return mBody->GetColor();
}

void BoardUnitChip::LateUpdate() {
    PlaceOnSlot();
}

void BoardUnitChip::PlaceOnSlot() {
    const BoardUnit* unit = GetGameObject().GetComponent<BoardUnit>();
    // Slots count from 1 here; at zero or below, position, colour and name are all left as they
    // are.
    if (!unit || unit->fieldSlotIndex <= 0) {
        return;
    }
    if (!mLunge && !mFlight) {
        const BattleBoardLayout layout(BattleTables::GetSystemConf().slotMax);
        GetTransform().SetPosition(layout.UnitSlotPosition(unit->isMyteam, unit->fieldSlotIndex));
    }
    const engine::Color team = unit->isMyteam ? BattleViewColors::kLocalTeam : BattleViewColors::kOtherTeam;
    // Asleep, the team colour is mixed half and half with the slot colour: local (0.20, 0.45,
    // 0.85) becomes (0.20, 0.355, 0.535).
    engine::Color body = mSleeping ? team * 0.5f + BattleViewColors::kSlot * 0.5f : team;
    if (mTintElapsed >= 0) {
        // The weight climbs from 0 to 1 and falls back: 0.5 at half of kTintSeconds, 1 at the
        // whole and 0.5 again at one and a half. It mixes into a colour computed anew each time,
        // so tints do not build up.
        const float k = mTintElapsed < kTintSeconds ? mTintElapsed / kTintSeconds
                                                    : 1 - (mTintElapsed - kTintSeconds) / kTintSeconds;
        body = body * (1 - k) + kDamageTint * k;
    }
    mBody->SetColor(body);
    // Fills in the name for a unit whose card has not been drawn through ShowStats, retrying each
    // frame while the text is empty.
    if (mName->GetText().empty()) {
        mName->SetText(CardName(*unit));
    }
}
