/*
 * Decides which log lines to show, keeping per distinct text the time it was last shown and how
 * often it was held since. Accept does the work for each line, and clears out old entries once the
 * map has grown large. The caller supplies the clock, in seconds, and calls Flush at the end to
 * get the counts still pending.
 */
#include "engine/core/RepeatedLineFilter.h"

#include <cmath>

namespace engine {
namespace {

// Lines that never repeat must not pile up: past this many, those outside the window are forgotten.
constexpr std::size_t kRememberedLines = 256;

}  // namespace

std::string RepeatedLineFilter::CountLine(const std::string& line, const Seen& seen) {
    const auto seconds = static_cast<long long>(std::lround(seen.lastHeldAt - seen.firstHeldAt));
    return line + " (repeated " + std::to_string(seen.held) + (seen.held == 1 ? " time" : " times") + " in " +
           std::to_string(seconds) + " s)";
}

std::vector<std::string> RepeatedLineFilter::Accept(std::string_view line, double now) {
    std::vector<std::string> shown;
    auto [entry, inserted] = mSeen.try_emplace(std::string(line));
    Seen& seen = entry->second;
    // With a 60 s window, a line shown at 0 and repeated each second is held from 1 to 59. At 60
    // it comes out as "(repeated 59 times in 58 s)", followed by the line itself.
    if (!inserted && now - seen.shownAt < mWindowSeconds) {
        if (seen.held++ == 0) {
            seen.firstHeldAt = now;
        }
        seen.lastHeldAt = now;
        return shown;
    }
    if (seen.held > 0) {
        shown.push_back(CountLine(entry->first, seen));
    }
    // Must follow CountLine, since it resets the held count and starts a new window.
    seen = Seen{now};
    shown.push_back(entry->first);
    if (mSeen.size() > kRememberedLines) {
        ForgetOldLines(now, shown);
    }
    return shown;
}

void RepeatedLineFilter::ForgetOldLines(double now, std::vector<std::string>& shown) {
    for (auto it = mSeen.begin(); it != mSeen.end();) {
        if (now - it->second.shownAt < mWindowSeconds) {
            ++it;
            continue;
        }
        if (it->second.held > 0) {
            // Inserted before the last element so that the line just accepted stays last; shown
            // must therefore not be empty.
            shown.insert(shown.end() - 1, CountLine(it->first, it->second));
        }
        it = mSeen.erase(it);
    }
}

std::vector<std::string> RepeatedLineFilter::Flush() {
    std::vector<std::string> shown;
    for (auto& [line, seen] : mSeen) {
        if (seen.held > 0) {
            shown.push_back(CountLine(line, seen));
            // A second Flush won't report these again, but shownAt stays, so the window runs on.
            seen.held = 0;
        }
    }
    return shown;
}

}  // namespace engine
