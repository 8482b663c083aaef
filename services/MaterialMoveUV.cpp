#include "services/MaterialMoveUV.h"

#include "engine/core/Material.h"
#include "engine/core/Renderer.h"
#include "engine/core/Time.h"

void MaterialMoveUV::Start() {
    if (!mMaterial) {
        FindMaterial();
    }
}

void MaterialMoveUV::OnEnable() {
    if (mMaterial) {
        mMaterial->SetTextureOffset(kMainTexture, mBaseOffset);
    }
}

// The renderer may get its material after this starts; the look-up is tried again each frame until then.
void MaterialMoveUV::FindMaterial() {
    engine::Renderer* renderer = mRenderer.Get();
    if (!renderer || !renderer->GetSharedMaterial()) {
        return;
    }
    mMaterial = renderer->GetMaterial();
    mBaseOffset = mMaterial->GetTextureOffset(kMainTexture);
}

void MaterialMoveUV::Update() {
    if (!mMaterial) {
        FindMaterial();
        return;
    }
    mCurrentTime += engine::Time::DeltaTime();
    mUpdateOffset = mBaseOffset + engine::Vector2{mUVx, mUVy} * mCurrentTime;
    mMaterial->SetTextureOffset(kMainTexture, mUpdateOffset);
}
