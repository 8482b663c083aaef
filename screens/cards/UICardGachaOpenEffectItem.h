#pragma once

#include <optional>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/CardData.h"

class UICardItem3D;

// A new card face down on the reveal page: a tap turns it, with the rare turn from grade 3 on, and its
// grade's glow lights a moment after it is dealt.
class UICardGachaOpenEffectItem : public engine::Behaviour {
public:
    static constexpr const char* kShowAura = "ShowAura";
    static constexpr const char* kOpenTrigger = "_Open";
    static constexpr const char* kRareOpenTrigger = "_Open_ChangeRare";
    static constexpr float kAuraDelaySeconds = 0.1f;
    static constexpr int16_t kRareGrade = 3;

    engine::Ref<UICardItem3D> mCardItem;
    engine::Ref<engine::Animator> mAnimator;
    std::vector<engine::Ref<engine::GameObject>> lGradeGlow;

    void Awake() override;
    void SetInfo(const CardData& gachaCard);
    void OnClickOpen();
    void skip() { OnClickOpen(); }
    bool isOpen() const { return bOpen; }
    void ShowAura();

    const std::optional<CardData>& GetCardData() const { return mCardData; }

private:
    std::optional<CardData> mCardData;
    bool bOpen = false;
};
