#pragma once

#include <cstdint>
#include <vector>

#include "battle/RuntimeCard.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class GameObject;
class SpriteRenderer;
}  // namespace engine
class UICardInfoSecondaryTooltip;
class UICardItem3D;
class WorldText;
struct CardWappingTable;

// A card's information in battle: its full card with live values, name, agility gauge, the description
// entry and one entry per keyword, and the card it summons. The entries show two frames after a draw, laid
// out to one side of the card.
class UICardInfoTooltip : public engine::Behaviour {
public:
    enum class EntryPivot { Left, Right };

    struct CardBlock {
        engine::Ref<UICardItem3D> card;
        engine::Ref<WorldText> name;
        std::vector<engine::Ref<engine::SpriteRenderer>> gauge;
        engine::Ref<engine::GameObject> speedPanel;
        engine::Ref<engine::GameObject> magicTitlePanel;
    };
    static constexpr float kGaugeDimAlpha = 0.3f;

    CardBlock mMain;
    engine::Ref<engine::GameObject> mNamePanel;
    engine::Ref<engine::GameObject> mSecondaryCardPanel;
    CardBlock mSecondary;
    engine::Ref<engine::GameObject> mCardInfoSecondaryTooltipListPanel;
    // Entry 0 is the description, the others keywords.
    std::vector<engine::Ref<UICardInfoSecondaryTooltip>> mUICardInfoSecondaryTooltipList;
    // Everything the tooltip draws, at its built scale: once laid out it is kept inside the view camera's
    // view, when one is given.
    engine::Ref<engine::GameObject> mContent;
    engine::Vector3 mContentScale{1, 1, 1};
    engine::Ref<engine::Camera> mViewCamera;

    void Init(const RuntimeCardPtr& sCard, std::int32_t Slot);
    void SetPivot(EntryPivot pivot);
    EntryPivot GetPivot() const { return mPivot; }
    std::int32_t GetSlot() const { return mSlot; }
    const RuntimeCardPtr& GetCard() const { return mCard; }

    // Gauge sprite i shows fully below the agility, dimmed from it on.
    static void DrawGauge(const CardBlock& block, const CardWappingTable& row);

    void Start() override;
    void OnDisable() override;

private:
    void DrawUI();
    void DrawSummonedCard(const CardWappingTable& row);
    engine::Routine updatePostion();
    void LayOutEntries();

    std::vector<engine::Vector3> mTooltipTitlePostion;
    EntryPivot mPivot = EntryPivot::Left;
    std::int32_t mSlot = -1;
    RuntimeCardPtr mCard;
    RuntimeCardPtr mSummonedCard;
    bool mPositionsRecorded = false;
};
