#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"
#include "net/Mail.h"

// One mail of the mail box: its title, reward and remaining time, with a receive button.
class UIScrollItemMail : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "UI/Item/UIScrollItemMail";
    static constexpr std::int32_t kCardItemIndex = 21;
    static constexpr std::int32_t kCardTitleText = 1001043;

    using ReciveCallBack = std::function<void(std::int64_t mailID)>;

    void SetInfo(const Mail& info, ReciveCallBack reciveCallBack);
    // The title the mail's kind calls for; the first rule that applies wins.
    static std::string TitleTypeString(const Mail& info);
    void OnClickRecive();

    std::int64_t GetMailID() const { return mMailID; }

    engine::Ref<engine::ui::Label> mTitle;
    engine::Ref<engine::ui::Label> mCount;
    engine::Ref<engine::ui::Label> mRemainTime;
    engine::Ref<engine::ui::AtlasSprite> mItemIcon;

private:
    ReciveCallBack mReciveCallBack;
    std::int64_t mMailID = 0;
};
