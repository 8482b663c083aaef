#pragma once

#include "engine/core/Behaviour.h"

// Keeps the card views under its object drawn with their window: every renderer takes the sorting layer of
// the nearest panel, and the object's sorting band sits just above the panel's order, so a card draws over
// its window's sprites and keeps its own parts' order; the views are cut to the panel's clip. Followed every
// frame, since a window's order changes as windows open and close.
class CardViewSorting : public engine::Behaviour {
public:
    // Above the panel's own order: room below the card for what the cell draws behind it.
    static constexpr int kOverPanel = 10;

    void LateUpdate() override;
    void Start() override { LateUpdate(); }
};
