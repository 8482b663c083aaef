/*
 * Keeps one process-wide flag that holds whatever the last SetPointerOverUI call reported, false
 * before the first.
 */
#include "engine/core/UIFocus.h"

namespace engine {
namespace {

bool sPointerOverUI = false;

}  // namespace

bool UIFocus::IsPointerOverUI() {
    return sPointerOverUI;
}

void UIFocus::SetPointerOverUI(bool over) {
    sPointerOverUI = over;
}

}  // namespace engine
