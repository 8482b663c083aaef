#include "engine/core/Screen.h"

#include <map>
#include <string>

#include "engine/core/Debug.h"

namespace engine {
namespace {

struct ScreenSize {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
};

ScreenSize& Current() {
    static ScreenSize size;
    return size;
}

struct SizeListeners {
    int nextId = 1;
    std::map<int, Screen::SizeListener> byId;  // ids rise, so the map keeps the order of adding
};

// Made before main, so it outlives the singletons that remove their listener while the process exits.
SizeListeners gListeners;

SizeListeners& Listeners() {
    return gListeners;
}

}  // namespace

int Screen::Width() {
    return Current().width;
}

int Screen::Height() {
    return Current().height;
}

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Debug::LogError("Screen::SetSize refused " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    if (Current().width == width && Current().height == height) {
        return;
    }
    Current() = {width, height};
    // A snapshot: a listener may add or remove listeners while it is told.
    const auto listeners = Listeners().byId;
    for (const auto& [id, listener] : listeners) {
        if (Listeners().byId.contains(id)) {
            listener(width, height);
        }
    }
}

int Screen::AddSizeListener(SizeListener listener) {
    const int id = Listeners().nextId++;
    Listeners().byId.emplace(id, std::move(listener));
    return id;
}

void Screen::RemoveSizeListener(int id) {
    Listeners().byId.erase(id);
}

}  // namespace engine
