#pragma once

#include <cstdint>

// A side's zones; the same values number the side's zone anchors on the battle screen. Only Deck, Hand, Board
// and Dead ever hold cards.
enum class CardZoneType : std::int32_t {
    Deck = 0,
    Player = 1,
    Hand = 2,
    Board = 3,
    Dead = 4,
    HandZone_Ani_Postion = 5,
    GetCard_Ani_Postion = 6,
    UsedMagic = 7,
};

inline constexpr CardZoneType kAllCardZoneTypes[] = {
    CardZoneType::Deck,
    CardZoneType::Player,
    CardZoneType::Hand,
    CardZoneType::Board,
    CardZoneType::Dead,
    CardZoneType::HandZone_Ani_Postion,
    CardZoneType::GetCard_Ani_Postion,
    CardZoneType::UsedMagic,
};
