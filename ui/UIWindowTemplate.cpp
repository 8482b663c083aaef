/*
 * Builds window templates in code. A builder takes a root object, puts the window behaviour and
 * its panel on it, adds sprites, labels and buttons as children, and hands those parts to the
 * window through its setters. The Add helpers in UIWindowTemplate do the shared work, and the
 * builders after them differ mainly in parts, sizes and sorting layer. RegisterUIWindowTemplates
 * ties it together: it registers the atlas that the sprites are picked from, then pairs each
 * template path with its builder. Positions are offsets from the parent's centre, so a negative y
 * lies in the lower half.
 */
#include "ui/UIWindowTemplate.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/BoxCollider2D.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Shader.h"
#include "engine/core/Transform.h"
#include "engine/media/WebView.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TweenAlpha.h"
#include "ui/UIIndicator.h"
#include "ui/UIMovieScreen.h"
#include "ui/UIMovieScreenTemplate.h"
#include "ui/UINetworkErrorPopup.h"
#include "ui/UIParticleSystemClipper.h"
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

namespace {

// Later parts of a window draw over earlier ones: backgrounds, then frames and buttons, then text.
constexpr int kSpriteDepth = 1;
// Leaves depth 2 free between plain sprites and text, for button and input boxes and the filled
// part of a bar.
constexpr int kLabelDepth = 3;
constexpr int kLabelFontSize = 44;
constexpr float kFrameMargin = 40;
constexpr engine::Vector2 kCaptionPadding{24, 12};
// A held button darkens the lit tint, so a press reads apart from a hover.
constexpr engine::Color kPressedTint{0.7f, 0.55f, 0.25f, 1};
constexpr engine::Vector2 kCaretSize{4, 56};
// Dark text reads on the placeholder atlas's light blocks.
constexpr engine::Color kTextColor{0.1f, 0.1f, 0.15f, 1};

// A bar filled from the left over its dimmed background.
template <class Bar>
Bar& AddBarOf(engine::GameObject& parent, std::string name, engine::Vector2 size, engine::Vector2 position) {
    // Shared by AddBar and AddSlider, which differ only in the component type and in the slider's
    // touch box.
    engine::GameObject& object = AddChild(parent, std::move(name), position);
    auto& background = AddSprite(object, "Background", "progress_bar", size);
    background.SetAlpha(0.3f);
    auto& foreground = AddSprite(object, "Foreground", "progress_bar", size);
    // One above the background, so 2 over 1, which keeps the fill in front of the dimmed sprite of
    // the same size.
    foreground.SetDepth(background.GetDepth() + 1);
    auto& bar = object.AddComponent<Bar>();
    bar.SetBackground(&background);
    bar.SetForeground(&foreground);
    // Set after both sprites are attached, so the bar starts out empty whatever its component's
    // default.
    bar.SetValue(0);
    return bar;
}

}  // namespace

// A sprite name used with AddSprite needs a record here, since the name is looked up in this
// atlas. Each record gives a name, a width, a height and four border widths. AddSprite slices the
// entries with a border, so "frame" keeps its 12-unit edges at any size, while one with an empty
// border, such as "black", is not sliced.
void RegisterAtlas() {
    using engine::ui::AtlasSpriteRecord;
    std::vector<AtlasSpriteRecord> records = {
        {"frame", 48, 48, {12, 12, 12, 12}},
        {"dialog", 48, 48, {12, 12, 12, 12}},
        {"button", 32, 32, {8, 8, 8, 8}},
        {"input", 32, 32, {6, 6, 6, 6}},
        {"toast", 16, 16, {}},
        {"black", 8, 8, {}},
        {"loading", 16, 16, {}},
        {"progress_bar", 16, 8, {}},
        {"top_bar", 16, 16, {}},
        {"spinner", 16, 16, {}},
        {"login_bg", 16, 16, {}},
        {"lobby_frame", 16, 16, {}},
        {"badge", 16, 16, {}},
        {"card_cell", 32, 32, {8, 8, 8, 8}},
        {"button_off", 32, 32, {8, 8, 8, 8}},
        {"check", 16, 16, {}},
        {"coin", 16, 16, {}},
        {"quest_done", 16, 16, {}},
        {"icon_password", 16, 16, {}},
        {"icon_password_on", 16, 16, {}},
        {"tier_bronze", 16, 16, {}},
        {"tier_silver", 16, 16, {}},
        {"tier_gold", 16, 16, {}},
        // The item table's icons: the rewards of mails and the reward popup.
        {"icon_gold", 16, 16, {}},
        {"icon_diamond", 16, 16, {}},
        {"icon_piece", 16, 16, {}},
    };
    // Deck slots and card stars come in one look per card grade.
    for (const char* graded : {"slot_deck_", "slot_deck_light_", "star_on_", "star_off_"}) {
        // Grades run from 0 to 6 inclusive, so the four prefixes give 28 records, from
        // "slot_deck_0" to "star_off_6".
        for (int grade = 0; grade <= 6; ++grade)
            records.push_back({graded + std::to_string(grade), 16, 16, {}});
    }
    engine::ui::Atlas::Register(engine::ui::Atlas::Build(kAtlas, records));
}

// Kept apart from AddWindow so that a root without a window behaviour, such as the one in
// BuildIndicator, can still have a sorted panel.
engine::ui::Panel& AddPanel(engine::GameObject& root, SortingLayerType layer) {
    auto& panel = root.AddComponent<engine::ui::Panel>();
    panel.SetSortingLayerName(std::string(LayerName(layer)));
    panel.SetUseSortingOrder(true);
    return panel;
}

engine::Animator& AddShowAnimator(UIBaseWindow& window) {
    using Condition = engine::Animator::Condition;
    // Both transitions test the same bool parameter, 1 for "Show" and 0 for "Hide", so the window
    // drives the animator by flipping that one value.
    auto& animator = window.GetGameObject().AddComponent<engine::Animator>();
    animator.AddTransition("", "Show",
                           Condition{Condition::Kind::BoolIs, UIBaseWindow::kAnimatorOnParameter, 1});
    animator.AddTransition("", "Hide",
                           Condition{Condition::Kind::BoolIs, UIBaseWindow::kAnimatorOnParameter, 0});
    // The event name must stay the window's own message constant, since the end of "Hide" reaches
    // the window's InActive through it.
    animator.AddEvent("Hide", UIBaseWindow::kInActiveMessage);
    window.SetEnableAni(&animator);
    return animator;
}

engine::GameObject& AddChild(engine::GameObject& parent, std::string name, engine::Vector2 position) {
    engine::GameObject& child = engine::GameObject::Create(std::move(name), &parent);
    // z stays 0; what lies in front is settled by widget depth and the order of creation, not by
    // position.
    child.GetTransform().SetLocalPosition({position.x, position.y, 0});
    return child;
}

engine::ui::Label& AddLabel(engine::GameObject& parent, std::string name, std::string text,
                            engine::Vector2 position) {
    auto& label = AddChild(parent, std::move(name), position).AddComponent<engine::ui::Label>();
    // The label starts out growing with its text. A caller that needs a fixed box calls FitInside
    // afterwards, as AddButton does.
    label.SetOverflow(engine::ui::Label::Overflow::ResizeFreely);
    label.SetFontSize(kLabelFontSize);
    label.SetDepth(kLabelDepth);
    label.SetColor(kTextColor);
    label.SetText(std::move(text));
    return label;
}

void FitInside(engine::ui::Label& label, engine::Vector2 box) {
    // The mode changes before the size, because under ResizeFreely the label's size follows its
    // text and a fixed box would not hold.
    label.SetOverflow(engine::ui::Label::Overflow::ShrinkContent);
    label.SetSize(box);
}

engine::ui::AtlasSprite& AddSprite(engine::GameObject& parent, std::string name, std::string_view spriteName,
                                   engine::Vector2 size, engine::Vector2 position) {
    auto& sprite = AddChild(parent, std::move(name), position).AddComponent<engine::ui::AtlasSprite>();
    sprite.SetAtlasName(kAtlas);
    sprite.SetSpriteName(spriteName);
    // The lookup needs both the atlas name and the sprite name, so it comes after the two setters.
    // A name the atlas doesn't have gives null, and the sprite then keeps its default type.
    const engine::ui::AtlasSpriteData* picture = sprite.GetAtlasSprite();
    if (picture && picture->border != engine::ui::SpriteBorder{})
        sprite.SetType(engine::ui::BasicSprite::Type::Sliced);
    sprite.SetSize(size);
    sprite.SetDepth(kSpriteDepth);
    return sprite;
}

engine::ui::Button& AddButton(engine::GameObject& parent, std::string name, engine::ui::Label** label,
                              engine::Vector2 position, engine::Vector2 size) {
    // The name is copied here, not moved, because it is used again below as the button's first
    // caption.
    engine::GameObject& object = AddChild(parent, name, position);
    object.AddComponent<engine::BoxCollider2D>().SetSize(size);
    auto& background = AddSprite(object, "Background", "button", size);
    background.SetDepth(kSpriteDepth + 1);
    engine::ui::Label& text = AddLabel(object, "Label", std::move(name));
    // A long caption shrinks to stay clear of the button's edges.
    FitInside(text, {std::max(size.x - 2 * kCaptionPadding.x, 1.0f),
                     std::max(size.y - 2 * kCaptionPadding.y, 1.0f)});
    // The out parameter is optional; callers that pass null keep the button's name as its caption.
    if (label)
        *label = &text;
    auto& button = object.AddComponent<engine::ui::Button>();
    // The tints act on the background sprite, so the caption keeps its own colour while the button
    // is hovered or pressed.
    button.SetTweenTarget(&background);
    button.SetStateTint(engine::ui::Button::State::Hover, kHighlightColor);
    button.SetStateTint(engine::ui::Button::State::Pressed, kPressedTint);
    return button;
}

engine::ui::TextInput& AddTextInput(engine::GameObject& parent, std::string name, std::string placeholder,
                                    engine::ui::TextInput::InputType type, engine::Vector2 position,
                                    engine::Vector2 size) {
    engine::GameObject& object = AddChild(parent, std::move(name), position);
    // The touch box matches the drawn box, so a press anywhere on the field's background lands on
    // it.
    object.AddComponent<engine::BoxCollider2D>().SetSize(size);
    auto& background = AddSprite(object, "Background", "input", size);
    background.SetDepth(kSpriteDepth + 1);
    // The lit box covers the plain one while the field has the keyboard.
    auto& focus = AddSprite(object, "Focus", "input", size);
    // Shares the background's depth, so it covers it only by being created later; the label, at
    // depth 3, stays readable above both.
    focus.SetDepth(background.GetDepth());
    focus.SetColor(kHighlightColor);
    auto& input = object.AddComponent<engine::ui::TextInput>();
    input.SetLabel(&AddLabel(object, "Label"));
    // A dark bar like the text.
    auto& caret = AddSprite(object, "Caret", "black", kCaretSize);
    // With a left pivot the caret's position is its left edge, so its 4 units of width extend away
    // from the text before it.
    caret.SetPivot(engine::ui::Pivot::Left);
    caret.SetColor(kTextColor);
    caret.SetDepth(kLabelDepth);
    input.SetCaret(&caret);
    // The whole Focus object is handed over, not just its sprite, so the field can switch the lit
    // box on and off as one.
    input.SetFocusMark(&focus.GetGameObject());
    input.SetInputType(type);
    input.SetDefaultText(std::move(placeholder));
    return input;
}

UIListView& AddListView(UIBaseWindow& window, engine::GameObject& parent, std::string name,
                        engine::Vector2 clipSize, std::string rowTemplate, engine::Vector2 position) {
    engine::GameObject& object = AddChild(parent, std::move(name), position);
    auto& panel = object.AddComponent<engine::ui::Panel>();
    panel.SetClipping(engine::ui::Panel::Clipping::Hard);
    // The region is centred on the child's own origin, so it moves with `position`: a clip of 600
    // by 800 reaches 300 to either side and 400 up and down.
    panel.SetClipRegion({0, 0}, clipSize);
    // Numbered after the window's main panel, so the rows draw over the window's frame.
    panel.SetUseSortingOrder(true);
    window.AddChildPanel(&panel);
    auto& scroll = object.AddComponent<engine::ui::ScrollView>();
    scroll.SetMovement(UIListView::Movement::Vertical);
    auto& list = object.AddComponent<UIListView>();
    // The list works on the scroll view of the same object, so that component has to exist first.
    // The row template is handed over by name only, and no row is built here.
    list.SetScrollView(&scroll);
    list.SetItemTemplate(std::move(rowTemplate));
    return list;
}

void AddFrame(engine::GameObject& root, std::string title, std::function<void()> onClose,
              engine::Vector2 size) {
    AddSprite(root, "Frame", "frame", size);
    // Centre height of the title and close button, 40 below the top edge. For the default height
    // of 1600 that is 800 - 40 - 48 = 712.
    const float top = size.y / 2 - kFrameMargin - kButtonSize.y / 2;
    AddLabel(root, "Title", std::move(title), {0, top});
    // A frame without a close action ends here with just its title.
    if (!onClose)
        return;
    engine::ui::Label* closeLabel = nullptr;
    engine::ui::Button& close =
        AddButton(root, "Close", &closeLabel, {size.x / 2 - kFrameMargin - kButtonSize.y / 2, top},
                  {kButtonSize.y, kButtonSize.y});
    closeLabel->SetText("X");
    // Appended to the click list, so handlers added later run alongside this one instead of
    // replacing it.
    close.GetOnClick().push_back(std::move(onClose));
}

engine::ui::ProgressBar& AddBar(engine::GameObject& parent, std::string name, engine::Vector2 size,
                                engine::Vector2 position) {
    return AddBarOf<engine::ui::ProgressBar>(parent, std::move(name), size, position);
}

engine::ui::Slider& AddSlider(engine::GameObject& parent, std::string name, engine::Vector2 size,
                              engine::Vector2 position) {
    auto& slider = AddBarOf<engine::ui::Slider>(parent, std::move(name), size, position);
    // The touch box is what separates this from AddBar, whose bar only displays a value. It covers
    // the full bar, so a press on the unfilled part counts too.
    slider.GetGameObject().AddComponent<engine::BoxCollider2D>().SetSize(size);
    return slider;
}

}  // namespace UIWindowTemplate

namespace {

using namespace UIWindowTemplate;

// Shared by the dialogs, the update dialog and the network error popup; their button heights are
// worked out from it, so a change moves those buttons as well.
constexpr engine::Vector2 kDialogSize{840, 540};

// A touch box with no look of its own: the screen behind a dialog, or its edge.
engine::ui::Button& AddTouchArea(engine::GameObject& parent, std::string name, engine::Vector2 size) {
    engine::GameObject& object = AddChild(parent, std::move(name));
    object.AddComponent<engine::BoxCollider2D>().SetSize(size);
    return object.AddComponent<engine::ui::Button>();
}

// Expects the root to carry its dialog component already, and leaves every handler unset: the
// dialog receives the buttons and decides what they do. The screen size is read when the template
// is built.
void AddDialogButtons(UIBaseDialogWindow& dialog) {
    engine::GameObject& root = dialog.GetGameObject();
    dialog.SetBackgroundButton(&AddTouchArea(
        root, "BG",
        {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())}));
    dialog.SetEdgeButton(&AddTouchArea(root, "Edge", kDialogSize));
    // Side by side along the bottom, centred as a row of the ones its kind shows.
    constexpr engine::Vector2 kDialogButtonSize{kButtonSize.x / 2, kButtonSize.y};
    // The row's centre lies at -270 + 30 + 48 = -192, so buttons 96 high span -240 to -144 and end
    // 30 above the frame's bottom edge.
    engine::GameObject& rowObject =
        AddChild(root, "Buttons", {0, -kDialogSize.y / 2 + 30 + kButtonSize.y / 2});
    auto& row = rowObject.AddComponent<engine::ui::Grid>();
    // A cell is 160 + 20 = 180 wide, which leaves a gap of 20 between neighbours. Two visible
    // buttons therefore sit at x = -90 and 90.
    row.SetCellSize(kDialogButtonSize.x + 20, kDialogButtonSize.y);
    row.SetPivot(engine::ui::Pivot::Center);
    dialog.SetButtonRow(&row);
    // Builds the full set for any dialog kind; the index passed to SetButton is the slot the
    // dialog later addresses the button by.
    for (int index = 0; index < UIBaseDialogWindow::kButtonCount; ++index) {
        engine::ui::Label* label = nullptr;
        engine::ui::Button& button =
            AddButton(rowObject, "Button" + std::to_string(index), &label, {}, kDialogButtonSize);
        dialog.SetButton(index, &button, label);
    }
}

template <class Dialog>
Dialog& BuildCommonDialog(engine::GameObject& root) {
    // The window comes first, because the labels and buttons below are handed to it. No show
    // animator is added here; BuildDialogPay adds one to the result.
    auto& dialog = AddWindow<Dialog>(root, SortingLayerType::Middle);
    AddSprite(root, "Frame", "dialog", kDialogSize);
    dialog.SetLabels(&AddLabel(root, "Title", {}, {0, 200}), &AddLabel(root, "Description", {}, {0, 60}),
                     &AddLabel(root, "SubDescription", {}, {0, -40}));
    AddDialogButtons(dialog);
    return dialog;
}

template <class Toast>
void BuildToast(engine::GameObject& root) {
    // Top layer and front band, the same pair the fade uses, while the dialogs built above sit on
    // the middle layer.
    auto& toast = AddWindow<Toast>(root, SortingLayerType::Top, LayerInOrderType::Front);
    AddSprite(root, "BG", "toast", {640, 120});
    engine::ui::Label& message = AddLabel(root, "Message");
    toast.SetLabel(&message);
    // Shown whole, fading out over the last fifth of its time.
    auto& fade = message.GetGameObject().AddComponent<engine::ui::TweenAlpha>();
    fade.from = 1;
    fade.to = 0;
    // Runs on unscaled time, so a toast still fades and closes while the game's time scale is 0.
    fade.SetIgnoreTimeScale(true);
    // The curve holds 0 until 80% of the time and then climbs to 1: at t = 0.9 it gives 0.1 / 0.2
    // = 0.5, an alpha of one half.
    fade.SetAnimationCurve([](float t) { return t < 0.8f ? 0.0f : (t - 0.8f) / 0.2f; });
    // Stays off until the toast's SetInfo sets delay and duration and plays it; left on, it could
    // run before there is a message.
    fade.SetEnabled(false);
    toast.SetTweenAlpha(&fade);
}

void BuildFade(engine::GameObject& root) {
    auto& window = AddWindow<UIWindowFade>(root, SortingLayerType::Top, LayerInOrderType::Front);
    auto& sprite = AddSprite(
        root, "Fade", "black",
        {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())});
    sprite.SetColor(engine::Color::Black());
    // Alpha is set after the colour, which carries an alpha of its own, so the screen starts out
    // uncovered.
    sprite.SetAlpha(0);
    auto& fade = root.AddComponent<FadeAction>();
    fade.SetSprite(&sprite);
    window.SetFadeAction(&fade);
}

void BuildNetworkErrorPopup(engine::GameObject& root) {
    auto& popup = AddWindow<UINetworkErrorPopup>(root, SortingLayerType::Top);
    AddSprite(root, "Frame", "dialog", kDialogSize);
    engine::ui::Label* buttonLabel = nullptr;
    engine::ui::Button& button =
        AddButton(root, "Confirm", &buttonLabel, {0, -kDialogSize.y / 2 + 30 + kButtonSize.y / 2});
    // The handler holds a plain reference to the popup. Both sit under the same root, so the
    // button must not be moved to an object that outlives the window.
    button.GetOnClick().push_back([&popup] { popup.OnConfirm(); });
    popup.SetLabels(&AddLabel(root, "Title", {}, {0, 200}), &AddLabel(root, "Description", {}, {0, 60}),
                    buttonLabel);
}

void BuildDialogUpdate(engine::GameObject& root) {
    auto& dialog = AddWindow<UIWindowDialogUpdate>(root, SortingLayerType::Top);
    AddSprite(root, "Frame", "dialog", kDialogSize);
    // Uses the three label slots at the heights of the common dialog, but fills the first with a
    // target description and the last with the version.
    dialog.SetLabels(&AddLabel(root, "DescriptionTarget", {}, {0, 200}),
                     &AddLabel(root, "Description", {}, {0, 60}), &AddLabel(root, "Version", {}, {0, -40}));
    AddDialogButtons(dialog);
    AddShowAnimator(dialog);
}

void BuildDialogPay(engine::GameObject& root) {
    auto& dialog = BuildCommonDialog<UIWindowDialogPay>(root);
    // At y = -120 the line fits between the sub description at -40 and the button row, whose top
    // edge is at -144.
    dialog.SetSubConfirmLabel(&AddLabel(root, "SubConfirm", {}, {0, -120}));
    AddShowAnimator(dialog);
}

void BuildLoading(engine::GameObject& root) {
    auto& window = AddWindow<UIWindowLoading>(root, SortingLayerType::Top);
    AddSprite(root, "BG", "loading", {1080, 1920});
    // Two sibling groups, so the window can show either one as a whole: the bar and patch text
    // hang under progress, the loading text under the other.
    engine::GameObject& loading = AddChild(root, "LoadingGroup");
    engine::GameObject& progress = AddChild(root, "ProgressGroup");
    window.SetParts(&loading, &progress, &AddBar(progress, "Bar", {900, 30}, {0, -700}),
                    &AddLabel(progress, "PatchText", {}, {0, -640}),
                    &AddLabel(loading, "LoadingText", {}, {0, -780}));
}

void BuildSceneLoading(engine::GameObject& root) {
    auto& window = AddWindow<UIWindowSceneLoading>(root, SortingLayerType::Top);
    AddSprite(root, "BG", "loading", {1080, 1920});
    // A bare animator, not the one from AddShowAnimator: the window sets its own triggers, and its
    // close is timed by CloseAfter, not by an animation event.
    window.SetParts(&AddLabel(root, "Waiting"), &root.AddComponent<engine::Animator>());
}

void BuildTopWidget(engine::GameObject& root) {
    AddWindow<UIWindowTopWidget>(root, SortingLayerType::Middle, LayerInOrderType::Front);
    constexpr float kBarHeight = 120;
    // Centres the bar half its height below the screen's top edge; on a screen 1920 high that is
    // 960 - 60 = 900.
    const float top = static_cast<float>(engine::Screen::Height()) / 2 - kBarHeight / 2;
    AddSprite(root, "Bar", "top_bar", {static_cast<float>(engine::Screen::Width()), kBarHeight}, {0, top});
    // Four labels in steps of 260 stand at -390, -130, 130 and 390, so the row is centred. Another
    // item needs a new start value to stay so.
    float x = -390;
    for (const char* item : {"Gold", "Diamond", "Ticket", "Option"}) {
        AddLabel(root, item, {}, {x, top});
        x += 260;
    }
}

void BuildWebview(engine::GameObject& root) {
    auto& window = AddWindow<UIWebviewWindow>(root, SortingLayerType::Middle);
    // The frame is 1040 by 1840 around a marker of 1000 by 1600. That leaves 20 at each side and
    // 120 above and below, and the close button's centre at y = 832 falls in the upper strip.
    AddFrame(root, {}, [&window] { window.OnClose(); }, {kFrameSize.x + 40, kFrameSize.y + 240});
    // The marker is passed on with the web view, giving the window a widget to take the page's
    // rectangle from.
    auto& marker = AddSprite(root, "WebViewRect", "input", kFrameSize);
    window.SetParts(&root.AddComponent<engine::media::WebView>(), &marker);
    AddShowAnimator(window);
}

void BuildIndicator(engine::GameObject& root) {
    // Only a panel and no window behaviour, so the depth is set by hand here.
    AddPanel(root, SortingLayerType::Top).SetDepth(4000);
    // The child is named by UIIndicator's constant, which keeps the name in step with that class.
    // Spinner and text hang under it, so they can be switched together.
    engine::GameObject& delay = AddChild(root, UIIndicator::kDelayChild);
    AddSprite(delay, "Spinner", "spinner", {96, 96});
    AddLabel(delay, "Text", {}, {0, -90});
}

}  // namespace

// Call this before any of these windows is opened. It builds no window itself; it only pairs paths
// with builder functions.
void RegisterUIWindowTemplates() {
    using engine::Resources;
    // Must precede the building of any template, because AddSprite asks the atlas for a sprite's
    // border while it builds.
    RegisterAtlas();
    // Draws particles plainly; the clip area is the clipper's to set.
    engine::Shader::Register(UIParticleSystemClipper::ShaderName);
    Resources::RegisterTemplate(UIWindowFade::kTemplatePath, &BuildFade);
    Resources::RegisterTemplate(UIWindowDialogCommon::kTemplatePath,
                                &BuildCommonDialog<UIWindowDialogCommon>);
    // Both toast types share one builder body; the template argument decides which behaviour the
    // root gets, so each path yields its own type.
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
    Resources::RegisterTemplate(UIMovieScreen::kTemplatePath, &BuildMovieScreen);
}
