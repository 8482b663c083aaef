#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/DrawList.h"

namespace engine {

// The draw list last presented, so that a window whose frame has not changed is not drawn again: an idle
// screen then costs no rasterising at all. A texture counts as changed when its version moved, so animated
// pictures, video frames and render targets still draw.
class PresentedFrame {
public:
    // True when frame draws exactly what the remembered one did.
    bool Matches(const DrawList& frame) const;
    void Remember(const DrawList& frame);
    // The window's pixels were lost or resized: the next frame draws whatever it holds.
    void Forget() { mHeld = false; }

private:
    static void CollectTextureVersions(const DrawList& frame, std::vector<std::uint32_t>& versions);

    bool mHeld = false;
    DrawList mFrame;
    std::vector<std::uint32_t> mTextureVersions;
};

}  // namespace engine
