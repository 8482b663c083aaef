/*
 * Recenter picks a child of this object and CenterOn springs the parent scroll view until that
 * child sits at the panel's centre. The pick is the active child closest to the centre, adjusted
 * for remaining momentum, unless a long enough swipe pages from the child centred last.
 * FindScrollView must succeed first, since the picking helpers use the view it stores without
 * checking it.
 */
#include "engine/ui/CenterOnChild.h"

#include <exception>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Spring.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UITouch.h"

namespace engine::ui {
namespace {

float SqrDistance(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

Vector3 InParentSpace(const Transform& transform, Vector3 world) {
    // Without a parent, world space already is the parent space.
    const Transform* parent = transform.GetParent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

Vector3 PanelCentre(const Panel& panel) {
    const auto corners = panel.GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

void CenterOnChild::OnEnable() {
    // The first recentring waits for Start, when the children are in place.
    if (mStarted) {
        Recenter();
    }
}

bool CenterOnChild::FindScrollView() {
    // The early return also keeps the handlers below from being added to the same bars at each
    // recentring.
    if (mScrollView) {
        return true;
    }
    ScrollView* scrollView = GetGameObject().GetComponentInParent<ScrollView>();
    if (!scrollView) {
        Debug::LogWarning("CenterOnChild needs a scroll view on a parent object", &GetGameObject());
        SetEnabled(false);
        return false;
    }
    mScrollView = Ref<ScrollView>(scrollView);
    scrollView->SetCenterOnChild(this);
    // The handler holds a Ref rather than a bare pointer, because a bar can outlive this
    // component.
    const Ref<CenterOnChild> self(this);
    for (ProgressBar* bar : {scrollView->GetHorizontalScrollBar(), scrollView->GetVerticalScrollBar()}) {
        if (bar) {
            bar->GetOnDragFinished().push_back([self] {
                if (CenterOnChild* center = self.Get(); center && center->IsActiveAndEnabled()) {
                    center->Recenter();
                }
            });
        }
    }
    return true;
}

// Needs a scroll view with a panel. The centre is shifted against the movement still to come: a
// carried x of 300 moves the point 3 to the left, favouring children about to drift into the
// centre.
Vector3 CenterOnChild::PickingPoint() const {
    const ScrollView& scrollView = *mScrollView.Get();
    Vector3 momentum = scrollView.GetCurrentMomentum() * scrollView.GetMomentumAmount();
    const Vector3 carried = Spring::Dampen(momentum, ScrollView::kMomentumDamping, 2);
    return PanelCentre(*scrollView.GetPanel()) - carried * 0.01f;
}

// Squared distances order the same way as real ones, so no root is taken. On a tie the earlier
// sibling wins; with no active child the result is null.
Transform* CenterOnChild::ClosestChild(Vector3 worldPoint) const {
    Transform* closest = nullptr;
    float closestDistance = std::numeric_limits<float>::max();
    const Transform& self = GetTransform();
    for (int i = 0; i < self.GetChildCount(); ++i) {
        Transform* child = self.GetChild(i);
        if (!child->GetGameObject().IsActiveInHierarchy()) {
            continue;
        }
        const float distance = SqrDistance(child->GetPosition(), worldPoint);
        if (distance < closestDistance) {
            closest = child;
            closestDistance = distance;
        }
    }
    return closest;
}

// Returns false and leaves delta alone when paging is off (threshold of zero or less) or no touch
// is current.
bool CenterOnChild::SwipeDelta(float& delta) const {
    const UITouch* touch = UICamera::GetCurrentTouch();
    if (mNextPageThreshold <= 0 || !touch) {
        return false;
    }
    const Vector3 swipe = GetTransform().GetRotation() * Vector3{touch->totalDelta.x, touch->totalDelta.y, 0};
    switch (mScrollView->GetMovement()) {
        case ScrollView::Movement::Horizontal:
            delta = swipe.x;
            break;
        case ScrollView::Movement::Vertical:
            // Negated so that an upward swipe, like one to the left, gives a negative delta and
            // pages to the next child.
            delta = -swipe.y;
            break;
        case ScrollView::Movement::Unrestricted:
            delta = swipe.Magnitude();
            break;
    }
    return true;
}

void CenterOnChild::Recenter() {
    // The order matters: FindScrollView fills mScrollView, which the next test dereferences.
    if (!FindScrollView() || !mScrollView->GetPanel() || GetTransform().GetChildCount() == 0) {
        return;
    }
    Transform* target = ClosestChild(PickingPoint());
    float delta = 0;
    GameObject* centered = mCenteredObject.Get();
    if (centered && SwipeDelta(delta) && Mathf::Abs(delta) > mNextPageThreshold) {
        // Page from the child centred before the swipe, one step against the swipe's direction in the list.
        const Transform& current = centered->GetTransform();
        // A centred object since moved to another parent has no usable index here, so the closest
        // child stands.
        if (current.GetParent() == &GetTransform()) {
            // With a threshold of 50, a horizontal swipe of -80 from child 2 picks child 3.
            const int index = current.GetSiblingIndex() + (delta > 0 ? -1 : 1);
            if (index >= 0 && index < GetTransform().GetChildCount() &&
                GetTransform().GetChild(index)->GetGameObject().IsActiveInHierarchy()) {
                target = GetTransform().GetChild(index);
            } else {
                // Past either end, or next to an inactive neighbour, the view springs back to the
                // child it was on.
                target = &centered->GetTransform();
            }
        }
    }
    if (target) {
        CenterOn(*target);
    }
}

void CenterOnChild::CenterOn(Transform& target) {
    ScrollView* scrollView = mScrollView.Get();
    if (!scrollView || !scrollView->GetPanel()) {
        return;
    }
    Transform& viewTransform = scrollView->GetTransform();
    // Both points are taken into the space of the view's local position, so their difference can
    // be subtracted from it: a child at x 300 and a centre at 100 give 200, moving a view at -50
    // to -250.
    const Vector3 offset =
        scrollView->ConstrainToMovement(InParentSpace(viewTransform, target.GetPosition()) -
                                        InParentSpace(viewTransform, PanelCentre(*scrollView->GetPanel())));
    // Leftover momentum would otherwise keep moving the view while the spring pulls it.
    scrollView->SetCurrentMomentum({});
    SpringPanel::Begin(scrollView->GetGameObject(), viewTransform.GetLocalPosition() - offset,
                       mSpringStrength)
        .SetOnFinished(mOnFinished);
    // Stored before the callback runs, so that the next swipe pages from this child even if the
    // callback throws.
    mCenteredObject = Ref<GameObject>(&target.GetGameObject());
    if (mOnCenter) {
        try {
            mOnCenter(target.GetGameObject());
        } catch (const std::exception& exception) {
            Debug::LogException(exception, &GetGameObject());
        }
    }
}

}  // namespace engine::ui
