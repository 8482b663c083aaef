#pragma once

#include <string_view>

#include "engine/core/Math.h"

// Registers the card views' templates and sprites under their asset paths for every card of the card table:
// the hand cards, the grade backgrounds and frames (also their "_UI" forms), the card and chip art, the chip
// backgrounds, the star, thumbnail and buff icon sprites. Plain shapes stand in for the pictures.
class CardTemplates {
public:
    // Hand card sizes in world units.
    static constexpr float kCardWidth = 150;
    static constexpr float kCardHeight = 210;
    // Where the art shows on a card: its mask, relative to the card's centre.
    static constexpr float kArtY = 30;
    static constexpr float kArtWidth = 130;
    static constexpr float kArtHeight = 110;

    static void RegisterAll();
    // The colour a card background template of that name is drawn in.
    static engine::Color BackgroundColor(std::string_view name);
};
