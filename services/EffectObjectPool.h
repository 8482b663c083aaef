#pragma once

#include "foundation/ObjectPoolBase.h"

// A pool that an object template carries for one effect id. It makes no copies in advance: they appear one by
// one as they are asked for.
class EffectObjectPool : public ObjectPoolBase {
public:
    EffectObjectPool() = default;
    explicit EffectObjectPool(int index) : mIndex(index) {}

    // Takes the effect's template; a template builder sets the index before this runs.
    void Awake() override;

    int GetIndex() const { return mIndex; }
    void SetIndex(int index) { mIndex = index; }

private:
    int mIndex = 0;
};
