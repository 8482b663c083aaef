#pragma once

// The busy indicator as the plain web requests drive it; the game's UI indicator answers for it.
class WebRequestIndicator {
public:
    virtual ~WebRequestIndicator() = default;

    // Shows the indicator (not at once, text 100000095) for at most `timeoutSeconds`.
    virtual void StartIndicator(double timeoutSeconds) = 0;
    // Hides it, unless socket requests are still queued.
    virtual void StopIndicator() = 0;
};
