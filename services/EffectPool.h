#pragma once

#include "foundation/ObjectPoolBase.h"

// The pool of one effect id, made by the effect manager for effects whose row asks for pooling.
class EffectPool : public ObjectPoolBase {
public:
    using ObjectPoolBase::Initialize;

    // Makes `size` copies of the effect's template in advance; false when the effect has no template.
    virtual bool Initialize(int size, int index);

    int EffectIndex() const { return mEffectIndex; }

private:
    int mEffectIndex = 0;
};
