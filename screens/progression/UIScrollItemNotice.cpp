/*
 * Fills one notice row and loads its picture asynchronously. SetInfo stores the banner and its
 * click action, shows the time left, then starts RequestPicture. The picture comes from the source
 * set through SetTextureRequest, or else from WebManager, and stays hidden until a reply for the
 * current request decodes.
 */
#include "screens/progression/UIScrollItemNotice.h"

#include <utility>

#include "engine/render/ImageDecoder.h"
#include "net/TextureRequest.h"
#include "net/WebManager.h"
#include "screens/progression/BannerLanguage.h"
#include "services/TimeManager.h"
#include "shell/UIUtils.h"

namespace {
// Shared by every row and not owned: whoever sets the source must keep it alive until it is
// replaced or reset to null.
TextureRequest*& Pictures() {
    static TextureRequest* request = nullptr;
    return request;
}
}  // namespace

void UIScrollItemNotice::SetTextureRequest(TextureRequest* request) {
    Pictures() = request;
}

void UIScrollItemNotice::SetInfo(std::optional<BannerData> data, ClickAction clickAction) {
    mBannerData = std::move(data);
    mClickAction = std::move(clickAction);
    if (!mBannerData)
        return;
    mEndTime = mBannerData->end;
    const std::int64_t remaining = mEndTime - TimeManager::GetCurrentServerTimeLong();
    if (mTimeLabel) {
        // The limit is inclusive: 2592000 remaining shows the label, 2592001 hides it.
        const bool shown = remaining <= mRemainMaxTime;
        mTimeLabel->GetGameObject().SetActive(shown);
        if (shown)
            mTimeLabel->SetText(GameCore::Utils::UIUtils::GetRemainTime(remaining, true));
    }
    RequestPicture();
}

void UIScrollItemNotice::RequestPicture() {
    const std::uint64_t request = ++mPictureRequest;
    if (!mTexture)
        return;
    // Hidden first, so a reused row doesn't show the previous banner's picture during the download
    // or after a failed one.
    mTexture->GetGameObject().SetActive(false);
    const std::string name = GetImageURL();
    if (name.empty())
        return;
    TextureRequest::Callback shown = [self = engine::Ref<UIScrollItemNotice>(this),
                                      request](std::optional<DownloadedImage> image) {
        // If the row was rebound while request 4 was under way, the counter is now 5 and the late
        // reply for 4 is dropped.
        if (!self || !image || request != self->mPictureRequest || !self->mTexture)
            return;
        if (std::shared_ptr<engine::Texture> texture =
                engine::ImageDecoder::Decode(image->bytes, image->fileName)) {
            self->mTexture->SetTexture(std::move(texture));
            self->mTexture->GetGameObject().SetActive(true);
        }
    };
    if (TextureRequest* pictures = Pictures())
        pictures->RequestTextureURL(name, std::move(shown));
    else if (WebManager::IsInstance())
        WebManager::Instance()->RequestTextureURL(name, std::move(shown));
}

std::string UIScrollItemNotice::GetImageURL() const {
    return mBannerData ? BannerLanguage::Picture(*mBannerData) : std::string{};
}

void UIScrollItemNotice::OnClickBanner() {
    if (mClickAction && mBannerData)
        mClickAction(*mBannerData);
}
