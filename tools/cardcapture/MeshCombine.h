#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// A content author's mesh tool: merges the meshes drawn by the object and its children into one mesh drawn by
// the object itself, placed at a centre.
class MeshCombine : public engine::Behaviour {
public:
    // Where the merged mesh is placed; none places it at the world origin, unturned.
    engine::Ref<engine::GameObject> centerPosition;
    // The object is its own centre unless told otherwise.
    bool autoCenterThis = true;

    void Awake() override;

    // Hides every source object, draws their meshes, each with its world placement, as one mesh on this
    // object, and shows this object.
    void CombineMeshesChildrens();
};
