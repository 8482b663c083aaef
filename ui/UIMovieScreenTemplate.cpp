/*
 * Builds the movie screen's object tree under a given root and wires it together. Sizes and
 * positions come from the screen size read at the start, measured from the centre with one unit to
 * a pixel. The opening's views hang upright from the root, while the episode's views hang from an
 * object turned a quarter, with width and height swapped. The parts are gathered in one struct and
 * handed to the screen at the end, after which the bar's exit button is tied to the screen.
 */
#include "ui/UIMovieScreenTemplate.h"

#include "engine/core/BoxCollider2D.h"
#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "ui/UIMovieScreen.h"
#include "ui/UIWindowTemplate.h"

namespace {

using namespace UIWindowTemplate;

constexpr float kCameraDepth = 10;
constexpr int kPictureDepth = 0;
constexpr int kSubtitleDepth = 5;
constexpr float kSubtitleMargin = 140;
constexpr float kBarHeight = 24;

engine::Vector2 ScreenSize() {
    return {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

engine::ui::Label& AddSubtitleLabel(engine::GameObject& parent, std::string name, float y) {
    engine::ui::Label& label = AddLabel(parent, std::move(name), {}, {0, y});
    // Long lines wrap at the width the screen gives the view.
    label.SetOverflow(engine::ui::Label::Overflow::ResizeHeight);
    label.SetColor(engine::Color::White());
    label.SetEffectStyle(engine::ui::Label::Effect::Outline);
    label.SetDepth(kSubtitleDepth);
    return label;
}

// Lines at the top and the bottom of a view `width` wide and `height` high.
template <class View>
View& AddSubtitles(engine::GameObject& parent, std::string name, engine::Vector2 size) {
    engine::GameObject& object = AddChild(parent, std::move(name));
    auto& view = object.AddComponent<View>();
    // The origin is the centre, so a height of 1920 puts the labels at -820 and 820. SetLabels
    // takes the bottom one first.
    view.SetLabels(&AddSubtitleLabel(object, "Bottom", -size.y / 2 + kSubtitleMargin),
                   &AddSubtitleLabel(object, "Top", size.y / 2 - kSubtitleMargin));
    return view;
}

// Lays out the bar from the middle outwards: the slider in the centre and square buttons on both
// sides, placed by their centres.
UIMovieController& AddController(engine::GameObject& parent, float width, float y) {
    engine::GameObject& object = AddChild(parent, "Controller", {0, y});
    auto& controller = object.AddComponent<UIMovieController>();
    // Each side holds an edge gap of 20, two square buttons with 10 between them, and 10 before
    // the slider, which makes two buttons plus 40. With a button height of 80 and a width of 1920
    // the slider gets 1920 - 2 * 200 = 1520. Change the gaps here and in the button positions
    // together.
    const float barWidth = width - 2 * (kButtonSize.y * 2 + 40);
    engine::GameObject& sliderObject = AddChild(object, "Slider");
    // The touch area is as high as a button and does not follow the bar's own height.
    sliderObject.AddComponent<engine::BoxCollider2D>().SetSize({barWidth, kButtonSize.y});
    auto& background = AddSprite(sliderObject, "Background", "input", {barWidth, kBarHeight});
    auto& foreground = AddSprite(sliderObject, "Foreground", "progress_bar", {barWidth, kBarHeight});
    foreground.SetDepth(background.GetDepth() + 1);
    auto& slider = sliderObject.AddComponent<engine::ui::Slider>();
    slider.SetBackground(&background);
    slider.SetForeground(&foreground);

    const engine::Vector2 buttonSize{kButtonSize.y, kButtonSize.y};
    const float left = -width / 2 + 20 + buttonSize.x / 2;
    engine::ui::Label* label = nullptr;
    // AddButton hands back the caption through the shared label pointer, which is used at once and
    // overwritten by the next button. The click callback copies the action, because the parameter
    // is gone when the click comes.
    auto addButton = [&](std::string name, const char* text, float x, void (UIMovieController::*action)()) {
        engine::ui::Button& button = AddButton(object, std::move(name), &label, {x, 0}, buttonSize);
        label->SetText(text);
        button.GetOnClick().push_back([&controller, action] { (controller.*action)(); });
        return &button.GetGameObject();
    };
    addButton("Previous", "<<", left + buttonSize.x + 10, &UIMovieController::OnPreClick);
    // Play and Pause lie on the same spot, so only one of them should show at a time; the
    // controller gets both objects through SetParts.
    engine::GameObject* play = addButton("Play", ">", left, &UIMovieController::OnStartClick);
    engine::GameObject* pause = addButton("Pause", "||", left, &UIMovieController::OnPauseClick);
    // Negating the left positions mirrors them, so Next and Exit match Previous and Play.
    addButton("Next", ">>", -left - buttonSize.x - 10, &UIMovieController::OnNextClick);
    addButton("Exit", "X", -left, &UIMovieController::OnExitClick);
    controller.SetParts(&slider, play, pause);
    // The bar starts hidden; a tap on an episode opens it.
    object.SetActive(false);
    return controller;
}

}  // namespace

void BuildMovieScreen(engine::GameObject& root) {
    const engine::Vector2 screen = ScreenSize();
    root.SetLayer(UIMovieScreen::kMovieLayer);
    AddPanel(root, SortingLayerType::Top);
    auto& movieScreen = root.AddComponent<UIMovieScreen>();
    UIMovieScreen::Parts parts;

    engine::GameObject& cameraObject = AddChild(root, "MovieCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // The orthographic size is half the visible height, so a screen 1920 high gets 960 and one
    // unit covers one pixel. All positions below count on this.
    camera.SetOrthographicSize(screen.y / 2);
    // The black background fills the margins where the picture does not cover the screen.
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(engine::Color::Black());
    // Layer 9 gives the mask 512, so this camera draws the movie layer and nothing else.
    camera.SetCullingMask(1u << UIMovieScreen::kMovieLayer);
    camera.SetDepth(kCameraDepth);
    // This component also makes the camera match the search for the main UI camera, which is why
    // that search leaves out the screen's own camera.
    cameraObject.AddComponent<engine::ui::UICamera>();
    parts.camera = &camera;

    engine::GameObject& sizeObject = AddChild(root, "ScreenSize");
    parts.screenSize = &sizeObject.AddComponent<engine::ui::Widget>();
    // Fit measures the picture against this widget, whose size is fixed here when the screen is
    // built.
    parts.screenSize->SetSize(screen);
    parts.player = &AddChild(root, "Player").AddComponent<engine::VideoPlayer>();

    engine::GameObject& pictureObject = AddChild(root, "Movie");
    parts.movieTexture = &pictureObject.AddComponent<engine::ui::TextureSprite>();
    parts.movieTexture->SetDepth(kPictureDepth);
    // A tap anywhere on the screen opens or closes an episode's seek bar.
    engine::GameObject& tapObject = AddChild(root, "Tap");
    tapObject.AddComponent<engine::BoxCollider2D>().SetSize(screen);
    engine::ui::Button& tap = tapObject.AddComponent<engine::ui::Button>();

    parts.subtitles = &AddSubtitles<UIMovieSubtitles>(root, "Subtitles", screen);
    // An episode is watched with the device turned: its views lie a quarter turn round.
    engine::GameObject& landscape = AddChild(root, "Landscape");
    // The same angle as the landscape picture in UIMovieScreen.cpp; change both together, or the
    // text will not line up with the movie.
    landscape.GetTransform().SetLocalRotation(engine::Quaternion::Euler({0, 0, 270}));
    // Inside the turned object the axes swap, so a 1080x1920 screen is laid out as 1920x1080.
    const engine::Vector2 turned{screen.y, screen.x};
    parts.subtitlesWithController =
        &AddSubtitles<UIMovieSubtitlesAndController>(landscape, "SubtitlesAndController", turned);
    UIMovieSubtitlesAndController& episodeView = *parts.subtitlesWithController;
    // The tap area is there during the opening too, but the episode view is hidden then, so the
    // tap does nothing.
    tap.GetOnClick().push_back([&episodeView] {
        if (episodeView.GetGameObject().IsActiveInHierarchy())
            episodeView.OnClickControll();
    });
    // As a child of the episode view, the bar turns and hides with it. It is centred in a strip of
    // kControllerWidth along the bottom: with a turned height of 1080 that is -540 + 160 = -380.
    UIMovieController& controller =
        AddController(episodeView.GetGameObject(), turned.x,
                      -turned.y / 2 + UIMovieSubtitlesAndController::kControllerWidth / 2);
    episodeView.SetController(&controller);

    engine::ui::Label* skipLabel = nullptr;
    // Positions are centres, so half the button's size plus 20 keeps it 20 away from the top and
    // right edges.
    parts.skipButton =
        &AddButton(root, "Skip", &skipLabel,
                   {screen.x / 2 - kButtonSize.x / 2 - 20, screen.y / 2 - kButtonSize.y / 2 - 20});
    skipLabel->SetText("Skip");

    engine::GameObject& openingOff = AddChild(root, "OpeningOff", {-screen.x / 2 + 80, -screen.y / 2 + 80});
    openingOff.AddComponent<engine::BoxCollider2D>().SetSize({kButtonSize.y, kButtonSize.y});
    AddSprite(openingOff, "Box", "input", {kButtonSize.y, kButtonSize.y});
    auto& check = AddSprite(openingOff, "Check", "button", {kButtonSize.y / 2, kButtonSize.y / 2});
    check.SetDepth(check.GetDepth() + 1);
    parts.openingToggle = &openingOff.AddComponent<engine::ui::Toggle>();
    parts.openingToggle->SetActiveSprite(&check);
    parts.openingOff = &openingOff;

    // Must follow the filling of every part, since SetParts copies them and hooks into the toggle
    // and the player right away.
    movieScreen.SetParts(parts);
    controller.SetExitAction([&movieScreen] { movieScreen.OnExitMovie(); });
}
