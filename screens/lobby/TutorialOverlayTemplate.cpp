/*
 * Builds the object trees of the two tutorial overlays in code. One shared function makes the
 * outer object with the overlay component, the panel, the balloon and the pointer, then raises all
 * their depths and hides the panel. The film variant hooks into the middle of that build to add
 * its dim and player, so its parts are raised and hidden with the rest. The caller gets the
 * finished component back by reference, owned by the tree under the given parent.
 */
#include "screens/lobby/TutorialOverlayTemplate.h"

#include <functional>
#include <utility>

#include "engine/core/BoxCollider2D.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Widget.h"
#include "screens/lobby/UITutorial.h"
#include "screens/lobby/UITutorialMovie.h"
#include "tables/GameTableManager.h"
#include "ui/UIWindowTemplate.h"

namespace TutorialOverlayTemplate {

namespace {

using namespace UIWindowTemplate;

constexpr engine::Color kPointerColor{1.0f, 0.85f, 0.35f, 1};
// The close button, message width and film position are all derived from this size, so changing it
// moves them along.
constexpr engine::Vector2 kBalloonSize{640, 150};
constexpr engine::Vector2 kFilmSize{480, 270};
constexpr engine::Vector2 kScreenSize{1080, 1920};
constexpr float kShowDelay = 0.3f;
constexpr float kDimAlpha = 0.6f;
// Above every part of the window the overlay sits in.
constexpr int kOverlayDepth = 20;

// The overlay's panel, hidden until its tutorial asks for it: the pointer and the balloon with its message
// and close button; `addParts` adds more under the panel (the dim first, the balloon's extras after).
template <class Overlay>
Overlay& AddOverlay(
    engine::GameObject& parent, int32_t tutorialIndex, int32_t textId, Placement placement,
    const std::function<void(engine::GameObject& panel, engine::GameObject& balloon)>& addParts) {
    // The component goes on this outer object and not on the panel, so hiding the panel does not
    // deactivate the object that carries the overlay.
    engine::GameObject& object = AddChild(parent, "Tutorial");
    auto& overlay = object.AddComponent<Overlay>();
    engine::GameObject& panel = AddChild(object, "RootPanel");
    auto& fade = panel.AddComponent<engine::ui::Widget>();
    engine::GameObject& balloon = AddChild(panel, "Balloon", placement.balloon);
    // The pointer overlay passes an empty function, hence the test. The extras have to be added
    // before the depth loop and before the panel is hidden, or they would miss both.
    if (addParts) {
        addParts(panel, balloon);
    }
    AddSprite(panel, "Pointer", "badge", {56, 56}, placement.pointer).SetColor(kPointerColor);
    AddSprite(balloon, "Frame", "dialog", kBalloonSize);
    engine::ui::Label& message = AddLabel(balloon, "Message", GameTableManager::GetText(textId), {-30, 0});
    message.SetFontSize(28);
    // 640 - 120 gives a width of 520. With the 30 shift to the left this leaves the right end to
    // the close button at x = 640 / 2 - 50 = 270. The height of 40 is a starting value, as the
    // label resizes it to its text.
    message.SetSize({kBalloonSize.x - 120, 40});
    message.SetOverflow(engine::ui::Label::Overflow::ResizeHeight);
    engine::ui::Label* closeLabel = nullptr;
    // The handler keeps a reference to the overlay, whose object is an ancestor of the button.
    AddButton(balloon, "Close", &closeLabel, {kBalloonSize.x / 2 - 50, 0}, {72, 72})
        .GetOnClick()
        .push_back([&overlay] { overlay.OnClickClose(); });
    closeLabel->SetText("X");
    // Adding the offset instead of setting one depth keeps the parts' order among themselves: the
    // dim at -1 ends at 19, still below a part that was at 0 and ends at 20. Parts added after
    // this loop would stay 20 too low.
    for (engine::ui::Widget* part : panel.GetComponentsInChildren<engine::ui::Widget>(true)) {
        part->SetDepth(part->GetDepth() + kOverlayDepth);
    }
    panel.SetActive(false);
    overlay.SetParts(&panel, &fade);
    overlay.tutorialIndex = tutorialIndex;
    overlay.showDelayTime = kShowDelay;
    return overlay;
}

}  // namespace

UITutorial& AddPointerOverlay(engine::GameObject& parent, int32_t tutorialIndex, int32_t textId,
                              Placement placement) {
    return AddOverlay<UITutorial>(parent, tutorialIndex, textId, placement, {});
}

UITutorialMovie& AddMovieOverlay(engine::GameObject& parent, int32_t tutorialIndex, int32_t textId,
                                 Placement placement, std::string movieFileName) {
    // Filled in by the lambda, which the build calls before it returns, so the pointer is set by
    // the time the overlay receives it.
    engine::VideoPlayer* player = nullptr;
    auto& overlay = AddOverlay<UITutorialMovie>(
        parent, tutorialIndex, textId, placement,
        [&player](engine::GameObject& panel, engine::GameObject& balloon) {
            // The film holds the whole window until it is closed.
            auto& dim = AddSprite(panel, "Dim", "black", kScreenSize);
            dim.SetAlpha(kDimAlpha);
            // Under the balloon's close button, which takes the touch.
            dim.SetDepth(-1);
            dim.GetGameObject().AddComponent<engine::BoxCollider2D>().SetSize(kScreenSize);
            // (150 + 270) / 2 + 10 puts the film's centre 220 above the balloon's. Its lower edge
            // is then at 220 - 135 = 85, a gap of 10 over the balloon's upper edge at 75.
            engine::GameObject& film =
                AddChild(balloon, "Film", {0, (kBalloonSize.y + kFilmSize.y) / 2 + 10});
            AddSprite(film, "Screen", "black", kFilmSize);
            player = &AddChild(film, "VideoPlayer").AddComponent<engine::VideoPlayer>();
        });
    overlay.SetVideoPlayer(player);
    overlay.movieFileName = std::move(movieFileName);
    return overlay;
}

}  // namespace TutorialOverlayTemplate
