#include "ui/UIWindowTemplate.h"

#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/media/WebView.h"
#include "tables/GameTableManager.h"
#include "ui/UIIndicator.h"
#include "ui/UINetworkErrorPopup.h"
#include "ui/UIWebviewWindow.h"
#include "ui/UIWindowDialogCommon.h"
#include "ui/UIWindowDialogPay.h"
#include "ui/UIWindowDialogUpdate.h"
#include "ui/UIWindowFade.h"
#include "ui/UIWindowLoading.h"
#include "ui/UIWindowSceneLoading.h"
#include "ui/UIWindowToastBase.h"
#include "ui/UIWindowTopWidget.h"

namespace UIWindowTemplate {

engine::ui::Panel& AddPanel(engine::GameObject& root, SortingLayerType layer) {
    auto& panel = root.AddComponent<engine::ui::Panel>();
    panel.SetSortingLayerName(std::string(LayerName(layer)));
    panel.SetUseSortingOrder(true);
    return panel;
}

engine::Animator& AddShowAnimator(UIBaseWindow& window) {
    using Condition = engine::Animator::Condition;
    auto& animator = window.GetGameObject().AddComponent<engine::Animator>();
    animator.AddTransition("", "Show",
                           Condition{Condition::Kind::BoolIs, UIBaseWindow::kAnimatorOnParameter, 1});
    animator.AddTransition("", "Hide",
                           Condition{Condition::Kind::BoolIs, UIBaseWindow::kAnimatorOnParameter, 0});
    animator.AddEvent("Hide", UIBaseWindow::kInActiveMessage);
    window.SetEnableAni(&animator);
    return animator;
}

engine::GameObject& AddChild(engine::GameObject& parent, std::string name) {
    return engine::GameObject::Create(std::move(name), &parent);
}

engine::ui::Label& AddLabel(engine::GameObject& parent, std::string name, std::string text) {
    auto& label = AddChild(parent, std::move(name)).AddComponent<engine::ui::Label>();
    label.SetText(std::move(text));
    return label;
}

engine::ui::AtlasSprite& AddSprite(engine::GameObject& parent, std::string name, std::string_view spriteName,
                                   engine::Vector2 size) {
    auto& sprite = AddChild(parent, std::move(name)).AddComponent<engine::ui::AtlasSprite>();
    sprite.SetSpriteName(spriteName);
    sprite.SetSize(size);
    return sprite;
}

engine::ui::Button& AddButton(engine::GameObject& parent, std::string name, engine::ui::Label** label) {
    engine::GameObject& object = AddChild(parent, std::move(name));
    auto& button = object.AddComponent<engine::ui::Button>();
    engine::ui::Label& text = AddLabel(object, "Label");
    if (label)
        *label = &text;
    return button;
}

void AddFrame(engine::GameObject& root, int32_t titleText, std::function<void()> onClose) {
    AddSprite(root, "Frame", "frame", {1000, 1600});
    AddLabel(root, "Title", GameTableManager::GetText(titleText));
    AddButton(root, "Close").GetOnClick().push_back(std::move(onClose));
}

}  // namespace UIWindowTemplate

namespace {

using namespace UIWindowTemplate;

void AddDialogButtons(UIBaseDialogWindow& dialog) {
    engine::GameObject& root = dialog.GetGameObject();
    dialog.SetBackgroundButton(&AddButton(root, "BG"));
    dialog.SetEdgeButton(&AddButton(root, "Edge"));
    for (int index = 0; index < UIBaseDialogWindow::kButtonCount; ++index) {
        engine::ui::Label* label = nullptr;
        engine::ui::Button& button = AddButton(root, "Button" + std::to_string(index), &label);
        dialog.SetButton(index, &button, label);
    }
}

template <class Dialog>
Dialog& BuildCommonDialog(engine::GameObject& root) {
    auto& dialog = AddWindow<Dialog>(root, SortingLayerType::Middle);
    AddSprite(root, "Frame", "dialog", {800, 500});
    dialog.SetLabels(&AddLabel(root, "Title"), &AddLabel(root, "Description"),
                     &AddLabel(root, "SubDescription"));
    AddDialogButtons(dialog);
    return dialog;
}

template <class Toast>
void BuildToast(engine::GameObject& root) {
    auto& toast = AddWindow<Toast>(root, SortingLayerType::Top, LayerInOrderType::Front);
    AddSprite(root, "BG", "toast", {600, 80});
    toast.SetLabel(&AddLabel(root, "Message"));
}

void BuildFade(engine::GameObject& root) {
    auto& window = AddWindow<UIWindowFade>(root, SortingLayerType::Top, LayerInOrderType::Front);
    auto& sprite = AddSprite(
        root, "Fade", "black",
        {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())});
    sprite.SetColor(engine::Color::Black());
    sprite.SetAlpha(0);
    auto& fade = root.AddComponent<FadeAction>();
    fade.SetSprite(&sprite);
    window.SetFadeAction(&fade);
}

void BuildNetworkErrorPopup(engine::GameObject& root) {
    auto& popup = AddWindow<UINetworkErrorPopup>(root, SortingLayerType::Top);
    AddSprite(root, "Frame", "dialog", {800, 500});
    engine::ui::Label* buttonLabel = nullptr;
    engine::ui::Button& button = AddButton(root, "Confirm", &buttonLabel);
    button.GetOnClick().push_back([&popup] { popup.OnConfirm(); });
    popup.SetLabels(&AddLabel(root, "Title"), &AddLabel(root, "Description"), buttonLabel);
}

void BuildDialogUpdate(engine::GameObject& root) {
    auto& dialog = AddWindow<UIWindowDialogUpdate>(root, SortingLayerType::Top);
    AddSprite(root, "Frame", "dialog", {800, 500});
    dialog.SetLabels(&AddLabel(root, "DescriptionTarget"), &AddLabel(root, "Description"),
                     &AddLabel(root, "Version"));
    AddDialogButtons(dialog);
    AddShowAnimator(dialog);
}

void BuildDialogPay(engine::GameObject& root) {
    auto& dialog = BuildCommonDialog<UIWindowDialogPay>(root);
    dialog.SetSubConfirmLabel(&AddLabel(root, "SubConfirm"));
    AddShowAnimator(dialog);
}

void BuildLoading(engine::GameObject& root) {
    auto& window = AddWindow<UIWindowLoading>(root, SortingLayerType::Top);
    AddSprite(root, "BG", "loading", {1080, 1920});
    engine::GameObject& loading = AddChild(root, "LoadingGroup");
    engine::GameObject& progress = AddChild(root, "ProgressGroup");
    AddSprite(progress, "Bar", "progress_bar", {900, 30});
    window.SetParts(&loading, &progress, &AddLabel(progress, "PatchText"), &AddLabel(loading, "LoadingText"));
}

void BuildSceneLoading(engine::GameObject& root) {
    auto& window = AddWindow<UIWindowSceneLoading>(root, SortingLayerType::Top);
    AddSprite(root, "BG", "loading", {1080, 1920});
    window.SetParts(&AddLabel(root, "Waiting"), &root.AddComponent<engine::Animator>());
}

void BuildTopWidget(engine::GameObject& root) {
    AddWindow<UIWindowTopWidget>(root, SortingLayerType::Middle, LayerInOrderType::Front);
    AddSprite(root, "Bar", "top_bar", {1080, 120});
    for (const char* item : {"Gold", "Diamond", "Ticket", "Option"})
        AddLabel(root, item);
}

void BuildWebview(engine::GameObject& root) {
    auto& window = AddWindow<UIWebviewWindow>(root, SortingLayerType::Middle);
    auto& marker = AddSprite(root, "WebViewRect", "frame", {1000, 1600});
    window.SetParts(&root.AddComponent<engine::media::WebView>(), &marker);
    AddButton(root, "Close").GetOnClick().push_back([&window] { window.OnClose(); });
    AddShowAnimator(window);
}

void BuildIndicator(engine::GameObject& root) {
    AddPanel(root, SortingLayerType::Top).SetDepth(4000);
    engine::GameObject& delay = AddChild(root, UIIndicator::kDelayChild);
    AddSprite(delay, "Spinner", "spinner", {96, 96});
    AddLabel(delay, "Text");
}

}  // namespace

void RegisterUIWindowTemplates() {
    using engine::Resources;
    Resources::RegisterTemplate(UIWindowFade::kTemplatePath, &BuildFade);
    Resources::RegisterTemplate(UIWindowDialogCommon::kTemplatePath,
                                &BuildCommonDialog<UIWindowDialogCommon>);
    Resources::RegisterTemplate(UIWindowToast::kTemplatePath, &BuildToast<UIWindowToast>);
    Resources::RegisterTemplate(UINetworkErrorPopup::kTemplatePath, &BuildNetworkErrorPopup);
    Resources::RegisterTemplate(UIWindowLoading::kTemplatePath, &BuildLoading);
    Resources::RegisterTemplate(UIWindowDialogUpdate::kTemplatePath, &BuildDialogUpdate);
    Resources::RegisterTemplate(UIWindowSceneLoading::kTemplatePath, &BuildSceneLoading);
    Resources::RegisterTemplate(UIWindowTopWidget::kTemplatePath, &BuildTopWidget);
    Resources::RegisterTemplate(UIWebviewWindow::kTemplatePath, &BuildWebview);
    Resources::RegisterTemplate(UIWindowSystemToast::kTemplatePath, &BuildToast<UIWindowSystemToast>);
    Resources::RegisterTemplate(UIWindowDialogPay::kTemplatePath, &BuildDialogPay);
    Resources::RegisterTemplate(UIIndicator::kTemplatePath, &BuildIndicator);
}
