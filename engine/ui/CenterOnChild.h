#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::ui {

class ScrollView;

// Springs the scroll view above it so that the child closest to the panel's centre (where the momentum
// would carry the content) comes to rest there. It recentres when it starts or is enabled, and when a drag of
// the scroll view or of one of its bars ends. A swipe longer than the next-page threshold moves on by one
// child instead.
class CenterOnChild : public Behaviour {
public:
    using CenterHandler = std::function<void(GameObject&)>;

    float GetSpringStrength() const { return mSpringStrength; }
    void SetSpringStrength(float strength) { mSpringStrength = strength; }
    // Screen pixels of swipe past which the next or previous child is centred; 0 turns paging off.
    float GetNextPageThreshold() const { return mNextPageThreshold; }
    void SetNextPageThreshold(float pixels) { mNextPageThreshold = pixels; }
    // Called when the centring spring comes to rest (one handler, assigned).
    void SetOnFinished(std::function<void()> handler) { mOnFinished = std::move(handler); }
    // Called with the object being centred as soon as it is chosen (one handler, assigned).
    void SetOnCenter(CenterHandler handler) { mOnCenter = std::move(handler); }

    GameObject* GetCenteredObject() const { return mCenteredObject.Get(); }
    ScrollView* GetScrollView() const { return mScrollView.Get(); }

    virtual void Recenter();
    // Springs the scroll view so that the target sits at its panel's centre.
    void CenterOn(Transform& target);

    void Start() override {
        mStarted = true;
        Recenter();
    }
    void OnEnable() override;

protected:
    // Finds the scroll view among this object and its parents and hooks into it; warns and disables this
    // component when there is none.
    bool FindScrollView();
    // The panel's centre less the way the scroll view's momentum would still carry the content.
    Vector3 PickingPoint() const;
    // The active child nearest the point; null when no child is active.
    Transform* ClosestChild(Vector3 worldPoint) const;
    // The current touch's swipe along the scroll view's axis (positive to the right or up); false when no
    // touch is in progress or paging is off.
    bool SwipeDelta(float& delta) const;

private:
    Ref<ScrollView> mScrollView;
    Ref<GameObject> mCenteredObject;
    float mSpringStrength = 8;
    float mNextPageThreshold = 0;
    bool mStarted = false;
    std::function<void()> mOnFinished;
    CenterHandler mOnCenter;
};

}  // namespace engine::ui
