#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class UITutorial;
class UITutorialMovie;

// The tutorial overlays the lobby screens' templates carry: a message balloon with a close button, pointing
// at a control, and the same with a film above the message.
namespace TutorialOverlayTemplate {

struct Placement {
    engine::Vector2 balloon;
    // The pointer's place, in the same space as the balloon.
    engine::Vector2 pointer;
};

UITutorial& AddPointerOverlay(engine::GameObject& parent, int32_t tutorialIndex, int32_t textId,
                              Placement placement);
UITutorialMovie& AddMovieOverlay(engine::GameObject& parent, int32_t tutorialIndex, int32_t textId,
                                 Placement placement, std::string movieFileName);

}  // namespace TutorialOverlayTemplate
