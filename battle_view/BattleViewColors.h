#pragma once

#include "engine/core/Math.h"

// The battle screen's palette and draw orders: plain shapes stand in for its art.
namespace BattleViewColors {

inline constexpr engine::Color kBoard{0.12f, 0.16f, 0.14f, 1};
inline constexpr engine::Color kLocalTeam{0.20f, 0.45f, 0.85f, 1};
inline constexpr engine::Color kOtherTeam{0.80f, 0.25f, 0.25f, 1};
inline constexpr engine::Color kCardFace{0.85f, 0.80f, 0.65f, 1};
inline constexpr engine::Color kCardBack{0.30f, 0.22f, 0.40f, 1};
inline constexpr engine::Color kPlayable{0.30f, 0.95f, 0.40f, 1};
inline constexpr engine::Color kText{1, 1, 1, 1};
inline constexpr engine::Color kDarkText{0.1f, 0.1f, 0.1f, 1};
inline constexpr engine::Color kAttack{0.95f, 0.75f, 0.20f, 1};
inline constexpr engine::Color kHitPoints{0.85f, 0.20f, 0.20f, 1};
// Behind a card's or a chip's numbers.
inline constexpr engine::Color kBadge{0.1f, 0.1f, 0.12f, 1};
inline constexpr engine::Color kManaLit{0.25f, 0.60f, 1.00f, 1};
inline constexpr engine::Color kManaSpent{0.15f, 0.20f, 0.30f, 1};
inline constexpr engine::Color kManaCost{1.00f, 1.00f, 0.50f, 1};
inline constexpr engine::Color kSurfaceDrop{0.30f, 0.90f, 0.40f, 0.35f};
inline constexpr engine::Color kSurfaceTarget{0.95f, 0.30f, 0.30f, 0.35f};
inline constexpr engine::Color kSurfaceHover{1.00f, 1.00f, 1.00f, 0.45f};
inline constexpr engine::Color kRangeEmpty{1.00f, 0.85f, 0.20f, 0.30f};
inline constexpr engine::Color kRangeOccupied{1.00f, 0.15f, 0.10f, 0.50f};
inline constexpr engine::Color kSlot{0.20f, 0.26f, 0.22f, 1};
inline constexpr engine::Color kButton{0.85f, 0.60f, 0.15f, 1};
inline constexpr engine::Color kButtonOff{0.35f, 0.35f, 0.35f, 1};
inline constexpr engine::Color kArrow{1.00f, 0.85f, 0.20f, 1};
inline constexpr engine::Color kDamageFlash{0.90f, 0.05f, 0.05f, 0.30f};

// Sorting orders, back to front.
inline constexpr int kBoardOrder = 0;
inline constexpr int kSlotOrder = 1;
inline constexpr int kSurfaceOrder = 2;
inline constexpr int kUnitOrder = 10;
inline constexpr int kHandOrder = 20;
// Each hand card draws in a band of its own, later places over earlier ones and a lifted card over all.
inline constexpr int kHandCardOrderSpan = 8;
inline constexpr int kLiftedCardOrder = kHandOrder + 1 + kHandCardOrderSpan * 11;
inline constexpr int kHudOrder = 120;
inline constexpr int kArrowOrder = 140;
// Card information stands over everything on the board.
inline constexpr int kTooltipOrder = 200;

}  // namespace BattleViewColors
