#include "screens/lobby/TutorialOverlayTemplate.h"

#include <utility>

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
constexpr engine::Vector2 kBalloonSize{640, 150};
constexpr engine::Vector2 kFilmSize{480, 270};
constexpr float kShowDelay = 0.3f;

// The overlay's panel, hidden until its tutorial asks for it; the balloon fades in over the rest.
template <class Overlay>
Overlay& AddOverlay(engine::GameObject& parent, int32_t tutorialIndex, int32_t textId, Placement placement,
                    engine::GameObject*& balloon) {
    engine::GameObject& object = AddChild(parent, "Tutorial");
    auto& overlay = object.AddComponent<Overlay>();
    engine::GameObject& panel = AddChild(object, "RootPanel");
    auto& fade = panel.AddComponent<engine::ui::Widget>();
    AddSprite(panel, "Pointer", "badge", {56, 56}, placement.pointer).SetColor(kPointerColor);
    balloon = &AddChild(panel, "Balloon", placement.balloon);
    AddSprite(*balloon, "Frame", "dialog", kBalloonSize);
    engine::ui::Label& message = AddLabel(*balloon, "Message", GameTableManager::GetText(textId), {-30, 0});
    message.SetFontSize(28);
    message.SetSize({kBalloonSize.x - 120, 40});
    message.SetOverflow(engine::ui::Label::Overflow::ResizeHeight);
    engine::ui::Label* closeLabel = nullptr;
    AddButton(*balloon, "Close", &closeLabel, {kBalloonSize.x / 2 - 50, 0}, {72, 72})
        .GetOnClick()
        .push_back([&overlay] { overlay.OnClickClose(); });
    closeLabel->SetText("X");
    panel.SetActive(false);
    overlay.SetParts(&panel, &fade);
    overlay.tutorialIndex = tutorialIndex;
    overlay.showDelayTime = kShowDelay;
    return overlay;
}

}  // namespace

UITutorial& AddPointerOverlay(engine::GameObject& parent, int32_t tutorialIndex, int32_t textId,
                              Placement placement) {
    engine::GameObject* balloon = nullptr;
    return AddOverlay<UITutorial>(parent, tutorialIndex, textId, placement, balloon);
}

UITutorialMovie& AddMovieOverlay(engine::GameObject& parent, int32_t tutorialIndex, int32_t textId,
                                 Placement placement, std::string movieFileName) {
    engine::GameObject* balloon = nullptr;
    auto& overlay = AddOverlay<UITutorialMovie>(parent, tutorialIndex, textId, placement, balloon);
    engine::GameObject& film = AddChild(*balloon, "Film", {0, (kBalloonSize.y + kFilmSize.y) / 2 + 10});
    AddSprite(film, "Screen", "black", kFilmSize);
    overlay.SetVideoPlayer(&AddChild(film, "VideoPlayer").AddComponent<engine::VideoPlayer>());
    overlay.movieFileName = std::move(movieFileName);
    return overlay;
}

}  // namespace TutorialOverlayTemplate
