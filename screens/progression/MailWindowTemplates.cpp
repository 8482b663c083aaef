/*
 * Builds the object trees of four windows and two list rows in code and registers each builder
 * under its template path. A builder adds the window or row component to the root, then creates
 * the widgets, stores pointers to them in that component and lets the buttons call back into it.
 * The two list windows name their row's template path when they add the list, so that path and the
 * one the row is registered under have to stay the same. Captions are looked up while a builder
 * runs, not at registration.
 */
#include "screens/progression/MailWindowTemplates.h"

#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextureSprite.h"
#include "screens/progression/UIScrollItemMail.h"
#include "screens/progression/UIScrollItemNotice.h"
#include "screens/progression/UIWindowCheckWalletPopup.h"
#include "screens/progression/UIWindowNoticePopup.h"
#include "screens/progression/UIWindowPopupMail.h"
#include "screens/progression/UIWindowRewardPopup.h"
#include "tables/GameTableManager.h"
#include "ui/UIWindowTemplate.h"

namespace {

using namespace UIWindowTemplate;

constexpr engine::Vector2 kMailRowSize{860, 150};
constexpr engine::Vector2 kNoticeRowSize{860, 300};
// The list is 20 wider than its rows, which leaves 10 free on either side of a row.
constexpr engine::Vector2 kListSize{880, 1240};
constexpr engine::Vector2 kListPosition{0, -80};
constexpr std::int32_t kRewardReceivedText = 1001040;
constexpr std::int32_t kConfirmText = 1027126;

void BuildMailRow(engine::GameObject& root) {
    root.AddComponent<engine::ui::Widget>().SetSize(kMailRowSize);
    auto& row = root.AddComponent<UIScrollItemMail>();
    AddSprite(root, "BG", "button", kMailRowSize);
    AddSprite(root, "IconFrame", "frame", {120, 120}, {-350, 0});
    row.mItemIcon = &AddSprite(root, "Icon", "badge", {96, 96}, {-350, 0});
    // Between the icon and the receive button: a long title or time shrinks rather than running under them.
    row.mTitle = &AddLabel(root, "Title", {}, {-30, 32});
    // The title box spans -280 to 220, between the icon frame ending at -290 and the button
    // starting at 230. Widening it, or moving either neighbour by more than 10, makes them
    // overlap.
    FitInside(*row.mTitle, {500, 60});
    row.mCount = &AddLabel(root, "Count", {}, {-170, -32});
    FitInside(*row.mCount, {200, 56});
    row.mRemainTime = &AddLabel(root, "RemainTime", {}, {80, -32});
    // Count spans -270 to -70 and the time -60 to 220, so the two boxes share the lower line with
    // 10 between them.
    FitInside(*row.mRemainTime, {280, 56});
    engine::ui::Label* label = nullptr;
    // The handler captures a reference, which binds to the row component itself and not to the
    // local name, so it stays valid after the builder returns, for as long as the component lives.
    AddButton(root, "Receive", &label, {320, 0}, {180, 96}).GetOnClick().push_back([&row] {
        row.OnClickRecive();
    });
    label->SetText(GameTableManager::GetText(UIWindowPopupMail::kReceiveText));
}

void BuildMailWindow(engine::GameObject& root) {
    auto& window = AddWindow<UIWindowPopupMail>(root, SortingLayerType::Middle);
    AddFrame(root, GameTableManager::GetText(UIWindowPopupMail::kTitleText),
             [&window] { window.OnClickClose(); }, {960, 1500});
    window.mMailListView =
        &AddListView(window, root, "MailList", kListSize, UIScrollItemMail::kTemplatePath, kListPosition);
    // The window keeps the label's object and not the label, the form in which a list fill takes
    // its empty text. It sits at the list's own position, so it appears where the rows would be.
    window.mEmptyText =
        &AddLabel(root, "EmptyText", GameTableManager::GetText(UIWindowPopupMail::kEmptyText), kListPosition)
             .GetGameObject();
}

void BuildNoticeRow(engine::GameObject& root) {
    root.AddComponent<engine::ui::Widget>().SetSize(kNoticeRowSize);
    auto& row = root.AddComponent<UIScrollItemNotice>();
    // The whole banner takes the press; its picture covers the button's face once it arrives.
    engine::ui::Label* caption = nullptr;
    AddButton(root, "Banner", &caption, {}, kNoticeRowSize).GetOnClick().push_back([&row] {
        row.OnClickBanner();
    });
    // The banner's picture says it all; the button's own name is no caption.
    caption->SetText({});
    engine::GameObject& picture = AddChild(root, "Texture");
    auto& texture = picture.AddComponent<engine::ui::TextureSprite>();
    // 16 less in both directions leaves a border of 8 around the picture: 844 by 284 inside the
    // 860 by 300 button.
    texture.SetSize({kNoticeRowSize.x - 16, kNoticeRowSize.y - 16});
    texture.SetDepth(2);
    row.mTexture = &texture;
    // The plate behind the time left is the label's own child: a banner with no time to show has neither.
    row.mTimeLabel = &AddLabel(root, "TimeLabel", {}, {250, -100});
    // The depths go picture 2, plate 3, label 4. The plate has to stay between the other two, or
    // it hides the time or vanishes behind the banner.
    row.mTimeLabel->SetDepth(4);
    AddSprite(row.mTimeLabel->GetGameObject(), "Plate", "dialog", {320, 64}).SetDepth(3);
}

void BuildNoticeWindow(engine::GameObject& root) {
    auto& window = AddWindow<UIWindowNoticePopup>(root, SortingLayerType::Middle);
    AddFrame(root, GameTableManager::GetText(UIWindowNoticePopup::kTitleText),
             [&window] { window.OnClickClose(); }, {960, 1500});
    window.mBoardListView =
        &AddListView(window, root, "BoardList", kListSize, UIScrollItemNotice::kTemplatePath, kListPosition);
    window.mEmptyText = &AddLabel(root, "EmptyText",
                                  GameTableManager::GetText(UIWindowNoticePopup::kEmptyText), kListPosition)
                             .GetGameObject();
}

void BuildRewardPopup(engine::GameObject& root) {
    // Goes on the Top layer, while the other three windows here use Middle, so it can show over
    // them.
    auto& popup = AddWindow<UIWindowRewardPopup>(root, SortingLayerType::Top);
    AddFrame(root, GameTableManager::GetText(kRewardReceivedText), [&popup] { popup.OnClickClose(); },
             {720, 640});
    AddSprite(root, "IconFrame", "frame", {180, 180}, {0, 90});
    popup.mItemIcon = &AddSprite(root, "Icon", "badge", {144, 144}, {0, 90});
    popup.mItemCount = &AddLabel(root, "Count", {}, {0, -40});
    popup.mDescText = &AddLabel(root, "Desc", {}, {0, -110});
    engine::ui::Label* label = nullptr;
    // The button and the frame's close run the same method, so the popup has a single way out.
    AddButton(root, "OK", &label, {0, -220}, {240, 90}).GetOnClick().push_back([&popup] {
        popup.OnClickClose();
    });
    label->SetText(GameTableManager::GetText(kConfirmText));
}

void BuildWalletPopup(engine::GameObject& root) {
    auto& popup = AddWindow<UIWindowCheckWalletPopup>(root, SortingLayerType::Middle);
    AddFrame(root, GameTableManager::GetText(UIWindowCheckWalletPopup::kTitleText),
             [&popup] { popup.OnClickClose(); }, {900, 800});
    // Both panels lie on the same spot, so just one may be active at a time. The builder only
    // hands them over; the choice is the popup's.
    popup.mOnPanel = &AddChild(root, "OnPanel", {0, 120});
    AddLabel(*popup.mOnPanel, "Text", GameTableManager::GetText(UIWindowCheckWalletPopup::kRegisteredText));
    popup.mOffPanel = &AddChild(root, "OffPanel", {0, 120});
    AddLabel(*popup.mOffPanel, "Text",
             GameTableManager::GetText(UIWindowCheckWalletPopup::kNotRegisteredText));
    // Adds one button of the bottom row and moves the action into it. At a step of 270 and a width
    // of 240, neighbours are 30 apart and the outer edges reach 390, inside the frame's 450.
    const auto button = [&root](const char* name, std::int32_t text, float x, std::function<void()> action) {
        engine::ui::Label* label = nullptr;
        AddButton(root, name, &label, {x, -140}, {240, 90}).GetOnClick().push_back(std::move(action));
        label->SetText(GameTableManager::GetText(text));
    };
    button("Home", UIWindowCheckWalletPopup::kHomeText, -270, [&popup] { popup.OnClickHome(); });
    button("Reward", UIWindowCheckWalletPopup::kRewardText, 0, [&popup] { popup.OnClickReward(); });
    button("Refresh", UIWindowCheckWalletPopup::kRefreshText, 270, [&popup] { popup.OnClickRefresh(); });
}

}  // namespace

// Hands over function pointers only, so it needs no window to exist. Call it before any of the six
// paths is asked for; a new window or row needs its own line here.
void RegisterMailWindowTemplates() {
    using engine::Resources;
    Resources::RegisterTemplate(UIWindowPopupMail::kTemplatePath, &BuildMailWindow);
    Resources::RegisterTemplate(UIScrollItemMail::kTemplatePath, &BuildMailRow);
    Resources::RegisterTemplate(UIWindowNoticePopup::kTemplatePath, &BuildNoticeWindow);
    Resources::RegisterTemplate(UIScrollItemNotice::kTemplatePath, &BuildNoticeRow);
    Resources::RegisterTemplate(UIWindowRewardPopup::kTemplatePath, &BuildRewardPopup);
    Resources::RegisterTemplate(UIWindowCheckWalletPopup::kTemplatePath, &BuildWalletPopup);
}
