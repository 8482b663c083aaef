#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "battle/RuntimeCard.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class BattleStageManager;
class UICardInfoTooltip;
class UICardItem;

enum class InGameCardInfoTooltipType { HandCard = 1, BoardUnit = 2, OtherPlayer_UseCard = 3 };

// The battle's card information under the finger: the detail tooltip of a hand card, the tooltip beside a
// board unit and the tooltip of the card the opponent just played. It lifts the hand card being looked at
// (not in a replay) and lowers it again. Its object maps UI root units onto the board camera's view, so a
// tooltip placed at a viewport point stands over that point of the board.
class UICardInfoTooltipManager : public engine::Behaviour {
public:
    static constexpr float kLiftZ = 1.3f;
    static constexpr std::int32_t kLiftSound = 15009;
    static constexpr float kLiftSeconds = 0.1f;

    engine::Ref<UICardInfoTooltip> detailCardInfo;
    engine::Ref<UICardInfoTooltip> simpleardInfo;
    engine::Ref<UICardInfoTooltip> chipInfo;
    // One anchor per unit slot of each side, slot 1 first.
    std::vector<engine::Ref<engine::GameObject>> MyBoardSimpleInfoPosList;
    std::vector<engine::Ref<engine::GameObject>> OtherBoardSimpleInfoPosList;
    engine::Ref<engine::GameObject> OtherUserUseCardSimpleInfoPos;
    engine::Ref<engine::GameObject> HandCardInfoPos;
    InGameCardInfoTooltipType eTooltipType = InGameCardInfoTooltipType::HandCard;

    // The touch-point slot of a board unit's card, 0 when it has none.
    using SlotFinder = std::function<std::int32_t(const RuntimeCard&)>;
    // The slots of the driver's touch points.
    static SlotFinder SlotsOf(engine::Ref<BattleStageManager> driver);

    // isReplay answers whether the battle is a replay (none: it is not); the camera is the board's.
    void Init(SlotFinder findSlot, engine::Ref<engine::Camera> mainCamera,
              std::function<bool()> isReplay = nullptr);

    void ShowCardInfo(InGameCardInfoTooltipType eType, UICardItem* sCardItem, const RuntimeCardPtr& sCard);
    void HideCardInfo(bool bOtherUseCard);
    void HideOnlyDetailCardInfo();
    UICardItem* GetLiftedCard() const { return mCardItem.Get(); }

    // The board unit tooltip's anchor of that side's slot; none for a slot the list does not reach.
    engine::GameObject* BoardAnchor(bool myTeam, std::int32_t slot) const;

    void LateUpdate() override;

private:
    // A replay never lifts a card, so it lowers none on showing; hiding lowers it in any case.
    void LowerLiftedCard(bool evenInReplay);
    void ShowBoardUnitInfo(const RuntimeCardPtr& sCard);
    bool IsReplay() const;
    // The UI root units across the view's height.
    static float ActiveHeight();

    SlotFinder mFindSlot;
    engine::Ref<engine::Camera> mCamera;
    engine::Ref<UICardItem> mCardItem;
    std::function<bool()> mIsReplay;
};
