#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

// A content author's mesh tool: freezes the current pose of the object's skinned mesh into a plain mesh.
class BakeMesh : public engine::Behaviour {
public:
    // Makes a new object of the same name and layer, at the object's position and rotation, whose mesh
    // renderer draws the current pose with the skinned renderer's materials; the skinned original is left as
    // it is. Null, with a warning, when the object has no skinned mesh.
    engine::GameObject* vkMeshBake();
};
