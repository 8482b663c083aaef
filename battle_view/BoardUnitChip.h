#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/IBoardUnitView.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine
class BoardUnit;
class SortingBand;
class UIBuffIconManager;
class UICardBG;
class UICardImage;
class WorldText;

// A board unit's chip: its card art cut by the chip's mask over the chip background of its grade, on a plate
// in its team's colour, with ATK and HP badges that punch when a value changes, the glow, sleep and
// after-attack markers, the passive icon and the buff icon row, standing on the unit's slot. Its lunge moves
// the chip in the seconds the rules wait for. It draws what the unit's rules report through its view and
// decides nothing; a missing art or chip template only draws less.
class BoardUnitChip : public engine::Behaviour {
public:
    static constexpr const char* kTemplateFolder = "VK_Prefabs/Chip/";
    static constexpr float kWidth = 180;
    static constexpr float kHeight = 200;
    static constexpr float kTintSeconds = 0.125f;
    static constexpr engine::Color kDamageTint{1, 0, 0, 1};

    // The view the unit's rules call; it draws on this chip while the chip lives.
    std::unique_ptr<IBoardUnitView> MakeView();
    // Registers the chip template of that name: the unit made from it carries the chip's view.
    static void RegisterTemplate(const std::string& chipName);

    void ShowStats(std::int32_t atk, std::int32_t hp);
    void SetHighlighted(bool highlighted);
    void SetSleeping(bool sleeping);
    void SetAfterAttackMarker(bool shown);
    void DrawPassive(bool shown);
    void DrawBuffs(const StatManager& stats);
    void ShowEffect(std::int32_t effectId);
    void PlayLunge(const UnitBase& target, std::string_view trigger, std::int32_t hitEffect);
    // The target's tint while it is struck: red and back, 0.125 s each.
    void FlashDamage();
    // Leaves its slot for good after the delay: flies to the point in the seconds, easing out.
    void FlyAway(engine::Vector3 to, float delay, float seconds);
    bool IsFlyingAway() const { return mFlight.has_value(); }

    const std::string& GetStatsText() const { return mStatsText; }
    UICardImage* GetArt() const;
    UICardBG* GetChipBackground() const;
    UIBuffIconManager& GetBuffIcons() const { return *mBuffIcons; }
    bool IsSleepMarkerShown() const;
    bool IsAfterAttackMarkerShown() const;
    bool IsPassiveIconShown() const;
    bool IsLunging() const { return mLunge.has_value(); }
    engine::Color GetBodyColor() const;
    // Stands on the unit's slot (unless lunging or flying) in the team's colour: each frame, and at once
    // when an effect is shown on a unit placed in this frame.
    void PlaceOnSlot();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    struct Lunge {
        engine::Vector3 from;
        engine::Vector3 to;
        float delay = 0;
        float out = 0;
        float back = 0;
        float elapsed = 0;
        bool struck = false;
        std::int32_t hitEffect = 0;
        engine::Ref<BoardUnitChip> target;
    };

    struct Flight {
        engine::Vector3 from;
        engine::Vector3 to;
        float delay = 0;
        float seconds = 0;
        float elapsed = 0;
        bool started = false;
    };

    void AdvanceFlight(float deltaSeconds);
    void BuildBadges(engine::GameObject& root);
    void BuildMarkers(engine::GameObject& root);
    void BuildBuffRow(engine::GameObject& root);
    // The card's art and chip background, once the unit has its card.
    void DrawCard(const BoardUnit& unit);
    void AdvanceLunge(float deltaSeconds);
    void Strike(Lunge& lunge);
    void Punch(WorldText& text, engine::SpriteRenderer& badge);

    SortingBand* mBand = nullptr;
    engine::SpriteRenderer* mBody = nullptr;
    engine::SpriteRenderer* mGlow = nullptr;
    engine::GameObject* mBgPanel = nullptr;
    engine::GameObject* mContentsPanel = nullptr;
    engine::MeshRenderer* mMask = nullptr;
    std::shared_ptr<engine::Material> mMaskMaterial;
    WorldText* mName = nullptr;
    engine::SpriteRenderer* mAttackBadge = nullptr;
    engine::SpriteRenderer* mHitPointBadge = nullptr;
    WorldText* mAttack = nullptr;
    WorldText* mHitPoints = nullptr;
    engine::GameObject* mSleepMarker = nullptr;
    engine::GameObject* mAfterAttackMarker = nullptr;
    engine::SpriteRenderer* mPassiveIcon = nullptr;
    UIBuffIconManager* mBuffIcons = nullptr;
    engine::Ref<UICardImage> mArt;
    engine::Ref<UICardBG> mChipBackground;
    std::string mStatsText;
    std::optional<std::int32_t> mShownAtk;
    std::optional<std::int32_t> mShownHp;
    std::optional<Lunge> mLunge;
    std::optional<Flight> mFlight;
    float mTintElapsed = -1;
    bool mCardDrawn = false;
    bool mSleeping = false;
};
