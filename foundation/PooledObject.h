#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class ObjectPoolBase;

// Marks a copy made by a pool and names that pool; a cleared pool means the copy has been let go.
class PooledObject : public engine::Behaviour {
public:
    engine::Ref<ObjectPoolBase> pool;
};
