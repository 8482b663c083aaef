/*
 * Hands the component's fps field to the application from Start.
 */
#include "foundation/SetFps.h"

#include "engine/core/Application.h"

void SetFps::Start() {
    engine::Application::SetTargetFrameRate(fps);
}
