#pragma once

namespace engine {
class GameObject;
}

class ObjectPoolExtension {
public:
    // The one way to end a pooled object's life: back to its pool when it has one, destroyed otherwise. A
    // missing object is ignored.
    static void ReturnOrDestroy(engine::GameObject* obj);
};
