/*
 * Keeps the transform tree and converts between local and world placement along the parent links.
 * Local values are the source of truth; world setters convert into the parent's space and store
 * the local result. Each local change takes a new number from a shared counter, and kept world
 * values are reused while the highest number between the object and its root is the one they were
 * worked out for.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"

namespace engine {
namespace {

// A zero scale has no inverse; answering 0 avoids the infinity or NaN that a float division would
// give.
float SafeDivide(float value, float by) {
    return by == 0 ? 0 : value / by;
}

Vector3 Divide(Vector3 value, Vector3 by) {
    return {SafeDivide(value.x, by.x), SafeDivide(value.y, by.y), SafeDivide(value.z, by.z)};
}

Transform* FindDirectChild(const Transform& parent, std::string_view name) {
    for (int i = 0; i < parent.GetChildCount(); ++i) {
        Transform* child = parent.GetChild(i);
        if (child->GetName() == name) {
            return child;
        }
    }
    return nullptr;
}

}  // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == mParent) {
        return;
    }
    // A cycle would leave the walks to the root without an end. A null parent passes and makes
    // this a root.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Debug::LogError("SetParent refused: the new parent is inside this object's hierarchy",
                        &GetGameObject());
        return;
    }
    // Read before the registry changes the parent, as afterwards these would give the new
    // placement.
    const Vector3 position = GetPosition();
    const Quaternion rotation = GetRotation();
    const Vector3 scale = GetLossyScale();
    detail::CurrentEngine().GetRegistry().SetParent(*this, parent);
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        // World scale 2 below a parent of scale 4 becomes local 0.5; an axis the parent scales to
        // zero becomes 0.
        SetLocalScale(mParent ? Divide(scale, mParent->GetLossyScale()) : scale);
    }
}

// The new number is needed even though the local values stay: with own number 5, moving from a
// parent at 3 to one at 4 would leave the highest at 5, and world values kept for the old parent
// would pass as current.
void Transform::DetachFromParent() {
    NoteMoved();  // the registry may hang it below a new parent next
    if (mParent) {
        auto& siblings = mParent->mChildren;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        mParent = nullptr;
    }
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount()) {
        return nullptr;
    }
    return mChildren[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!mParent) {
        return 0;
    }
    const auto& siblings = mParent->mChildren;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

Transform& Transform::GetRoot() {
    Transform* root = this;
    while (root->mParent) {
        root = root->mParent;
    }
    return *root;
}

Transform* Transform::Find(std::string_view nameOrSlashPath) const {
    const Transform* node = this;
    std::string_view rest = nameOrSlashPath;
    while (true) {
        const std::size_t slash = rest.find('/');
        // Without a slash, substr takes all that is left. Of children sharing a name the first is
        // followed, with no return to try the others.
        Transform* next = FindDirectChild(*node, rest.substr(0, slash));
        if (!next || slash == std::string_view::npos) {
            return next;
        }
        node = next;
        rest.remove_prefix(slash + 1);
    }
}

// Starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = this; node; node = node->mParent) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

// Scale, then rotation, then position: with scale 2, no rotation and position 10, local x 1 gives
// 12 in the parent's space, which the parent then takes further up.
Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    const Vector3 inParent = mLocalPosition + mLocalRotation * Vector3::Scale(mLocalScale, localPoint);
    return mParent ? mParent->TransformPoint(inParent) : inParent;
}

// Undoes the steps in reverse, beginning at the root: x 12 less 10, over 2, gives 1 again.
Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    const Vector3 inParent = mParent ? mParent->InverseTransformPoint(worldPoint) : worldPoint;
    return Divide(mLocalRotation.Inverse() * (inParent - mLocalPosition), mLocalScale);
}

Matrix4x4 Transform::GetLocalToWorldMatrix() const {
    const std::uint64_t latestMove = LatestMoveUpToRoot();
    if (mLocalToWorldSeenMove != latestMove) {
        const Matrix4x4 inParent = Matrix4x4::TRS(mLocalPosition, mLocalRotation, mLocalScale);
        mLocalToWorld = mParent ? mParent->GetLocalToWorldMatrix() * inParent : inParent;
        mLocalToWorldSeenMove = latestMove;
    }
    return mLocalToWorld;
}

Matrix4x4 Transform::GetWorldToLocalMatrix() const {
    const Matrix4x4 fromParent = Matrix4x4::Scale(Divide(Vector3::One(), mLocalScale)) *
                                 Matrix4x4::Rotate(mLocalRotation.Inverse()) *
                                 Matrix4x4::Translate(-mLocalPosition);
    return mParent ? fromParent * mParent->GetWorldToLocalMatrix() : fromParent;
}

std::uint64_t Transform::LatestMoveUpToRoot() const {
    std::uint64_t latest = mMovedAt;
    for (const Transform* node = mParent; node; node = node->mParent) {
        latest = std::max(latest, node->mMovedAt);
    }
    return latest;
}

const Transform::WorldTurn& Transform::GetWorldTurn() const {
    const std::uint64_t latestMove = LatestMoveUpToRoot();
    if (mWorldTurn.seenMove != latestMove) {
        if (mParent) {
            const WorldTurn& parent = mParent->GetWorldTurn();
            mWorldTurn.rotation = parent.rotation * mLocalRotation;
            // Scales multiply axis by axis without regard to rotation, so below an unevenly scaled
            // parent a turned child gets an approximation.
            mWorldTurn.lossyScale = Vector3::Scale(parent.lossyScale, mLocalScale);
        } else {
            mWorldTurn.rotation = mLocalRotation;
            mWorldTurn.lossyScale = mLocalScale;
        }
        mWorldTurn.seenMove = latestMove;
    }
    return mWorldTurn;
}

Vector3 Transform::GetPosition() const {
    if (!mParent) {
        return mLocalPosition;
    }
    const std::uint64_t latestMove = LatestMoveUpToRoot();
    if (mPositionSeenMove != latestMove) {
        mPosition = mParent->TransformPoint(mLocalPosition);
        mPositionSeenMove = latestMove;
    }
    return mPosition;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(mParent ? mParent->InverseTransformPoint(position) : position);
}

Quaternion Transform::GetRotation() const {
    return mParent ? GetWorldTurn().rotation : mLocalRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(mParent ? mParent->GetRotation().Inverse() * rotation : rotation);
}

Vector3 Transform::GetLossyScale() const {
    return mParent ? GetWorldTurn().lossyScale : mLocalScale;
}

}  // namespace engine
