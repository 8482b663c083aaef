#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"

namespace engine {
namespace {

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
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Debug::LogError("SetParent refused: the new parent is inside this object's hierarchy",
                        &GetGameObject());
        return;
    }
    const Vector3 position = GetPosition();
    const Quaternion rotation = GetRotation();
    const Vector3 scale = GetLossyScale();
    detail::CurrentEngine().GetRegistry().SetParent(*this, parent);
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        mLocalScale = mParent ? Divide(scale, mParent->GetLossyScale()) : scale;
    }
}

void Transform::DetachFromParent() {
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
        Transform* next = FindDirectChild(*node, rest.substr(0, slash));
        if (!next || slash == std::string_view::npos) {
            return next;
        }
        node = next;
        rest.remove_prefix(slash + 1);
    }
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = this; node; node = node->mParent) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    const Vector3 inParent = mLocalPosition + mLocalRotation * Vector3::Scale(mLocalScale, localPoint);
    return mParent ? mParent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    const Vector3 inParent = mParent ? mParent->InverseTransformPoint(worldPoint) : worldPoint;
    return Divide(mLocalRotation.Inverse() * (inParent - mLocalPosition), mLocalScale);
}

Matrix4x4 Transform::GetLocalToWorldMatrix() const {
    const Matrix4x4 inParent = Matrix4x4::TRS(mLocalPosition, mLocalRotation, mLocalScale);
    return mParent ? mParent->GetLocalToWorldMatrix() * inParent : inParent;
}

Matrix4x4 Transform::GetWorldToLocalMatrix() const {
    const Matrix4x4 fromParent = Matrix4x4::Scale(Divide(Vector3::One(), mLocalScale)) *
                                 Matrix4x4::Rotate(mLocalRotation.Inverse()) *
                                 Matrix4x4::Translate(-mLocalPosition);
    return mParent ? fromParent * mParent->GetWorldToLocalMatrix() : fromParent;
}

Vector3 Transform::GetPosition() const {
    return mParent ? mParent->TransformPoint(mLocalPosition) : mLocalPosition;
}

void Transform::SetPosition(Vector3 position) {
    mLocalPosition = mParent ? mParent->InverseTransformPoint(position) : position;
}

Quaternion Transform::GetRotation() const {
    return mParent ? mParent->GetRotation() * mLocalRotation : mLocalRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    mLocalRotation = mParent ? mParent->GetRotation().Inverse() * rotation : rotation;
}

Vector3 Transform::GetLossyScale() const {
    return mParent ? Vector3::Scale(mParent->GetLossyScale(), mLocalScale) : mLocalScale;
}

}  // namespace engine
