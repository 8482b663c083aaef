/*
 * Checks a link and hands it to a launcher. Open runs IsOpenableURL first, so a launcher called
 * through it sees only addresses that passed; LaunchSystemBrowser does no checking of its own.
 */
#include "engine/media/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <thread>

#include "engine/core/Debug.h"

extern char** environ;

namespace engine::media {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // tolower needs a value in unsigned char range; a negative char would be undefined
               // behaviour.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool UrlOpener::IsOpenableURL(std::string_view url) {
    std::string_view rest;
    if (StartsWithIgnoringCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithIgnoringCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') {
        return false;  // no host
    }
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Without the unsigned cast, UTF-8 bytes could be negative and be taken for control
        // characters.
        return byte <= 0x20 || byte == 0x7f;
    });
}

bool UrlOpener::LaunchSystemBrowser(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    // argv needs writable strings, hence the local copies. The address is a single element, so no
    // shell interprets characters such as & in it.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    // The opener returns at once; reap it so it leaves no zombie behind.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    // True means the opener was started, not that a page was shown.
    return true;
}

bool UrlOpener::Open(const std::string& url, const Launcher& launcher) {
    if (!IsOpenableURL(url)) {
        Debug::LogWarning("UrlOpener: refusing to open a link that is not http or https with a host");
        return false;
    }
    // An empty launcher counts as a failed start.
    if (!launcher || !launcher(url)) {
        Debug::LogWarning("UrlOpener: the browser could not be started");
        return false;
    }
    return true;
}

}  // namespace engine::media
