#pragma once

#include <unordered_map>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace engine::ui {

// Maps points in a transform's local space to a camera's target pixels (top-left origin, y down). For an
// orthographic camera the map is affine, so it is composed once per transform and cached for the pass; a
// perspective camera projects every point.
class ScreenMapper {
public:
    explicit ScreenMapper(const Camera& camera);

    class Mapping {
    public:
        Vector2 operator()(Vector3 local) const;

    private:
        friend class ScreenMapper;
        const ScreenMapper* mMapper = nullptr;
        const Transform* mTransform = nullptr;
        Vector2 mOrigin{};
        Vector2 mAxisX{};
        Vector2 mAxisY{};
        Vector2 mAxisZ{};
    };

    Mapping For(const Transform& transform);

private:
    const Mapping& Affine(const Transform& transform);
    Mapping Compose(const Mapping& parent, const Transform& transform) const;
    Vector2 Project(const Transform& transform, Vector3 local) const;

    const Camera& mCamera;
    float mHeight;
    bool mAffine;
    Mapping mWorld;
    std::unordered_map<const Transform*, Mapping> mCache;
};

}  // namespace engine::ui
