#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/SmallObjectPool.h"

namespace engine {

// Placement and place in the hierarchy. Every GameObject has exactly one, its first component.
class Transform final : public Component {
public:
    Transform* GetParent() const { return mParent; }
    // worldPositionStays keeps the world placement; otherwise the local values are kept as they are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetChildCount() const { return static_cast<int>(mChildren.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    Transform& GetRoot();
    // A direct child's name, or a slash path of names below this transform ("panel/button").
    Transform* Find(std::string_view nameOrSlashPath) const;
    bool IsChildOf(const Transform& ancestor) const;

    Vector3 GetLocalPosition() const { return mLocalPosition; }
    void SetLocalPosition(Vector3 position) {
        mLocalPosition = position;
        NoteMoved();
    }
    Quaternion GetLocalRotation() const { return mLocalRotation; }
    void SetLocalRotation(Quaternion rotation) {
        mLocalRotation = rotation;
        NoteMoved();
    }
    Vector3 GetLocalScale() const { return mLocalScale; }
    void SetLocalScale(Vector3 scale) {
        mLocalScale = scale;
        NoteMoved();
    }

    Vector3 GetPosition() const;
    void SetPosition(Vector3 position);
    Quaternion GetRotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 GetLossyScale() const;
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    // The same placements as matrices; a zero scale maps to zero, as InverseTransformPoint does. A point
    // through the matrix lands where TransformPoint puts it, rounded in another order: drawing sends every
    // corner through the kept matrix instead of the walk to the root.
    Matrix4x4 GetLocalToWorldMatrix() const;
    Matrix4x4 GetWorldToLocalMatrix() const;

private:
    friend class SceneRegistry;
    void DetachFromParent();

    // World placements are kept once worked out, each with the moment of the latest change on the way to the
    // root that it saw; a change anywhere above makes that moment later. Kept values are the very ones the
    // walk to the root gives, so reading one twice costs a walk of comparisons, not of arithmetic.
    static constexpr std::uint64_t kNeverWorkedOut = UINT64_MAX;
    void NoteMoved() { mMovedAt = ++sMoves; }
    // The latest move of this transform or one above it.
    std::uint64_t LatestMoveUpToRoot() const;
    struct WorldTurn {
        std::uint64_t seenMove = kNeverWorkedOut;
        Quaternion rotation;
        Vector3 lossyScale;
    };
    const WorldTurn& GetWorldTurn() const;

    static inline std::uint64_t sMoves = 0;  // main thread only, like every placement
    Transform* mParent = nullptr;
    // From the small-object pool: a side gathers its units below it one by one, and each growth of the list
    // would be a heap block.
    PooledVector<Transform*> mChildren;
    Vector3 mLocalPosition;
    Quaternion mLocalRotation;
    Vector3 mLocalScale = Vector3::One();
    std::uint64_t mMovedAt = 0;  // when the local placement or the parent last changed
    mutable WorldTurn mWorldTurn;
    mutable std::uint64_t mPositionSeenMove = kNeverWorkedOut;
    mutable Vector3 mPosition;
    mutable std::uint64_t mLocalToWorldSeenMove = kNeverWorkedOut;
    mutable Matrix4x4 mLocalToWorld;
};

}  // namespace engine
