/*
 * Keeps the registered panels in draw order, gives them render queues, and turns their widgets'
 * local geometry into screen-space quads for a camera. CollectDraws runs UpdateDrawOrder before
 * emitting anything, so DrawPanel works from freshly built draw calls and keys. The same pass
 * leaves a sort key on each widget for hit tests, which keeps picking in step with drawing.
 * mPanels holds plain pointers that it does not own, so a panel must be removed before it is
 * destroyed.
 */
#include "engine/ui/UIDrawSource.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <tuple>

#include "engine/core/Camera.h"
#include "engine/core/SortingLayers.h"
#include "engine/core/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScreenMapper.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

constexpr int kFirstRenderQueue = 3000;

// Strict comparisons make a shared edge count as outside: with a clip from x 0 to 100, a widget
// starting at x 100 fails 100 < 100 and is culled.
bool Overlaps(const ScreenRect& clip, Vector2 min, Vector2 max) {
    return max.x > clip.x && max.y > clip.y && min.x < clip.x + clip.width && min.y < clip.y + clip.height;
}

Color Tint(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

UIDrawSource& UIDrawSource::Get() {
    static UIDrawSource source;
    return source;
}

void UIDrawSource::AddPanel(Panel& panel) {
    if (std::find(mPanels.begin(), mPanels.end(), &panel) == mPanels.end()) {
        mPanels.push_back(&panel);
        RenderPipeline::AddSource(this);
    }
}

void UIDrawSource::RemovePanel(Panel& panel) {
    mPanels.erase(std::remove(mPanels.begin(), mPanels.end(), &panel), mPanels.end());
    if (mPanels.empty()) {
        RenderPipeline::RemoveSource(this);
    }
}

void UIDrawSource::UpdateDrawOrder() {
    // Panels may enable or disable others while their widgets refill; work on a snapshot.
    const std::vector<Panel*> panels = mPanels;
    for (Panel* panel : panels) {
        panel->UpdateDrawCalls();
    }
    // Sorts the live list rather than the snapshot, because the refill may have added or removed
    // panels. The tuple compares left to right, so depth matters only between panels of equal
    // layer and sorting order.
    std::sort(mPanels.begin(), mPanels.end(), [](const Panel* a, const Panel* b) {
        const auto rank = [](const Panel* panel) {
            return std::make_tuple(SortingLayers::IndexOf(panel->GetSortingLayerName()),
                                   panel->GetEffectiveSortingOrder(), panel->GetDepth(),
                                   panel->GetCreationOrder());
        };
        return rank(a) < rank(b);
    });
    int queue = kFirstRenderQueue;
    const Panel* previous = nullptr;
    for (Panel* panel : mPanels) {
        const bool sameGroup = previous &&
                               SortingLayers::IndexOf(previous->GetSortingLayerName()) ==
                                   SortingLayers::IndexOf(panel->GetSortingLayerName()) &&
                               previous->GetEffectiveSortingOrder() == panel->GetEffectiveSortingOrder();
        if (!sameGroup) {
            queue = kFirstRenderQueue;
        }
        // Three panels of one group with 2, 3 and 1 draw calls start at 3000, 3002 and 3005. The
        // next group starts at 3000 again, as its layer or sorting order already separates it.
        panel->SetFirstRenderQueue(queue);
        queue += static_cast<int>(panel->GetDrawCalls().size());
        previous = panel;

        const auto& widgets = panel->GetWidgets();
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            // Starts from the key of the widget's draw call and adds its own depth and creation
            // order, so widgets sharing a call can still be ranked. DrawPanel uses the call's key
            // without this refinement.
            DrawSortKey key = panel->GetDrawCallKey(panel->GetDrawCallOf(i));
            key.depth = widgets[i]->GetDepth();
            key.creationOrder = widgets[i]->GetCreationOrder();
            widgets[i]->mDrawSortKey = key;
        }
    }
}

void UIDrawSource::CollectDraws(const Camera& camera, DrawList& list) {
    UpdateDrawOrder();
    ScreenMapper mapper(camera);
    for (const Panel* panel : mPanels) {
        if (panel->IsVisibleTo(camera)) {
            DrawPanel(*panel, camera, mapper, list);
        }
    }
}

void UIDrawSource::DrawPanel(const Panel& panel, const Camera& camera, ScreenMapper& mapper, DrawList& list) {
    const std::optional<ScreenRect> clip = panel.GetScreenClip(camera);
    // A clip without area hides the whole panel, while an absent clip means the panel is
    // unclipped.
    if (clip && (clip->width <= 0 || clip->height <= 0)) {
        return;
    }
    const float alpha = panel.GetFinalAlpha();
    const auto& widgets = panel.GetWidgets();
    const auto& calls = panel.GetDrawCalls();
    for (std::size_t callIndex = 0; callIndex < calls.size(); ++callIndex) {
        const Panel::DrawCall& call = calls[callIndex];
        const DrawSortKey key = panel.GetDrawCallKey(callIndex);
        for (std::size_t i = call.firstWidget; i < call.firstWidget + call.widgetCount; ++i) {
            Widget& widget = *widgets[i];
            Color color = widget.GetColor();
            color.a *= alpha;
            const WidgetGeometry& geometry = widget.mGeometry;
            if (geometry.Empty() || color.a <= 0) {
                continue;
            }
            const ScreenMapper::Mapping toScreen = mapper.For(widget.GetTransform());
            mScratch.resize(geometry.VertexCount());
            // The bounds start at a real vertex; starting at zero would stretch them to the
            // screen's origin and defeat the culling below.
            Vector2 min = toScreen(geometry.positions[0]);
            Vector2 max = min;
            for (std::size_t v = 0; v < geometry.VertexCount(); ++v) {
                const Vector2 point = toScreen(geometry.positions[v]);
                mScratch[v] = {point, geometry.uvs[v], Tint(geometry.colors[v], color)};
                min = {std::min(min.x, point.x), std::min(min.y, point.y)};
                max = {std::max(max.x, point.x), std::max(max.y, point.y)};
            }
            // Drops only widgets wholly outside the clip. One that overlaps partly is added whole,
            // with the clip passed along.
            if (clip && !Overlaps(*clip, min, max)) {
                continue;
            }
            if (mScratch.size() >= 4) {
                list.AddQuads(mScratch, call.texture, call.shader, clip, key);
            }
        }
    }
}

}  // namespace engine::ui
