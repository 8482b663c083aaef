/*
 * Turns anchor types, slot numbers and units into board coordinates. GetVFXPoint answers object
 * points from the caller's PointObjects and sends the other types through MirroredForOwner to the
 * kAnchors table, while PositionOf takes a side to its player area and a board unit to its slot.
 * Whatever has no place comes back as an empty optional.
 */
#include "battle/BattleBoardLayout.h"

#include <array>

#include "battle/BoardSlotRegistry.h"
#include "battle/BoardUnitBase.h"
#include "battle/EffectTargetKinds.h"
#include "battle/Player.h"
#include "tables/TableEnums.h"

namespace {

constexpr float kUnitRowY = 150.0f;
constexpr float kSlotSpacing = 220.0f;
// Types 1 to 12 come in pairs, the odd one for the local side and the even one after it for the
// other; 13, the centre, has no partner.
constexpr std::int32_t kLastMirroredAnchor = 12;

// Indexed by anchor type; entry 0 stands for NONE and is never answered.
constexpr std::array<engine::Vector3, 14> kAnchors{{
    {0, 0, 0},
    {0, -420, 0},        // MY_PLAYER_AREA
    {0, 420, 0},         // OTHER_PLAYER_AREA
    {0, -kUnitRowY, 0},  // MY_BOARD_AREA
    {0, kUnitRowY, 0},   // OTHER_BOARD_AREA
    {760, -420, 0},      // MY_PLAYER_MANA_AREA
    {760, 420, 0},       // OTHER_PLAYER_MANA_AREA
    {-600, -200, 0},     // MY_PLAYER_USECARD_AREA
    {-600, 200, 0},      // OTHER_PLAYER_USECARD_AREA
    {0, -300, 0},        // MY_PLAYER_LAUNCH_AREA
    {0, 300, 0},         // OTHER_PLAYER_LAUNCH_AREA
    {0, -520, 0},        // MY_PLAYER_HAND_AREA
    {0, 520, 0},         // OTHER_PLAYER_HAND_AREA
    {0, 0, 0},           // BOARD_CENTER
}};

}  // namespace

std::optional<engine::Vector3> BattleBoardLayout::AnchorPosition(std::int32_t type) {
    if (type <= 0 || type >= static_cast<std::int32_t>(kAnchors.size())) {
        return std::nullopt;
    }
    return kAnchors[static_cast<std::size_t>(type)];
}

std::int32_t BattleBoardLayout::MirroredForOwner(std::int32_t type, bool cardOfLocalTeam) {
    if (cardOfLocalTeam || type < 1 || type > kLastMirroredAnchor) {
        return type;
    }
    // An enemy card's 3 becomes 4 and its 12 becomes 11.
    return type % 2 == 1 ? type + 1 : type - 1;
}

engine::Vector3 BattleBoardLayout::UnitSlotPosition(bool bMyTeam, std::int32_t unitSlot) const {
    // The centre is the mean slot number: with 7 slots it is 4, so slot 1 lies at x = -660 and
    // slot 4 at 0; with 6 it is 3.5, and slots 3 and 4 lie at -110 and 110.
    const float centre = static_cast<float>(mSlotMax + 1) / 2.0f;
    const float x = (static_cast<float>(unitSlot) - centre) * kSlotSpacing;
    return {x, bMyTeam ? -kUnitRowY : kUnitRowY, 0};
}

std::optional<engine::Vector3> BattleBoardLayout::PositionOf(const UnitBase& unit,
                                                             const BoardSlotRegistry& slots) const {
    if (EffectTargetKinds::AsPlayer(&unit)) {
        const auto area = unit.isMyteam ? InGameVFXTransformPointType::MY_PLAYER_AREA
                                        : InGameVFXTransformPointType::OTHER_PLAYER_AREA;
        return AnchorPosition(static_cast<std::int32_t>(area));
    }
    const std::int32_t slot = slots.FindUnitTouchPointIndex(unit.isMyteam, &unit);
    // Slots count from 1, so an index of 0 or less means no slot.
    if (slot <= 0) {
        return std::nullopt;
    }
    return UnitSlotPosition(unit.isMyteam, slot);
}

std::optional<engine::Vector3> BattleBoardLayout::GetVFXPoint(std::int32_t type,
                                                              const PointObjects& objects) const {
    switch (static_cast<InGameVFXTransformPointType>(type)) {
        case InGameVFXTransformPointType::NONE:
            return std::nullopt;
        case InGameVFXTransformPointType::CARD_POINT:
            return objects.card;
        case InGameVFXTransformPointType::SUMMON_UNIT_POINT:
            return objects.summonUnit;
        case InGameVFXTransformPointType::TARGET:
            return objects.target;
        default:
            // Mirroring leaves out-of-range types as they are, so AnchorPosition still answers
            // them with none.
            return AnchorPosition(MirroredForOwner(type, objects.cardOfLocalTeam));
    }
}
