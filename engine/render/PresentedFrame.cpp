/*
 * Holds a copy of one draw list and tells whether a new one would draw the same picture. The copy
 * shares its textures with the original, so pixels changed inside a texture leave the two lists
 * equal; the versions noted in Remember are what show such a change.
 */
#include "engine/render/PresentedFrame.h"

#include <algorithm>

namespace engine {
namespace {

bool SameVertex(const DrawVertex& a, const DrawVertex& b) {
    return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

bool SameCommand(const DrawCommand& a, const DrawCommand& b) {
    return a.texture == b.texture && a.shader == b.shader && a.clip == b.clip && a.stencil == b.stencil &&
           a.firstIndex == b.firstIndex && a.indexCount == b.indexCount && a.key == b.key;
}

bool SamePass(const CameraPass& a, const CameraPass& b) {
    return a.clearFlags == b.clearFlags && a.clearColor == b.clearColor && a.viewport == b.viewport &&
           a.target == b.target && a.firstCommand == b.firstCommand && a.commandCount == b.commandCount;
}

std::uint32_t VersionOf(const Texture* texture) {
    // A missing texture counts as version 0, so that each command and pass keeps its slot.
    return texture ? texture->GetVersion() : 0;
}

}  // namespace

void PresentedFrame::CollectTextureVersions(const DrawList& frame, std::vector<std::uint32_t>& versions) {
    // Commands first, then pass targets: Matches walks its versions in this same order.
    versions.clear();
    for (const DrawCommand& command : frame.Commands()) {
        versions.push_back(VersionOf(command.texture.get()));
    }
    for (const CameraPass& pass : frame.Passes()) {
        versions.push_back(VersionOf(pass.target.get()));
    }
}

bool PresentedFrame::Matches(const DrawList& frame) const {
    if (!mHeld) {
        return false;
    }
    if (!std::ranges::equal(frame.Passes(), mFrame.Passes(), SamePass) ||
        !std::ranges::equal(frame.Commands(), mFrame.Commands(), SameCommand) ||
        frame.Indices() != mFrame.Indices() ||
        !std::ranges::equal(frame.Vertices(), mFrame.Vertices(), SameVertex)) {
        return false;
    }
    // The lists have equal lengths by now, so held stays inside mTextureVersions. With 3 commands
    // and 2 passes, slots 0 to 2 are the commands' and 3 to 4 the targets'.
    std::size_t held = 0;
    for (const DrawCommand& command : frame.Commands()) {
        if (VersionOf(command.texture.get()) != mTextureVersions[held++]) {
            return false;
        }
    }
    for (const CameraPass& pass : frame.Passes()) {
        if (VersionOf(pass.target.get()) != mTextureVersions[held++]) {
            return false;
        }
    }
    return true;
}

void PresentedFrame::Remember(const DrawList& frame) {
    mFrame = frame;
    CollectTextureVersions(frame, mTextureVersions);
    mHeld = true;
}

}  // namespace engine
