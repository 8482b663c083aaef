#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::media {

// Opens links in the desktop's browser. Only absolute http and https addresses with a host leave the
// process, and never through a shell.
class UrlOpener {
public:
    // Starts the browser on a checked address; false when it could not be started.
    using Launcher = std::function<bool(const std::string& url)>;

    // An absolute http or https address with a host and without spaces or control characters.
    static bool IsOpenableURL(std::string_view url);
    // The desktop's opener with the address as its one argument.
    static bool LaunchSystemBrowser(const std::string& url);
    // Checks the address, then launches it; a refused or failed link is logged and answers false.
    static bool Open(const std::string& url, const Launcher& launcher);
};

}  // namespace engine::media
