/*
 * Works out how far the screen's shape goes beyond the 1080 x 1920 frame and spreads that surplus
 * over the registered panels, widgets and anchors. PlayStrech takes one snapshot through Remember,
 * then gives each list and its snapshot to a helper that writes remembered value plus surplus.
 * Lists and snapshots are paired by index, so a list must not be reordered after the first call.
 */
#include "ui/UIRatioScreenStretch.h"

#include <cmath>
#include <type_traits>

#include "engine/core/Screen.h"
#include "engine/ui/Root.h"

namespace {

// What read gives for each entry of the list, in its order; a destroyed entry gives the default.
template <class T, class Read>
auto RememberEach(const std::vector<engine::Ref<T>>& list, Read read) {
    using Value = std::invoke_result_t<Read, const T&>;
    std::vector<Value> remembered;
    remembered.reserve(list.size());
    for (const auto& entry : list) {
        const T* item = entry.Get();
        // The default keeps indices in step: skipping a destroyed entry would shift the later
        // values onto the wrong items.
        remembered.push_back(item ? read(*item) : Value{});
    }
    return remembered;
}

}  // namespace

// The cross products tell whether the screen is wider than the design. At 1536 x 2048 it is: 1536
// * 1920 / 2048 = 1440 units of width, 360 too many, so the result is {180, 0}.
engine::Vector2 UIRatioScreenStretch::GetScreenSizeStretchValue() {
    using engine::ui::Root;
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // Products before the division keep whole results whole.
    if (width * Root::kDesignHeight > height * Root::kDesignWidth)
        return {(width * Root::kDesignHeight / height - Root::kDesignWidth) * 0.5f, 0};
    // At 1080 x 2340 this gives (2340 - 1920) / 2 = 210. The exact design shape also ends here,
    // with zero.
    return {0, (height * Root::kDesignWidth / width - Root::kDesignHeight) * 0.5f};
}

void UIRatioScreenStretch::Remember() {
    const auto placement = [](const engine::ui::Panel& panel) {
        return PanelPlacement{panel.GetClipSize(), panel.GetTransform().GetLocalPosition()};
    };
    const auto size = [](const engine::ui::Widget& widget) { return widget.GetSize(); };
    const auto position = [](const engine::Transform& transform) { return transform.GetLocalPosition(); };
    mStrechScrollSize = RememberEach(mStrechScroll, placement);
    mStrechScrollHalfBottomSize = RememberEach(mStrechScrollHalfBottom, placement);
    mStrechBottomSize = RememberEach(mStrechBottom, size);
    mStrechWidhtSize = RememberEach(mStrechWidht, size);
    mAnchorLeftPos = RememberEach(mAnchorLeft, position);
    mAnchorRightPos = RememberEach(mAnchorRight, position);
    // A second snapshot would take stretched values as the base, and the layout would grow with
    // each call.
    isInitDatavalue = true;
}

void UIRatioScreenStretch::StretchPanels(const std::vector<engine::Ref<engine::ui::Panel>>& panels,
                                         const std::vector<PanelPlacement>& remembered, engine::Vector2 grow,
                                         engine::Vector3 shift) {
    // Entries added after the snapshot have no base value and are left alone.
    for (std::size_t i = 0; i < panels.size() && i < remembered.size(); ++i) {
        engine::ui::Panel* panel = panels[i].Get();
        if (!panel)
            continue;
        const PanelPlacement& base = remembered[i];
        panel->SetClipRegion({0, 0}, {base.size.x + grow.x, base.size.y + grow.y});
        panel->SetClipOffset({0, 0});
        panel->GetTransform().SetLocalPosition(base.position + shift);
    }
}

void UIRatioScreenStretch::StretchWidgets(const std::vector<engine::Ref<engine::ui::Widget>>& widgets,
                                          const std::vector<engine::Vector2>& remembered,
                                          engine::Vector2 grow, bool lengthen) {
    for (std::size_t i = 0; i < widgets.size() && i < remembered.size(); ++i) {
        if (engine::ui::Widget* widget = widgets[i].Get()) {
            // Sizes round up to whole units; without lengthen the height stays exactly as
            // remembered.
            widget->SetSize({std::ceil(remembered[i].x + grow.x),
                             lengthen ? std::ceil(remembered[i].y + grow.y) : remembered[i].y});
        }
    }
}

void UIRatioScreenStretch::MoveAnchors(const std::vector<engine::Ref<engine::Transform>>& anchors,
                                       const std::vector<engine::Vector3>& remembered, float shiftX) {
    for (std::size_t i = 0; i < anchors.size() && i < remembered.size(); ++i) {
        if (engine::Transform* anchor = anchors[i].Get())
            anchor->SetLocalPosition(remembered[i] + engine::Vector3{shiftX, 0, 0});
    }
}

void UIRatioScreenStretch::PlayStrech() {
    if (!isInitDatavalue)
        Remember();
    const engine::Vector2 s = GetScreenSizeStretchValue();
    mStrectchValue = s;
    // The stretch value is half the surplus, so growing on both sides takes it twice.
    StretchPanels(mStrechScroll, mStrechScrollSize, {2 * s.x, 2 * s.y}, {});
    // The top edge stays and only the bottom moves: with s.y = 210 the clip grows 105 up and 105
    // down, and the shift of -105 brings the top back and puts the bottom 210 lower.
    StretchPanels(mStrechScrollHalfBottom, mStrechScrollHalfBottomSize, {2 * s.x, s.y}, {0, -s.y / 2, 0});
    StretchWidgets(mStrechBottom, mStrechBottomSize, {2 * s.x, s.y}, true);
    StretchWidgets(mStrechWidht, mStrechWidhtSize, {2 * s.x, 0}, false);
    MoveAnchors(mAnchorLeft, mAnchorLeftPos, -s.x);
    MoveAnchors(mAnchorRight, mAnchorRightPos, s.x);
}
