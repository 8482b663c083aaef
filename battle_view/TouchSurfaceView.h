#pragma once

#include <array>

#include "battle_view/TouchPointHints.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

struct BoardSlot;
namespace engine {
class SpriteRenderer;
}

// The touch surface over one board slot: hidden, shown in drop mode (a unit card is held) or target mode (a
// magic card is held) with its hover highlight and, over an own unit slot in drop mode, the hint arrows
// toward the opposite slots; or showing an attacking unit's range mark (plain on an empty slot, red on an
// occupied one), which takes no touch. It draws and hit-tests; the click goes to the driver.
class TouchSurfaceView : public engine::Behaviour {
public:
    enum class Mode { Hidden, Drop, Target, Range };

    // The slot lives in the board's registry for the whole battle.
    void Init(BoardSlot& slot, engine::Vector3 position, engine::Vector2 size);
    BoardSlot& GetSlot() const { return *mSlot; }
    engine::Vector3 GetPosition() const { return mPosition; }

    void SetMode(Mode mode);
    Mode GetMode() const { return mMode; }
    void SetHover(bool hover);
    bool IsHovered() const { return mHover; }
    // The range mark's look follows whether a unit stands on the slot now.
    void SetEnableAttackRangePanel(bool enable);
    bool IsRangeMarkRed() const { return mMode == Mode::Range && mRangeRed; }
    // Left, across and right; shown only while the surface is hovered.
    void SetHoverArrows(const std::array<TouchPointHints::ArrowPair, 3>& arrows);
    const std::array<TouchPointHints::ArrowPair, 3>& GetHoverArrows() const { return mArrows; }
    bool Contains(engine::Vector3 world) const;

private:
    void Redraw();

    BoardSlot* mSlot = nullptr;
    engine::Vector3 mPosition;
    engine::Vector2 mSize;
    engine::SpriteRenderer* mPanel = nullptr;
    std::array<engine::SpriteRenderer*, 3> mArrowMarks{};
    std::array<TouchPointHints::ArrowPair, 3> mArrows{};
    Mode mMode = Mode::Hidden;
    bool mHover = false;
    bool mRangeRed = false;
};
