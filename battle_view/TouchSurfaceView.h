#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

struct BoardSlot;
namespace engine {
class SpriteRenderer;
}

// The touch surface over one board slot: hidden, or shown in drop mode (a unit card is held) or target mode
// (a magic card is held), with its hover highlight. It draws and hit-tests; the click goes to the driver.
class TouchSurfaceView : public engine::Behaviour {
public:
    enum class Mode { Hidden, Drop, Target };

    // The slot lives in the board's registry for the whole battle.
    void Init(BoardSlot& slot, engine::Vector3 position, engine::Vector2 size);
    BoardSlot& GetSlot() const { return *mSlot; }
    engine::Vector3 GetPosition() const { return mPosition; }

    void SetMode(Mode mode);
    Mode GetMode() const { return mMode; }
    void SetHover(bool hover);
    bool IsHovered() const { return mHover; }
    bool Contains(engine::Vector3 world) const;

private:
    void Redraw();

    BoardSlot* mSlot = nullptr;
    engine::Vector3 mPosition;
    engine::Vector2 mSize;
    engine::SpriteRenderer* mPanel = nullptr;
    Mode mMode = Mode::Hidden;
    bool mHover = false;
};
