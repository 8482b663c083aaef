#include "ui/TweenLabelEffectColor.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Renderer.h"

void TweenLabelEffectColor::Cache() {
    if (mCached)
        return;
    mCached = true;
    if ((mUilabel = GetComponent<engine::ui::Label>()))
        return;
    if ((mSr = GetComponent<engine::SpriteRenderer>()))
        return;
    if (engine::Renderer* renderer = GetComponent<engine::Renderer>();
        renderer && (mMat = renderer->GetMaterial()))
        return;
    if ((mLight = GetComponent<engine::Light>()))
        return;
    const std::vector<engine::ui::Label*> labels = GetComponentsInChildren<engine::ui::Label>();
    if (!labels.empty())
        mUilabel = labels.front();
}

engine::Color TweenLabelEffectColor::GetValue() {
    Cache();
    if (const engine::ui::Label* label = mUilabel.Get())
        return label->GetEffectColor();
    if (mMat)
        return mMat->GetColor();
    if (const engine::SpriteRenderer* sprite = mSr.Get())
        return sprite->GetColor();
    if (const engine::Light* light = mLight.Get())
        return light->GetColor();
    return engine::Color::Black();
}

void TweenLabelEffectColor::SetValue(engine::Color color) {
    Cache();
    if (engine::ui::Label* label = mUilabel.Get()) {
        label->SetEffectColor(color);
    } else if (mMat) {
        mMat->SetColor(color);
    } else if (engine::SpriteRenderer* sprite = mSr.Get()) {
        sprite->SetColor(color);
    } else if (engine::Light* light = mLight.Get()) {
        light->SetColor(color);
        light->SetEnabled(color.r + color.g + color.b > kLightOnThreshold);
    }
}

void TweenLabelEffectColor::OnUpdate(float factor, bool /*isFinished*/) {
    SetValue(from + (to - from) * engine::Mathf::Clamp01(factor));
}
