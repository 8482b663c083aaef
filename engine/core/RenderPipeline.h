#pragma once

#include <vector>

namespace engine {

class Camera;
class DrawList;

// Something that draws for cameras: the UI's panels, the world's renderers. A source appends its commands for
// the camera (vertices already in the camera's target pixels); it skips what the camera's culling leaves out.
class DrawSource {
public:
    virtual ~DrawSource() = default;
    virtual void CollectDraws(const Camera& camera, DrawList& list) = 0;
};

// Builds a frame's draw list: one pass per enabled camera, by camera depth (then by when the camera was
// enabled), each pass's commands ordered by their sort key, ties kept in the order the sources gave them.
// A pass carries its camera's viewport in target pixels and its target texture (null for the screen); the
// backend draws it there.
class RenderPipeline {
public:
    // A source joins once; adding it again is ignored. Sources are asked in the order they joined.
    static void AddSource(DrawSource* source);
    static void RemoveSource(DrawSource* source);
    static const std::vector<DrawSource*>& GetSources();

    static void BuildFrame(DrawList& list);
};

}  // namespace engine
