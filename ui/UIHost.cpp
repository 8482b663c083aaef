/*
 * Keeps the one host the UI framework asks: a base host made on first use, which Set replaces,
 * destroying the old one; setting null puts a fresh base host back.
 */
#include "ui/UIHost.h"

#include "engine/core/Object.h"
#include "engine/core/Resources.h"

namespace {

std::unique_ptr<UIHost>& Current() {
    static std::unique_ptr<UIHost> host = std::make_unique<UIHost>();
    return host;
}

}  // namespace

engine::GameObject* UIHost::LoadTemplate(const std::string& path, bool /*bundle*/) {
    if (path.empty() || !engine::Resources::HasTemplate(path))
        return nullptr;
    return engine::Instantiate(path);
}

UIHost& UIHost::Get() {
    return *Current();
}

void UIHost::Set(std::unique_ptr<UIHost> host) {
    Current() = host ? std::move(host) : std::make_unique<UIHost>();
}
