#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"

// The ready window's ranked pane: the player's name, tier, points, the points still needed for the next
// tier and the rank.
class UIReady_PVPStage : public engine::Behaviour {
public:
    static constexpr int32_t kNeedPointText = 1002003;

    struct Parts {
        engine::ui::Label* userName = nullptr;
        engine::ui::AtlasSprite* tierIcon = nullptr;
        engine::ui::Label* tier = nullptr;
        engine::ui::Label* tierPoint = nullptr;
        engine::ui::Label* needPoint = nullptr;
        engine::ui::Label* rank = nullptr;
    };
    void SetParts(const Parts& parts);
    void DrawUI();

    std::string GetNeedPointText() const;
    std::string GetRankText() const;

private:
    engine::Ref<engine::ui::Label> mUserNameText;
    engine::Ref<engine::ui::AtlasSprite> mTierIcon;
    engine::Ref<engine::ui::Label> mTierText;
    engine::Ref<engine::ui::Label> mTierPointText;
    engine::Ref<engine::ui::Label> mNeedPointText;
    engine::Ref<engine::ui::Label> mRankText;
};
