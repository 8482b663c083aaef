#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "net/BannerData.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIListRefresh.h"
#include "ui/UIListView.h"

// The notice board: the banners showing now. A banner opens its page in the game's web view, opens it in
// the browser, or closes the board.
class UIWindowNoticePopup : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowNoticePopup";
    static constexpr const char* kTemplatePath = "UI/UIWindowNoticePopup";
    static constexpr std::int32_t kTitleText = 1001047;
    static constexpr std::int32_t kEmptyText = 1001048;
    // The coupon page learns whose coupon it is from the address.
    static constexpr const char* kCouponBannerName = "bn_coupon";

    enum Action : std::int16_t { OpenInWebView = 0, OpenInBrowser = 1, CloseBoard = 2, CloseBoardToo = 3 };

    void SetInfo(std::unique_ptr<IUIInfoData> data) override;
    void MakeList();
    void OnClickAcion(const BannerData* data);
    void ShowWebView(const BannerData& data);
    void OpenURL(const BannerData& data);
    static const std::string& GetOpenURL(const BannerData& data);
    void OnClickClose() { Close(); }
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }

    const std::vector<BannerData>& GetBannerData() const { return mBannerData; }

    engine::Ref<UIListView> mBoardListView;
    engine::Ref<engine::GameObject> mEmptyText;

private:
    std::vector<BannerData> mBannerData;
    UIListRefresh mListRefresh;
};
