#pragma once

// The battle tutorial's step window as the battle reads and closes it.
class IBattleTutorialWindow {
public:
    virtual ~IBattleTutorialWindow() = default;
    virtual bool IsTouchBlock() const = 0;
    // A card was used: a step waiting for one closes.
    virtual void OnCardUsed() = 0;
};
