#pragma once

#include <vector>

#include "engine/core/DrawList.h"
#include "engine/core/RenderPipeline.h"

namespace engine::ui {

class Panel;
class ScreenMapper;

// Draws the enabled panels into each camera's pass. Panels of one sorting layer and sorting order draw by
// depth (then creation), their draw calls taking render queues counted from 3000 across that group, so every
// command's key is unique and the order never changes between frames. It joins the render pipeline while a
// panel is enabled.
class UIDrawSource final : public DrawSource {
public:
    static UIDrawSource& Get();

    void AddPanel(Panel& panel);
    void RemovePanel(Panel& panel);
    // The enabled panels, in draw order as of the last UpdateDrawOrder.
    const std::vector<Panel*>& GetPanels() const { return mPanels; }

    // Rebuilds every panel's draw calls and render queues and each widget's sort key (every frame drawn does
    // it; a hit test before the first frame of a new layout may call it).
    void UpdateDrawOrder();
    void CollectDraws(const Camera& camera, DrawList& list) override;

private:
    void DrawPanel(const Panel& panel, const Camera& camera, ScreenMapper& mapper, DrawList& list);

    std::vector<Panel*> mPanels;
    std::vector<DrawVertex> mScratch;
};

}  // namespace engine::ui
