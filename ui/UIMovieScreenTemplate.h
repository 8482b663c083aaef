#pragma once

namespace engine {
class GameObject;
}

// The movie screen's template: its camera, the picture, the subtitle views, the seek bar, the skip button
// and the opening-off toggle. Registered with the framework's templates.
void BuildMovieScreen(engine::GameObject& root);
