#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

std::uint64_t NextCreationOrder() {
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace

Widget::Widget() : mCreationOrder(NextCreationOrder()) {}

}  // namespace engine::ui
