#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widget.h"

namespace engine {
class Camera;
}

namespace engine::ui {

// Keeps its object at a side or corner of a container widget, else of the screen seen through the UI camera:
// at the side's point, moved by a fraction of the container's size and by a pixel offset in the parent's
// units.
class Anchor : public Behaviour {
public:
    Pivot GetSide() const { return mSide; }
    void SetSide(Pivot side) { mSide = side; }
    Vector2 GetRelativeOffset() const { return mRelativeOffset; }
    void SetRelativeOffset(Vector2 offset) { mRelativeOffset = offset; }
    Vector2 GetPixelOffset() const { return mPixelOffset; }
    void SetPixelOffset(Vector2 offset) { mPixelOffset = offset; }
    void SetContainer(Widget* container) { mContainer = container; }
    // Without one, the first camera that sees the object's layer.
    void SetUICamera(Camera* camera) { mCamera = camera; }
    // Place once, at the first update after start, then stop.
    bool GetRunOnlyOnce() const { return mRunOnlyOnce; }
    void SetRunOnlyOnce(bool once) { mRunOnlyOnce = once; }

    // Moves the object into place now.
    void Apply();

    void Update() override;

private:
    Camera* FindCamera() const;

    Pivot mSide = Pivot::Center;
    Vector2 mRelativeOffset{};
    Vector2 mPixelOffset{};
    Ref<Widget> mContainer;
    Ref<Camera> mCamera;
    bool mRunOnlyOnce = true;
};

}  // namespace engine::ui
