#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureSprite.h"
#include "net/BannerData.h"

class TextureRequest;

// One banner of the notice board: its picture once it arrives, and the time left while under 30 days.
class UIScrollItemNotice : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "UI/Item/UIScrollItemNotice";
    static constexpr std::int64_t mRemainMaxTime = 2592000;

    using ClickAction = std::function<void(const BannerData&)>;

    // Where banner pictures come from in place of the network client's; with neither, rows show without
    // their picture.
    static void SetTextureRequest(TextureRequest* request);

    void SetInfo(std::optional<BannerData> data, ClickAction clickAction);
    std::string GetImageURL() const;
    void OnClickBanner();

    engine::Ref<engine::ui::Label> mTimeLabel;
    engine::Ref<engine::ui::TextureSprite> mTexture;

private:
    void RequestPicture();

    std::optional<BannerData> mBannerData;
    std::int64_t mEndTime = 0;
    ClickAction mClickAction;
    // Tells a picture for an earlier banner of this pooled row from the current one.
    std::uint64_t mPictureRequest = 0;
};
