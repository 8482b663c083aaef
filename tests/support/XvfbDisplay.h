#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

namespace engine::testing {

// A virtual X display of the test's own: Xvfb started on a free display number (it picks one and reports it
// through -displayfd), stopped and reaped on destruction, and ended by the system should the test process die
// first. Start fails (with the reason) when Xvfb is not
// installed or does not report a display in time.
class XvfbDisplay {
public:
    XvfbDisplay() = default;
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool Start(int width, int height, std::string& error,
               std::chrono::milliseconds timeout = std::chrono::seconds(20));
    void Stop();

    bool IsRunning() const { return mPid > 0; }
    // ":N", the value for DISPLAY.
    const std::string& GetDisplay() const { return mDisplay; }

private:
    pid_t mPid = -1;
    std::string mDisplay;
};

}  // namespace engine::testing
